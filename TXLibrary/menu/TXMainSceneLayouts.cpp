// The main scene's layouts: where the menu bar, the title, the back button and the settings
// column go for each layout code, the panels each layout opens, and the banner with the badge.
#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/menu/TXFriendsLayer.h"
#include "TXLibrary/menu/TXHelpLayer.h"
#include "TXLibrary/menu/TXMainBackground.h"
#include "TXLibrary/menu/TXMainScene.h"
#include "TXLibrary/menu/TXMainScoreBoardBar.h"
#include "TXLibrary/menu/TXMoreGamesLayer.h"
#include "TXLibrary/menu/TXOpenFeintBadge.h"
#include "TXLibrary/menu/TXShopLayer.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Menu.h"

using namespace eng;

namespace {

constexpr int kShopZ = 2;
constexpr float kEaseRate = 1.4f;

// A new layout animation of a node replaces the one still running on it, so the node ends where
// the layout asked for last, however quickly the player taps.
constexpr int kLayoutActionTag = 0x7a1;
void runLayoutAction(Node* node, Action* action) {
  node->stopActionByTag(kLayoutActionTag);
  action->setTag(kLayoutActionTag);
  node->runAction(action);
}

IntervalAction* easedMoveTo(float seconds, Point target) {
  return EaseOut::create(MoveTo::create(seconds, target), kEaseRate);
}

// Panels are laid over the whole window by their lower-left corner.
void addPanel(Node* scene, Layer* panel, int zOrder) {
  if (!panel) return;
  panel->setAnchorPoint({0, 0});
  panel->setPosition(0, 0);
  scene->addChild(panel, zOrder);
}

// Plays the panel's closing animation (it removes itself) and forgets it.
template <class Panel>
void closePanel(Panel*& panel) {
  if (panel) panel->removeAllWithAnimation();
  panel = nullptr;
}

}  // namespace

// ---- layouts --------------------------------------------------------------------------------

void TXMainScene::setMainMenuMode(int code) {
  switch (code) {
    case kCodeHome:
      runLayoutAction(menuLayer, easedMoveTo(0.45f, {0, menuY}));
      break;
    case kTagFriends:
    case kTagShop:
      runLayoutAction(menuLayer, easedMoveTo(0.3f, {0, menuY + 152}));
      break;
    // Out of sight below the window.
    case kTagStart:
    case kTagHelp:
    case kTagMoreGames:
      runLayoutAction(menuLayer, easedMoveTo(0.3f, {0, menuY - 135}));
      break;
    default:
      break;
  }
}

void TXMainScene::setGameNameMode(int code) {
  if (code == kTagStart) {
    runLayoutAction(gameNameSprite,
                    Sequence::create({ScaleTo::create(0.1f, 1.3f),
                                      Spawn::create({ScaleTo::create(0.2f, 0), FadeOut::create(0.3f)})}));
    return;
  }
  struct Pose {
    Point position;
    float scale;
    float seconds;
  };
  Pose pose;
  switch (code) {
    case kCodeHome:
      pose = {titleHomePosition, titleHomeScale, 0.35f};
      break;
    case kTagFriends:
      pose = {{255, 55}, 0.3f, 0.35f};
      break;
    case kTagShop:
      pose = {{255, 160}, 0.3f, 0.35f};
      break;
    case kTagMoreGames:
      pose = {{-95, 110}, 0.33f, 0.48f};
      break;
    case kTagHelp:
      pose = {{240, 170}, 0.33f, 0.48f};
      break;
    default:
      return;
  }
  runLayoutAction(titleLayer, Spawn::create({MoveTo::create(pose.seconds, pose.position),
                                             ScaleTo::create(pose.seconds, pose.scale)}));
}

void TXMainScene::setBackgroundColorMode(int code) {
  if (!background) return;
  if (code == kCodeHome) {
    background->setBGColor({0, 0, 0}, 0);
  } else if (code == kTagShop) {
    background->setBGColor({100, 100, 100}, 100);
  }
}

void TXMainScene::setBackHidden(bool hidden) {
  const float y = backMenu->getPositionY();
  FiniteTimeAction* slide =
      hidden ? Sequence::create({MoveTo::create(0.05f, {41, y}), MoveTo::create(0.15f, {-40, y})})
             : Sequence::create({MoveTo::create(0.3f, {41, y}), MoveTo::create(0.1f, {34, y})});
  runLayoutAction(backMenu, slide);
}

void TXMainScene::setExpansionHidden(bool shown) {
  // On screen the column sits at x 35 when shown and at -70 when hidden (the menu is at -35).
  const float targetX = shown ? 70 : -35;
  const float waitStep = shown ? 0.12f : 0.06f;
  int index = 0;
  for (const auto& item : expansionMenu->getChildren()) {
    const float y = 120 + 35 * static_cast<float>(index);
    item->setPosition(item->getPositionX(), y);
    ++index;
    runLayoutAction(item.get(), Sequence::create({DelayTime::create(waitStep * static_cast<float>(index)),
                                                  easedMoveTo(0.3f, {targetX, y})}));
  }
}

// ---- panels ---------------------------------------------------------------------------------

void TXMainScene::setPanelHidden(int code, bool hidden) {
  switch (code) {
    case kTagHelp:
      setHelpHidden(hidden);
      break;
    case kTagFriends:
      setFriendsLayerHidden(hidden);
      break;
    case kTagShop:
      setShopLayerHidden(hidden);
      break;
    case kTagMoreGames:
      setMoreGamesHidden(hidden);
      break;
    default:
      break;
  }
}

void TXMainScene::setHelpHidden(bool hidden) {
  if (hidden) {
    closePanel(helpLayer);
    return;
  }
  helpLayer = TXHelpLayer::node();
  addPanel(this, helpLayer, 0);
}

void TXMainScene::setMoreGamesHidden(bool hidden) {
  if (hidden) {
    closePanel(moreGamesLayer);
    return;
  }
  moreGamesLayer = TXMoreGamesLayer::node();
  addPanel(this, moreGamesLayer, 0);
}

void TXMainScene::setShopLayerHidden(bool hidden) {
  if (hidden) {
    closePanel(shopLayer);
    return;
  }
  shopLayer = TXShopLayer::node();
  addPanel(this, shopLayer, kShopZ);
}

void TXMainScene::setFriendsLayerHidden(bool hidden) {
  if (hidden) {
    closePanel(friendsLayer);
    return;
  }
  friendsLayer = nullptr;
  auto* panel = new TXFriendsLayer();
  if (panel->init()) {
    friendsLayer = panel;
    addPanel(this, panel, 0);
  }
  panel->release();
}

// ---- banner, badge and scoreboard bar -------------------------------------------------------

void TXMainScene::setAdHidden(bool hidden) {
  syncMenu_Y();
  TXConnector::shared()->setAdViewHidden(hidden);
  if (openFeintBadge) openFeintBadge->setHidden(hidden);
}

void TXMainScene::showAd(float) {
  unschedule(&TXMainScene::showAd);
  TXConnector::shared()->setAdViewHidden(false);
  if (openFeintBadge) openFeintBadge->setHidden(false);
}

void TXMainScene::setScoreBoardBarHidden(bool hidden) {
  if (scoreBoardBar) scoreBoardBar->setScoreBoardBarHidden(hidden);
}
