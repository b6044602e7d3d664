#pragma once
// What a paged scroll layer tells the object that follows it; both operations do nothing
// unless overridden.
namespace eng {

class ScrollLayer;

class ScrollLayerDelegate {
 public:
  virtual ~ScrollLayerDelegate() = default;
  // A finger began to drag the pages.
  virtual void scrollLayerScrollingStarted(ScrollLayer* layer) { (void)layer; }
  // The layer came to rest on the page (numbered from 0), after a move or a drag.
  virtual void scrollLayerScrolledToPageNumber(ScrollLayer* layer, unsigned page) {
    (void)layer;
    (void)page;
  }
};

}  // namespace eng
