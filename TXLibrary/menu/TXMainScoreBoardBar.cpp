/*
 * Puts the two buttons and the logo on one inner layer, so that a single slide moves them together
 * while the connecting line stays put on the outer layer. init parks that inner layer out of view
 * and starts the blinking if OpenFeint is not logged in. Every slide goes through
 * setScoreBoardBarHidden, which asks TXConnector for the log-in state each time. Nothing here
 * waits for the log-in, so one that completes later takes effect at the next call. Button taps are
 * passed on to TXConnector.
 */
#include "TXLibrary/menu/TXMainScoreBoardBar.h"

#include "TXLibrary/bridge/TXConnector.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/MenuItemSprite.h"

using namespace eng;

namespace {

constexpr float kButtonWidth = 114;
constexpr float kButtonHeight = 30;
constexpr float kFirstButtonX = -10;
constexpr float kButtonY = 2;
constexpr float kSlideEaseRate = 1.4f;
// Tag of the running slide, so that the latest request wins over one still under way.
constexpr int kSlideActionTag = 0x5B0;

// A button showing one region of the bar picture (pixels, origin top left).
MenuItemSprite* barButton(Texture* picture, float regionX, int tag, TXMainScoreBoardBar* bar,
                          MenuHandler handler) {
  // Both faces are cut from one picture, side by side: achievements from x 0 to 114, leaderboard
  // from 114 to 228.
  Sprite* face = Sprite::createWithTexture(picture, Rect{regionX, 0, kButtonWidth, kButtonHeight});
  MenuItemSprite* button = MenuItemSprite::create(face, nullptr, bar, handler);
  button->setTag(tag);
  return button;
}

}  // namespace

TXMainScoreBoardBar* TXMainScoreBoardBar::node() {
  auto* bar = new TXMainScoreBoardBar();
  return finishCreate(bar, bar->init());
}

bool TXMainScoreBoardBar::init() {
  if (!Layer::init()) return false;
  barLayer = Layer::create();
  barLayer->setAnchorPoint({1, 0});
  barLayer->setPosition(kHiddenX, 0);
  addChild(barLayer);

  Texture* picture = TextureCache::shared()->addImage("mm_bar_scoreboard_a_l.png");
  MenuItemSprite* achievements =
      barButton(picture, 0, kAchievementsTag, this, menuHandler(&TXMainScoreBoardBar::showAchievements));
  achievements->setPosition(kFirstButtonX, kButtonY);
  MenuItemSprite* leaderboard = barButton(picture, kButtonWidth, kLeaderboardTag, this,
                                          menuHandler(&TXMainScoreBoardBar::showLeaderboard));
  // One button width further right, at -10 + 114 = 104, so the two faces meet without a gap.
  leaderboard->setPosition(kFirstButtonX + kButtonWidth, kButtonY);
  barMenu = Menu::create(achievements, leaderboard);
  barMenu->setPosition(70, 13);
  barLayer->addChild(barMenu);

  Sprite* logo = Sprite::create("txsprite_openfeint_s.png");
  logo->setAnchorPoint({1, 0});
  logo->setPosition(226, 3);
  barLayer->addChild(logo);

  // Right-aligned against the window's right edge, just above the bar's line.
  connectingLabel = LabelTTF::create("Connecting to OpenFeint...", "regular", 12);
  // An anchor outside 0 to 1 shifts the label off its position: its right end lies 13% of its
  // width to the left, its lower edge 20% of its height above.
  connectingLabel->setAnchorPoint({1.13f, -0.2f});
  connectingLabel->setPosition(barLayer->getPosition());
  connectingLabel->setOpacity(0);
  addChild(connectingLabel, 0);
  if (!TXConnector::shared()->getIsOpenFentLogin()) {
    connectingLabel->runAction(
        RepeatForever::create(Sequence::create({FadeOut::create(1.5f), FadeIn::create(1.5f)})));
  }
  return true;
}

void TXMainScoreBoardBar::onEnter() {
  if (TXConnector::shared()->getIsOpenFentLogin()) setScoreBoardBarHidden(false);
  Layer::onEnter();
}

void TXMainScoreBoardBar::setScoreBoardBarHidden(bool hidden) {
  if (!TXConnector::shared()->getIsOpenFentLogin()) return;
  if (!hidden) {
    // The blink repeats forever and may be stopped in mid-fade, so the opacity is also set to 0.
    connectingLabel->stopAllActions();
    connectingLabel->setOpacity(0);
  }
  const float seconds = hidden ? 0.3f : 0.45f;
  const Point target{hidden ? kHiddenX : kShownX, barLayer->getPositionY()};
  // Two moves running at once would both set the layer's x. The new slide starts from wherever the
  // old one had got to.
  barLayer->stopActionByTag(kSlideActionTag);
  Action* slide = barLayer->runAction(EaseOut::create(MoveTo::create(seconds, target), kSlideEaseRate));
  // runAction hands back the started action; without the tag the next call could not find and stop
  // it.
  slide->setTag(kSlideActionTag);
}

void TXMainScoreBoardBar::showLeaderboard(Object*) {
  TXConnector::shared()->showLeaderboard();
}

void TXMainScoreBoardBar::showAchievements(Object*) {
  TXConnector::shared()->showAchievements();
}
