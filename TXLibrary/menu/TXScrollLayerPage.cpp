#include "TXLibrary/menu/TXScrollLayerPage.h"

#include "TXLibrary/layers/TUAnimation.h"
#include "TXLibrary/layers/TUSize.h"
#include "engine/input/Menu.h"

using namespace eng;

namespace {

// Where the pages' dots sit below the pages, and how far a drag may pull past the ends.
constexpr float kDotsBelowPages = -30;
constexpr float kDragMargin = 300;

// The arrow alone in a menu centred on `centre`, added above the pages.
MenuItemImage* addArrow(TXScrollLayerPage* pager, const char* file, MenuHandler handler, Point centre) {
  MenuItemImage* item = MenuItemImage::create(file, "", pager, handler);
  Menu* menu = Menu::create(item);
  menu->setPosition(centre);
  pager->addChild(menu, 1);
  return item;
}

}  // namespace

TXScrollLayerPage* TXScrollLayerPage::node() {
  auto* pager = new TXScrollLayerPage();
  return finishCreate(pager, pager->init());
}

void TXScrollLayerPage::initWithLayerArray(Array* pages, Size size, float margin) {
  currentPage = 0;
  const float width = TUSize::winSize().width;
  scrollLayer = ScrollLayer::create(pages, static_cast<int>(width - size.width - margin));
  scrollLayer->setDelegate(this);
  scrollLayer->setPagesIndicatorPosition({size.width / 2, kDotsBelowPages});
  scrollLayer->setMarginOffset(kDragMargin);
  addChild(scrollLayer, 0);

  nextItem = addArrow(this, "arrow_next.png", menuHandler(&TXScrollLayerPage::onNext),
                      {size.width + margin / 2, size.height / 2});
  backItem = addArrow(this, "arrow_back.png", menuHandler(&TXScrollLayerPage::onBack),
                      {-margin / 2, size.height / 2});
  // There is nothing before the first page.
  backItem->setScale(0);
}

void TXScrollLayerPage::onNext(Object*) {
  scrollLayer->moveToPage(scrollLayer->getCurrentScreen() + 1);
}

// On the first page this asks for page 0 − 1, the largest unsigned number, which is ignored.
void TXScrollLayerPage::onBack(Object*) {
  scrollLayer->moveToPage(scrollLayer->getCurrentScreen() - 1);
}

void TXScrollLayerPage::scrollLayerScrolledToPageNumber(ScrollLayer* layer, unsigned page) {
  if (page == currentPage) return;
  const unsigned last = layer->getPageCount() - 1;
  if (page == 0) {
    TUAnimation::scaleBounceIn(nextItem, kArrowBounceTime);
    TUAnimation::scaleBounceOut(backItem, kArrowBounceTime, false);
  } else if (page == last) {
    TUAnimation::scaleBounceOut(nextItem, kArrowBounceTime, false);
    TUAnimation::scaleBounceIn(backItem, kArrowBounceTime);
  } else {
    TUAnimation::scaleBounceIn(nextItem, kArrowBounceTime);
    TUAnimation::scaleBounceIn(backItem, kArrowBounceTime);
  }
  currentPage = page;
}
