/*
 * Asks the shared director on each call, so no size is cached here.
 */
#include "TXLibrary/layers/TUSize.h"

#include "engine/scene/Director.h"

eng::Size TUSize::winSize() {
  return eng::Director::shared()->getWinSize();
}
