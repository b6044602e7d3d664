#include "TXLibrary/layers/TXKeyboardNotificationLayer.h"

#include <cmath>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Keyboard.h"

using namespace eng;

TXKeyboardNotificationLayer::TXKeyboardNotificationLayer() {
  // Unregistered by the keyboard delegate's destructor.
  Keyboard::shared().addDelegate(this);
}

void TXKeyboardNotificationLayer::registerWithTouchDispatcher() {
  Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

bool TXKeyboardNotificationLayer::touchBegan(Touch* touch) {
  beginPos = touch->getLocation();
  return true;
}

void TXKeyboardNotificationLayer::touchEnded(Touch* touch) {
  if (!trackNode) return;
  const Point end = touch->getLocation();
  if (std::fabs(end.x - beginPos.x) > kTapSlop || std::fabs(end.y - beginPos.y) > kTapSlop) {
    beginPos = {-1, -1};
    return;
  }
  // The track node's position is in this layer's coordinates, so the touch is taken there.
  onClickTrackNode(trackNodeRect().containsPoint(convertToNodeSpace(end)));
}

void TXKeyboardNotificationLayer::keyboardWillShow(const KeyboardNotification& info) {
  if (!trackNode) return;
  // Both rectangles in this layer's coordinates, so a layer placed off the origin (the share
  // dialog's entry) moves exactly clear of the keyboard.
  const Rect keyboard = worldToNodeTransform().apply(info.end);
  const Rect tracked = trackNodeRect();
  if (!tracked.intersects(keyboard)) return;
  const float d = keyboard.maxY() - tracked.minY();
  for (const auto& child : getChildren())
    child->setPosition(child->getPositionX(), child->getPositionY() + d);
}

Rect TXKeyboardNotificationLayer::trackNodeRect() const {
  const Size size = trackNode->getContentSize();
  const Point position = trackNode->getPosition();
  return {position.x - size.width / 2, position.y - size.height / 2, size.width, size.height};
}
