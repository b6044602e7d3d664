/*
 * Builds the screen laid over a paused game and carries out the choice made on it. scene() wraps a
 * new pause scene in an outer scene, and init() stacks the layers and starts the buttons sliding.
 * The three buttons share onMenuItem(), which tells them apart by tag and either pops back to the
 * game below or replaces this scene with another.
 */
#include "game/TXPauseScene.h"

#include <cstdint>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/layers/TUSize.h"
#include "TXLibrary/layers/TXNotificationCenter.h"
#include "TXLibrary/menu/TXMainBackground.h"
#include "TXLibrary/menu/TXMainScene.h"
#include "TXLibrary/menu/TXSpriteFacebook.h"
#include "TXLibrary/menu/TXSpriteTwitter.h"
#include "engine/actions/Actions.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemImage.h"
#include "engine/scene/Director.h"
#include "game/StartScene.h"

using namespace eng;

namespace {
constexpr std::uint8_t kVeilAlpha = 100;
constexpr float kItemPadding = 25;
// The menu waits this far right of the screen; the buttons slide this far left into view.
constexpr float kSlideDistance = 140;
constexpr float kMenuInset = 70;
constexpr float kMenuY = 90;
constexpr float kFirstItemY = 15;
constexpr float kItemSpacing = 70;
constexpr float kSlideDelayStep = 0.1f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideEaseRate = 1.4f;
constexpr float kSocialScale = 0.8f;
constexpr float kSocialSpacing = 38;
}  // namespace

Scene* TXPauseScene::scene() {
  Scene* outer = Scene::create();
  auto* pause = new TXPauseScene();
  pause->init();  // shown in whatever state init left it
  outer->addChild(pause);
  // The child list of outer keeps the pause scene alive from here on, so the reference from new
  // can go, but only after addChild.
  pause->release();
  return outer;
}

bool TXPauseScene::init() {
  if (!Scene::init()) return false;
  const Size win = TUSize::winSize();
  TXConnector::shared()->setAdViewHidden(false);

  // Everything here has z-order 0, so the order of adding counts: the veil must follow the
  // background to darken it, and the menu must follow the veil to stay bright.
  addChild(TXMainBackground::node(), 0);
  addChild(LayerColor::create({0, 0, 0, kVeilAlpha}, win.width, win.height), 0);

  auto button = [this](const char* file, int tag) {
    MenuItemImage* item = MenuItemImage::create(file, {}, this, menuHandler(&TXPauseScene::onMenuItem));
    item->setTag(tag);
    return item;
  };
  buttonMenu = Menu::create(button("pause_main_btn.png", kTagMenu), button("pause_retry_btn.png", kTagRetry),
                            button("pause_resume_btn.png", kTagResume));
  buttonMenu->alignItemsVerticallyWithPadding(kItemPadding);
  // Parks the menu 70 beyond the right edge of the screen; sliding its items 140 to the left
  // brings them to rest 70 inside it.
  buttonMenu->setPosition(win.width + kSlideDistance - kMenuInset, kMenuY);
  addChild(buttonMenu, 0);
  setButtonHidden(false);

  TXSpriteFacebook* facebook = TXSpriteFacebook::node();
  facebook->setSpriteType(TXSpriteSocial::kTypeSmallButton);
  facebook->setPosition(win.width - 110, -10);
  facebook->setScale(kSocialScale);
  addChild(facebook, 0);
  TXSpriteTwitter* twitter = TXSpriteTwitter::node();
  twitter->setSpriteType(TXSpriteSocial::kTypeSmallButton);
  twitter->setPosition(facebook->getPositionX() + kSocialSpacing, facebook->getPositionY());
  twitter->setScale(kSocialScale);
  addChild(twitter, 0);
  return true;
}

void TXPauseScene::onEnter() {
  Scene::onEnter();
  TXNotificationCenter::shared()->setActivitySceneDelegate(this);
}

void TXPauseScene::setButtonHidden(bool hidden) {
  if (hidden) return;
  float delay = 0;
  float y = kFirstItemY;
  // Items come in the order they were given to the menu: main menu, retry, resume. Their delays
  // are 0.1, 0.2 and 0.3 s and their heights 15, 85 and 155, so the last one comes to rest after
  // 0.6 s.
  for (const auto& child : buttonMenu->getChildren()) {
    delay += kSlideDelayStep;
    // The height is set before the wait, so the slide itself only moves sideways.
    child->setPosition(child->getPositionX(), y);
    child->runAction(Sequence::create(
        {DelayTime::create(delay),
         EaseOut::create(MoveTo::create(kSlideSeconds, {-kSlideDistance, y}), kSlideEaseRate)}));
    y += kItemSpacing;
  }
}

void TXPauseScene::onMenuItem(Object* sender) {
  auto* item = dynamic_cast<Node*>(sender);
  if (!item) return;
  Director* director = Director::shared();
  switch (item->getTag()) {
    case kTagMenu:
      director->replaceScene(TXMainScene::sceneWithMode(TXMainScene::kModePlain, nullptr));
      break;
    case kTagResume:
      TXConnector::shared()->setAdViewHidden(true);
      director->popScene();
      break;
    case kTagRetry:
      TXConnector::shared()->setAdViewHidden(true);
      director->replaceScene(StartScene::scene());
      break;
    default:
      break;
  }
}
