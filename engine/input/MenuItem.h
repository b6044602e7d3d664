#pragma once
// A touchable item of a menu. The plain item shows nothing: it is a touch area of the content size
// it is given (full-window touch blockers, invisible buttons). Placed by its anchor point, by
// default its centre.
#include <functional>

#include "engine/base/Object.h"
#include "engine/scene/Node.h"

namespace eng {

class MenuItem : public Node {
 public:
  using Callback = std::function<void(Object* sender)>;

  // An item without a handler; activating it does nothing. Autoreleased.
  static MenuItem* create();
  // The handler is called on the target, which is not retained. Autoreleased.
  static MenuItem* create(Object* target, MenuHandler handler);
  static MenuItem* create(Callback callback);

  MenuItem();
  bool initWithTarget(Object* target, MenuHandler handler);
  bool initWithCallback(Callback callback);

  // Replaces whatever handler the item had.
  void setTarget(Object* target, MenuHandler handler);
  void setCallback(Callback callback);

  // Runs the handler with this item as the sender, unless the item is disabled. The item stays
  // alive during the call even when the handler removes it.
  virtual void activate();
  // The finger went down on, or came back over, the item.
  virtual void selected();
  // The finger left the item, was lifted, or the touch was cancelled.
  virtual void unselected();
  bool isSelected() const { return selected_; }

  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }

  // The touch area: the content rectangle in the parent's coordinates (design points).
  Rect rect() const { return boundingBox(); }

 private:
  Object* target_ = nullptr;
  MenuHandler handler_ = nullptr;
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

}  // namespace eng
