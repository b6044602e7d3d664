#include "engine/input/Touch.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace eng {

Point Touch::getLocation() const {
  return Director::shared()->convertToGL(view_);
}
Point Touch::getPreviousLocation() const {
  return Director::shared()->convertToGL(previousView_);
}

TouchDelegate::~TouchDelegate() {
  // A delegate that goes while registered must not be called again.
  Director::shared()->getTouchDispatcher()->removeDelegate(this);
}

}  // namespace eng
