#pragma once
// A layer that watches one node (the track node): every tap is reported as inside or outside
// it, and when the on-screen keyboard is about to cover it, all children move up out of the
// keyboard's way. It sees touches before the menus but never takes them from them. A finger
// that moves more than 5 points between touch-down and touch-up is a drag, not a tap.
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/ui/KeyboardDelegate.h"

class TXKeyboardNotificationLayer : public eng::Layer, public eng::KeyboardDelegate {
 public:
  static constexpr int kTouchPriority = -129;  // ahead of the menus (-128)
  static constexpr float kTapSlop = 5;         // points

  TXKeyboardNotificationLayer();

  // A tap ended inside the track node (true) or outside it (false).
  virtual void onClickTrackNode(bool clicked) = 0;
  // Moves every child up by as much as the keyboard's final rectangle overlaps the track node.
  void keyboardWillShow(const eng::KeyboardNotification& info) override;
  void touchEnded(eng::Touch* touch) override;

  void registerWithTouchDispatcher() override;
  // Claims every touch, to see where it ends.
  bool touchBegan(eng::Touch* touch) override;

  // Where the current touch began, design points; (-1, -1) after a drag.
  eng::Point getBeginPos() const { return beginPos; }
  eng::Node* getTrackNode() const { return trackNode; }

 protected:
  eng::Node* trackNode = nullptr;  // a child, set by the subclass
  eng::Point beginPos{-1, -1};

 private:
  // The track node's rectangle in this layer's coordinates; it assumes a centred anchor.
  eng::Rect trackNodeRect() const;
};
