/*
 * Assembles the home screen and puts it into its starting mode. sceneWithMode wraps a new node in
 * a plain scene; init has by then built the background, title, menus, scoreboard bar and badge,
 * and the mode adds the result panel or the intro on top. Entering the stage registers the scene
 * with the notification centre and the connector, whose login answer brings out the scoreboard
 * bar. Taps leave through the item tags to onMenuItem and onExpansionItem, except for the settings
 * button, which calls showExpansion directly.
 */
#include "TXLibrary/menu/TXMainScene.h"

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/layers/TUSize.h"
#include "TXLibrary/layers/TXNotificationCenter.h"
#include "TXLibrary/menu/TXMainBackground.h"
#include "TXLibrary/menu/TXMainScoreBoardBar.h"
#include "TXLibrary/menu/TXOpenFeintBadge.h"
#include "TXLibrary/menu/TXResultLayer.h"
#include "TXLibrary/menu/TXSpriteFX.h"
#include "TXLibrary/menu/TXSpriteFacebook.h"
#include "TXLibrary/menu/TXSpriteMusic.h"
#include "TXLibrary/menu/TXSpriteTwitter.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "app/TXManagerAudio.h"
#include "engine/actions/FadeActions.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemImage.h"
#include "engine/input/MenuItemSprite.h"

using namespace eng;

namespace {

// Above kTopZ, so the launch picture also covers the back button and the badge.
constexpr int kIntroZ = 2147483647;
constexpr int kTitleZ = 2;
constexpr int kExpansionZ = 3;
constexpr int kMenuLayerZ = 1000;
constexpr float kMenuBarHeight = 70;

// Menu bar: tag, region of "main_bar_btn.png" (pixels, origin top left) and place in the bar.
struct BarButton {
  int tag;
  Rect region;
  Point position;
};
// Places follow from the regions: x is the same, and y is flipped within the bar height of 70, as
// 70 - top - height. Settings gives 70 - 0 - 50 = 20, shop 70 - 10 - 60 = 0. A changed region
// needs its place changed too.
constexpr BarButton kBarButtons[] = {
    {TXMainScene::kTagSettings, {0, 0, 50, 50}, {0, 20}},
    {TXMainScene::kTagStart, {50, 0, 95, 70}, {50, 0}},
    {TXMainScene::kTagHelp, {145, 0, 105, 70}, {145, 0}},
    {TXMainScene::kTagFriends, {250, 0, 110, 70}, {250, 0}},
    {TXMainScene::kTagShop, {360, 10, 55, 60}, {360, 0}},
    {TXMainScene::kTagMoreGames, {415, 10, 65, 60}, {415, 0}},
};

}  // namespace

// ---- creation -------------------------------------------------------------------------------

Scene* TXMainScene::sceneWithMode(int mode, Dictionary* result) {
  Scene* scene = Scene::create();
  TXMainScene* main = node();
  // On failure the caller still gets a scene, but an empty one.
  if (!main) return scene;
  scene->addChild(main);
  main->mode = mode;
  if (mode == kModeResult) {
    main->drawResult(result);
    // The banner and badge come at once here; the intro delays them through introEnd, and the
    // plain mode does not ask for them.
    main->setAdHidden(false);
  } else if (mode == kModeIntro) {
    main->loadIntro();
  }
  return scene;
}

TXMainScene* TXMainScene::node() {
  auto* scene = new TXMainScene();
  return finishCreate(scene, scene->init());
}

