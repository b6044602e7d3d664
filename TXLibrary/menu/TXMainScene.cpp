#include "TXLibrary/menu/TXMainScene.h"

#include "engine/input/Menu.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/Director.h"
#include "game/StartScene.h"

using namespace eng;

namespace {
// Where the result panel's retry button sits.
constexpr Point kRetryButton{346, 92};
}  // namespace

Scene* TXMainScene::sceneWithMode(int mode, Dictionary* result) {
  Scene* scene = Scene::create();
  TXMainScene* main = node();
  scene->addChild(main);
  main->mode = mode;
  if (mode == kModeResult) {
    main->drawResult(result);
  } else if (mode == kModeIntro) {
    main->loadIntro();
  }
  return scene;
}

TXMainScene* TXMainScene::node() {
  auto* scene = new TXMainScene();
  return finishCreate(scene, scene->init());
}

bool TXMainScene::init() { return Scene::init(); }

void TXMainScene::loadIntro() {}

void TXMainScene::drawResult(Dictionary*) {
  // A retry button where the result panel will have it, so the flow game -> result -> retry runs.
  MenuItem* retry = MenuItem::create([this](Object*) {
    Ref<Node> tag = Node::create();
    tag->setTag(kTagStart);
    onMenuItem(tag.get());
  });
  retry->setContentSize({90, 40});
  Menu* menu = Menu::create(retry);
  menu->setPosition(kRetryButton);
  addChild(menu);
}

void TXMainScene::onMenuItem(Object* sender) {
  auto* node = dynamic_cast<Node*>(sender);
  if (node && node->getTag() == kTagStart) {
    showStart();
    schedule(&TXMainScene::loadStartScene, 0.4f);
  }
}

void TXMainScene::showStart() {}

void TXMainScene::loadStartScene(float) {
  unschedule(&TXMainScene::loadStartScene);
  Director::shared()->replaceScene(StartScene::scene());
}
