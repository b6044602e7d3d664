#pragma once
// The help panel of the main scene: the two help pictures on a pager that pops in with a small
// overshoot and shrinks away when the panel closes.
#include "TXLibrary/menu/TXScrollLayerPage.h"
#include "engine/scene/Layer.h"

class TXHelpLayer : public eng::Layer {
 public:
  static TXHelpLayer* node();  // autoreleased; none when init fails
  // Opens the panel at once.
  bool init() override;
  // false builds the pages and the pager and pops it in (0.45 s); true shrinks the pager away
  // (0.2 s) and then removes this layer from its parent.
  void setHelpHidden(bool hidden);
  // Closes the panel; the layer is gone 0.2 s later (0.5 s at the latest).
  void removeAllWithAnimation();

  TXScrollLayerPage* getPager() const { return pager; }

  // Size of a help page (points) and the room beside it for the arrows.
  static constexpr eng::Size kPageSize{300, 200};
  static constexpr float kPageMargin = 90;

 private:
  // Timer call-back: leaves the parent, with clean-up.
  void removeHelp(float dt);

  TXScrollLayerPage* pager = nullptr;  // a child of this layer
};
