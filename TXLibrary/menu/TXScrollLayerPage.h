#pragma once
// A paged scroller with a "next" and a "back" arrow, each shown only where there is a page to
// go to. It wraps the engine's paged scroll layer and follows the page it settles on.
#include <cstdint>

#include "engine/base/Containers.h"
#include "engine/input/MenuItemImage.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollLayer.h"

class TXScrollLayerPage : public eng::Layer, public eng::ScrollLayerDelegate {
 public:
  static TXScrollLayerPage* node();  // autoreleased; none when init fails

  // Builds the pager from the page layers, each `size` points, with `margin` points between
  // neighbouring pages and around the arrows. Call once, right after node().
  void initWithLayerArray(eng::Array* pages, eng::Size size, float margin);

  // The arrows' call-backs: the neighbouring page; the scroll layer ignores pages past the ends.
  void onNext(eng::Object* sender);
  void onBack(eng::Object* sender);

  void scrollLayerScrolledToPageNumber(eng::ScrollLayer* layer, unsigned page) override;

  std::uint32_t getCurrentPage() const { return currentPage; }
  eng::ScrollLayer* getScrollLayer() const { return scrollLayer; }
  eng::MenuItemImage* getNextItem() const { return nextItem; }
  eng::MenuItemImage* getBackItem() const { return backItem; }

  // Seconds of one bounce step of the arrows.
  static constexpr float kArrowBounceTime = 0.1f;

 private:
  std::uint32_t currentPage = 0;
  // Children of this layer, which owns them.
  eng::ScrollLayer* scrollLayer = nullptr;
  eng::MenuItemImage* nextItem = nullptr;
  eng::MenuItemImage* backItem = nullptr;
};