bool TXMainScene::init() {
  if (!Scene::init()) return false;
  isStartShown = isExpansionShown = isHelpShown = isFriendsShown = isShopShown = isMoreGamesShown = false;
  const Size win = TUSize::winSize();

  background = TXMainBackground::node();
  addChild(background, 0);

  buildTitle();

  // Must run before menuY is read for the menu layer's position below.
  syncMenu_Y();
  menuLayer = Layer::create();
  menuLayer->setAnchorPoint({0, 0});
  menuLayer->setPosition(0, menuY);
  // The bar is a child of menuLayer, so the layouts move one node and the buttons and scoreboard
  // bar travel with it.
  menuBarLayer = Layer::create();
  menuBarLayer->setAnchorPoint({0, 0});
  menuBarLayer->setPosition(0, 0);
  menuBarLayer->setContentSize({win.width, kMenuBarHeight});
  menuLayer->addChild(menuBarLayer, 0);
  addChild(menuLayer, kMenuLayerZ);

  buildMenuBar();
  buildExpansionMenu();

  scoreBoardBar = TXMainScoreBoardBar::node();
  if (scoreBoardBar) {
    scoreBoardBar->setAnchorPoint({0, 0});
    scoreBoardBar->setContentSize({300, 26});
    // Starts with its left edge at the window's right edge, out of sight until openFeintDidLogin
    // shows it. In the window it lies at 40 + 65 = 105 points.
    scoreBoardBar->setPosition(win.width, kMenuBarHeight - 5);
    menuLayer->addChild(scoreBoardBar, 1);
  }

  buildBackMenu();

  openFeintBadge = TXOpenFeintBadge::node();
  if (openFeintBadge) {
    openFeintBadge->setAnchorPoint({1, 0});
    openFeintBadge->setPosition(win.width, 0);
    addChild(openFeintBadge, kTopZ);
  }
  return true;
}

void TXMainScene::buildTitle() {
  const Size win = TUSize::winSize();
  titleLayer = Layer::create();
  titleLayer->setAnchorPoint({0.5f, 0.5f});
  // Scale and position are kept in members because setGameNameMode returns the title to them for
  // kCodeHome. Across a window 480 wide, the position is 192 and scaling about the centre adds 240
  // * 0.2 = 48, which makes 240, the middle.
  titleHomeScale = 0.8f;
  titleLayer->setScale(titleHomeScale);
  // With the scaling about the layer's centre this puts the picture in the window's middle.
  titleHomePosition = Point(win.width / 2 * 0.8f, win.height / 1.9f * 0.8f);
  titleLayer->setPosition(titleHomePosition);
  addChild(titleLayer, kTitleZ);

  gameNameSprite = Sprite::create("game_name.png");
  gameNameSprite->setAnchorPoint({0.5f, 0.5f});
  gameNameSprite->setPosition(0, 20);
  titleLayer->addChild(gameNameSprite, 2);
}

void TXMainScene::buildMenuBar() {
  // One picture, cut into the six buttons where their regions lie in it.
  Texture* bar = TextureCache::shared()->addImage("main_bar_btn.png");
  Menu* menu = Menu::create();
  for (const BarButton& button : kBarButtons) {
    Sprite* picture = Sprite::createWithTexture(bar, button.region);
    MenuItemSprite* item =
        button.tag == kTagSettings
            ? MenuItemSprite::create(picture, nullptr, [this](Object*) { showExpansion(); })
            : MenuItemSprite::create(picture, nullptr, this, menuHandler(&TXMainScene::onMenuItem));
    if (!item) continue;
    item->setTag(button.tag);
    item->setAnchorPoint({0, 0});
    item->setPosition(button.position);
    menu->addChild(item);
  }
  menu->setAnchorPoint({0, 0});
  menu->setPosition(0, 0);
  menuBarLayer->addChild(menu, 0);
}

