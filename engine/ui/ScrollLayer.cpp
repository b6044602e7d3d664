/*
 * Shows pages side by side and slides the whole layer horizontally to bring one into view. A touch
 * is first only tracked; once it has moved far enough the layer follows it, and its end picks a
 * page for moveToPage(), which animates there and then tells the delegate. currentScreen_ is the
 * page last chosen, while the dots follow the layer's actual position.
 */
#include "engine/ui/ScrollLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/PageDots.h"

namespace eng {

namespace {
// Tag of the running page move, so a new move or a drag can replace it.
constexpr int kMoveActionTag = 0x5C0;
}  // namespace

ScrollLayer* ScrollLayer::create(const Array* pages, int widthOffset) {
  auto* layer = new ScrollLayer();
  return finishCreate(layer, layer->initWithLayers(pages, widthOffset));
}

bool ScrollLayer::initWithLayers(const Array* pages, int widthOffset) {
  if (!Layer::init()) return false;
  const Size win = Director::shared()->getWinSize();
  // A window 480 wide with widthOffset 80 puts the pages 400 apart, so neighbours show at the
  // edge.
  pageDistance_ = win.width - static_cast<float>(widthOffset);
  indicatorPosition_ = {win.width / 2, 15};
  pages_ = Ref<Array>(Array::create());
  if (pages) {
    for (const auto& element : *pages) {
      auto* page = dynamic_cast<Node*>(element.get());
      if (!page) {
        logTagged(LogPriority::Warn, kEngineLogTag, "ScrollLayer: a page that is not a node is left out");
        continue;
      }
      page->setPosition(static_cast<float>(getPageCount()) * pageDistance_, 0);
      pages_->add(page);
      addChild(page);
    }
  }
  setTouchEnabled(true);
  return true;
}

void ScrollLayer::registerWithTouchDispatcher() {
  Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

void ScrollLayer::onExit() {
  // A touch left in tracking_ would make touchBegan() refuse every later one.
  tracking_ = nullptr;
  sliding_ = false;
  Layer::onExit();
}

void ScrollLayer::moveToPage(unsigned page) {
  if (page >= getPageCount()) return;
  // Set when the move starts, whereas the delegate hears of the page only when the move has
  // finished; a move that is replaced does not report.
  currentScreen_ = page;
  stopActionByTag(kMoveActionTag);
  auto* move = Sequence::create({MoveTo::create(kMoveDuration, Point{xOfPage(page), getPositionY()}),
                                 CallFunc::create([this, page] { reportSettled(page); })});
  move->setTag(kMoveActionTag);
  runAction(move);
}

void ScrollLayer::reportSettled(unsigned page) {
  if (delegate_) delegate_->scrollLayerScrolledToPageNumber(this, page);
}

unsigned ScrollLayer::nearestPage() const {
  // Without pages the upper bound below would wrap around. Otherwise, at x -500 with pages 320
  // apart, 1.56 rounds to page 1 + 1 = 2, and the clamp covers drags beyond either end.
  if (getPageCount() == 0 || pageDistance_ <= 0) return currentScreen_;
  const float pages = std::round(-getPositionX() / pageDistance_);
  return static_cast<unsigned>(std::clamp(pages, 0.0f, static_cast<float>(getPageCount() - 1)));
}

void ScrollLayer::visit(const RenderState& parent) {
  Layer::visit(parent);
  if (!isVisible() || !parent.list) return;
  const auto opacity = static_cast<std::uint8_t>(getOpacity() * parent.opacity / 255);
  // Drawn after the children, so on top of them, and in the parent's space, so the dots stay put
  // while the layer slides.
  PageDots::draw(*parent.list, parent.world, indicatorPosition_, getPageCount(), nearestPage(), opacity);
}

bool ScrollLayer::isShown() const {
  for (const Node* n = this; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

// Measured in the parent's space because the layer's own space moves along with the drag.
float ScrollLayer::parentX(const Touch* touch) const {
  const Point world = touch->getLocation();
  return getParent() ? getParent()->convertToNodeSpace(world).x : world.x;
}

bool ScrollLayer::touchBegan(Touch* touch) {
  if (tracking_ || !isRunning() || getPageCount() == 0 || !isShown()) return false;
  tracking_ = touch;
  touchStartX_ = parentX(touch);
  sliding_ = false;
  return true;
}

void ScrollLayer::touchMoved(Touch* touch) {
  if (touch != tracking_) return;
  const float x = parentX(touch);
  if (!sliding_) {
    if (std::fabs(x - touchStartX_) <= kSlideStartDistance) return;
    // From here the pages follow the finger; a move under way gives way to it.
    sliding_ = true;
    stopActionByTag(kMoveActionTag);
    // The slide counts from here, not from the touch's start, so the layer does not jump by the
    // threshold. With the finger at 180 and the layer at -320, moving to 150 gives -350.
    slideFingerX_ = x;
    slideLayerX_ = getPositionX();
    if (delegate_) delegate_->scrollLayerScrollingStarted(this);
  }
  // The layer may be pulled marginOffset_ beyond the first and last page.
  const float lowest = xOfPage(getPageCount() - 1) - marginOffset_;
  setPosition(std::clamp(slideLayerX_ + (x - slideFingerX_), lowest, marginOffset_), getPositionY());
}

void ScrollLayer::touchEnded(Touch* touch) {
  if (touch != tracking_) return;
  tracking_ = nullptr;
  if (!sliding_) return;
  sliding_ = false;
  // Measured from the touch's start, however far it went, it turns one page at most; a short drag,
  // or one past either end, slides back to the current page.
  const float dragged = parentX(touch) - touchStartX_;
  unsigned page = currentScreen_;
  if (dragged < -kPageChangeDistance && page + 1 < getPageCount()) {
    ++page;
  } else if (dragged > kPageChangeDistance && page > 0) {
    --page;
  }
  moveToPage(page);
}

void ScrollLayer::touchCancelled(Touch* touch) {
  if (touch != tracking_) return;
  tracking_ = nullptr;
  if (!sliding_) return;
  sliding_ = false;
  moveToPage(currentScreen_);
}

}  // namespace eng
