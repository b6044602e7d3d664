/*
 * Assembles the panel from a dimming layer at the back, the background picture with the credits
 * above it, and the list in front. init starts the opening animations together, and
 * removeAllWithAnimation runs their counterparts before a timer takes the panel off its parent.
 * The list is made anew at each showing, while the other two parts last as long as the panel.
 */
#include "TXLibrary/menu/TXMoreGamesLayer.h"

#include "TXLibrary/layers/TUSize.h"
#include "TXLibrary/menu/TXMoreGamesCredits.h"
#include "TXLibrary/menu/TXMoreGamesTableLayer.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/graphics/Sprite.h"

TXMoreGamesLayer* TXMoreGamesLayer::node() {
  auto* panel = new TXMoreGamesLayer();
  return eng::finishCreate(panel, panel->init());
}

bool TXMoreGamesLayer::init() {
  if (!Layer::init()) return false;

  backSprite = eng::Sprite::create("moregames_back_l.png");
  backSprite->setAnchorPoint({0, 0});
  backSprite->setPosition(-backSprite->getContentSize().width, 0);
  addChild(backSprite, 1);
  // Slides in to x 0, then settles back to -15. The credits are children of the picture and move
  // with it.
  backSprite->runAction(
      eng::Sequence::create({eng::MoveTo::create(0.3f, {0, 0}), eng::MoveTo::create(0.2f, {-15, 0})}));

  const eng::Size window = TUSize::winSize();
  dimLayer = eng::LayerColor::create({50, 50, 50, 150}, window.width, window.height);
  dimLayer->setOpacity(0);
  addChild(dimLayer, 0);
  dimLayer->runAction(eng::FadeTo::create(0.3f, 150));

  runCreditsRoll(backSprite);
  setMoreGameTableViewHidden(false);
  return true;
}

void TXMoreGamesLayer::setMoreGameTableViewHidden(bool hidden) {
  if (hidden) {
    if (tableLayer == nullptr) return;
    tableLayer->runAction(eng::Sequence::create({eng::ScaleTo::create(0.2f, 0), eng::RemoveSelf::create()}));
    // Cleared at once, so that a new list can be created while the old one is still shrinking.
    tableLayer = nullptr;  // it goes by itself
    return;
  }
  auto list = eng::Ref<TXMoreGamesTableLayer>::adopt(new TXMoreGamesTableLayer());
  // If this fails, `list` releases the new object on return and tableLayer keeps its value; the
  // panel then works without a list.
  if (!list->initWithSizeRect({0, 0, 350, 250})) return;
  tableLayer = list.get();
  tableLayer->setPosition(140, 0);
  addChild(tableLayer, 2);
  tableLayer->setScale(0);
  tableLayer->runAction(
      eng::Sequence::create({eng::ScaleTo::create(0.3f, 1.1f), eng::ScaleTo::create(0.15f, 1.0f)}));
}

void TXMoreGamesLayer::removeAllWithAnimation() {
  setMoreGameTableViewHidden(true);
  dimLayer->runAction(eng::FadeTo::create(0.3f, 0));
  backSprite->runAction(eng::MoveTo::create(0.25f, {-backSprite->getContentSize().width, 0}));
  // The shrink (0.2 s), slide (0.25 s) and fade (0.3 s) run side by side, so 0.5 s lets them all
  // finish.
  scheduleOnce(&TXMoreGamesLayer::removePanel, 0.5f);
}

void TXMoreGamesLayer::removePanel(float) {
  removeFromParentAndCleanup(true);
}