void TXMainScene::buildExpansionMenu() {
  TXDBManager* db = TXDBManager::shared();
  fxButton = TXSpriteFX::node();
  if (fxButton) fxButton->setUse(db->getSettingBoolForType(TXDBManager::kTypeSoundEffects));
  musicButton = TXSpriteMusic::node();
  if (musicButton) musicButton->setUse(db->getSettingBoolForType(TXDBManager::kTypeMusic));
  TXSpriteTwitter* twitter = TXSpriteTwitter::node();
  if (twitter) twitter->setSpriteType(TXSpriteSocial::kTypeSettings);
  TXSpriteFacebook* facebook = TXSpriteFacebook::node();
  if (facebook) facebook->setSpriteType(TXSpriteSocial::kTypeSettings);

  expansionMenu = Menu::create();
  const struct {
    Node* button;
    int tag;
  } column[] = {
      {fxButton, kTagFX}, {musicButton, kTagMusic}, {twitter, kTagTwitter}, {facebook, kTagFacebook}};
  // The order here is the order on screen: setExpansionHidden places the children by index at 120
  // + 35 * index, so effects sit at 120, music at 155, Twitter at 190 and Facebook at 225. When an
  // entry yields no item, the later ones move down a place.
  for (const auto& entry : column) {
    MenuItemSprite* item =
        MenuItemSprite::create(entry.button, nullptr, this, menuHandler(&TXMainScene::onExpansionItem));
    if (!item) continue;
    item->setTag(entry.tag);
    expansionMenu->addChild(item);
  }
  // Item positions are relative to this -35, so setExpansionHidden's target of 70 shows the column
  // at 35.
  expansionMenu->setPosition(-35, 0);
  addChild(expansionMenu, kExpansionZ);
}

void TXMainScene::buildBackMenu() {
  MenuItemImage* back = MenuItemImage::create("mm_go_back.png", "", this, menuHandler(&TXMainScene::onBack));
  backMenu = Menu::create(back);
  backMenu->setAnchorPoint({0, 0.5f});
  backMenu->setPosition(-35, 40);
  addChild(backMenu, kTopZ);
}

// ---- stage ----------------------------------------------------------------------------------

void TXMainScene::onEnter() {
  Scene::onEnter();
  TXNotificationCenter::shared()->setActivitySceneDelegate(this);
  TXManagerAudio::shared()->playBackgroundMusicType(TXManagerAudio::kMusicMainMenu);
  // Answered at once with openFeintDidLogin, which shows the scoreboard bar.
  TXConnector::shared()->setOpenFeintDelegate(this);
}

void TXMainScene::onExit() {
  Scene::onExit();
  setAdHidden(true);
  // Takes the scene back out of the connector, so that no login answer reaches it once it has left
  // the stage.
  TXConnector::shared()->setOpenFeintDelegate(nullptr);
}

void TXMainScene::openFeintDidLogin() {
  if (scoreBoardBar) scoreBoardBar->setScoreBoardBarHidden(false);
}

// ---- modes ----------------------------------------------------------------------------------

void TXMainScene::loadIntro() {
  const Size win = TUSize::winSize();
  Sprite* launch = Sprite::create("Default.png");
  launch->setAnchorPoint({0.5f, 0.5f});
  launch->setPosition(win.width / 2, win.height / 2);
  launch->setRotation(-90);
  addChild(launch, kIntroZ);
  // It stays in place, fully transparent.
  launch->runAction(FadeOut::create(0.4f));
  // Called while the fade is still running, so the banner's 1 s counts from the start of the fade
  // and not from its end.
  introEnd();
}

void TXMainScene::introEnd() {
  setMainMenuMode(kCodeHome);
  // A repeating timer; showAd unschedules itself on its first call, which makes it fire once.
  schedule(&TXMainScene::showAd, kAdAfterIntro);
}

void TXMainScene::drawResult(Dictionary* result) {
  auto* panel = new TXResultLayer();
  if (panel->initWithScoreDic(result)) {
    panel->setDelegate(this);
    addChild(panel, kTopZ);
  }
  // Gives up the reference from new. A panel that was added lives on as a child of the scene; one
  // whose init failed is freed here.
  panel->release();
}

void TXMainScene::syncMenu_Y() {
  // The layouts measure from this height: menuY + 152 = 192 for friends and shop, menuY - 135 =
  // -95 when the bar is out of sight.
  menuY = kMenuY;
}
