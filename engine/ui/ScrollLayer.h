#pragma once
// A horizontal pager: page layers side by side, one page per screen, turned by a swipe or by
// moveToPage. Page n lies n × (window width − width offset) points right of the first, and the
// layer shows page n at x = −n × that distance. A row of page-indicator dots stays in place
// while the pages move.
//
// Swiping: the layer takes every single touch that begins while it is on stage and shown,
// without swallowing it (menus, at a lower priority number, get their taps first). A finger
// that moves more than kSlideStartDistance points sideways starts dragging the pages; on
// lifting, a drag of more than kPageChangeDistance points turns to the neighbouring page in
// that direction, when there is one, and anything less settles back. Both distances are
// measured in the layer's parent space (screen points when nothing above is scaled).
#include "engine/base/Containers.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollLayerDelegate.h"

namespace eng {

class ScrollLayer : public Layer {
 public:
  // Elements of `pages` that are not nodes are logged and left out. Autoreleased.
  static ScrollLayer* create(const Array* pages, int widthOffset);
  bool initWithLayers(const Array* pages, int widthOffset);

  // Not owned.
  void setDelegate(ScrollLayerDelegate* delegate) { delegate_ = delegate; }
  // Centre of the dot row, in the parent's space (design points). Default: the window's
  // horizontal centre, 15 points up.
  void setPagesIndicatorPosition(Point position) { indicatorPosition_ = position; }
  Point getPagesIndicatorPosition() const { return indicatorPosition_; }
  // How far (points) a drag may pull the pages beyond the first or the last page; default 0.
  void setMarginOffset(float points) { marginOffset_ = points; }
  float getMarginOffset() const { return marginOffset_; }

  // Slides to the page in kMoveDuration seconds and tells the delegate once it is there. Page
  // numbers not below the number of pages are ignored.
  void moveToPage(unsigned page);
  // The page shown, or the one a move is heading for.
  unsigned getCurrentScreen() const { return currentScreen_; }
  const Array* getPages() const { return pages_.get(); }
  unsigned getPageCount() const { return static_cast<unsigned>(pages_->count()); }
  // Distance between neighbouring pages (points).
  float getPageDistance() const { return pageDistance_; }

  void registerWithTouchDispatcher() override;
  void onExit() override;
  void visit(const RenderState& parent) override;
  bool touchBegan(Touch* touch) override;
  void touchMoved(Touch* touch) override;
  void touchEnded(Touch* touch) override;
  void touchCancelled(Touch* touch) override;

  static constexpr float kSlideStartDistance = 10;
  static constexpr float kPageChangeDistance = 50;
  static constexpr float kMoveDuration = 0.3f;

 private:
  float xOfPage(unsigned page) const { return -static_cast<float>(page) * pageDistance_; }
  // The page nearest to where the layer is now (the dot shown as current).
  unsigned nearestPage() const;
  bool isShown() const;
  // The touch's x in the parent's space.
  float parentX(const Touch* touch) const;
  void reportSettled(unsigned page);

  Ref<Array> pages_;
  ScrollLayerDelegate* delegate_ = nullptr;
  float pageDistance_ = 0;
  unsigned currentScreen_ = 0;
  Point indicatorPosition_;
  float marginOffset_ = 0;

  Touch* tracking_ = nullptr;
  float touchStartX_ = 0;
  bool sliding_ = false;
  float slideFingerX_ = 0;
  float slideLayerX_ = 0;
};

}  // namespace eng
