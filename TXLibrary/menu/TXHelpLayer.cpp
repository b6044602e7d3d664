#include "TXLibrary/menu/TXHelpLayer.h"

#include "TXLibrary/layers/TUSize.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/graphics/Sprite.h"

using namespace eng;

namespace {

constexpr float kPagerY = 55;
// The removal timer of removeAllWithAnimation; the shrink's own removal comes first.
constexpr float kRemovalDelay = 0.5f;

// A plain page of the help size showing the picture from its lower-left corner.
Layer* helpPage(const char* picture) {
  Layer* page = Layer::create();
  page->setContentSize(TXHelpLayer::kPageSize);
  Sprite* sprite = Sprite::create(picture);
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(0, 0);
  page->addChild(sprite);
  return page;
}

}  // namespace

TXHelpLayer* TXHelpLayer::node() {
  auto* panel = new TXHelpLayer();
  return finishCreate(panel, panel->init());
}

bool TXHelpLayer::init() {
  if (!Layer::init()) return false;
  setHelpHidden(false);
  return true;
}

void TXHelpLayer::setHelpHidden(bool hidden) {
  if (hidden) {
    if (!pager) return;
    // The shrink starts from wherever the pop-in has got to.
    pager->stopAllActions();
    pager->runAction(
        Sequence::create({ScaleTo::create(0.2f, 0), CallFunc::create([this] { removeHelp(0); })}));
    return;
  }
  Array* pages = Array::create();
  pages->add(helpPage("help_p1.png"));
  pages->add(helpPage("help_p2.png"));
  pager = TXScrollLayerPage::node();
  if (!pager) return;
  pager->initWithLayerArray(pages, kPageSize, kPageMargin);
  pager->setPosition((TUSize::winSize().width - kPageSize.width) / 2, kPagerY);
  addChild(pager);
  pager->setScale(0);
  pager->runAction(Sequence::create({ScaleTo::create(0.3f, 1.1f), ScaleTo::create(0.15f, 1.0f)}));
}

void TXHelpLayer::removeAllWithAnimation() {
  setHelpHidden(true);
  scheduleOnce(&TXHelpLayer::removeHelp, kRemovalDelay);
}

void TXHelpLayer::removeHelp(float) {
  removeFromParentAndCleanup(true);
}
