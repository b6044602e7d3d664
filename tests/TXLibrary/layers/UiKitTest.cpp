/*
 * Puts a touch-counting main layer into a running scene and makes it the notification center's
 * activity scene, then turns taps in design points into host touches followed by one frame. The
 * keyboard and the center are shared between tests, so SetUp clears both before use.
 */
#include "tests/TXLibrary/layers/UiKitTest.h"

#include <cmath>

#include "TXLibrary/layers/TXNotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/ui/Keyboard.h"

namespace tumbleroo::test {

TouchCountingLayer* TouchCountingLayer::create() {
  auto* layer = new TouchCountingLayer();
  if (!layer->init()) return eng::finishCreate(layer, false);
  layer->setTouchEnabled(true);
  return eng::finishCreate(layer, true);
}

void UiKitTest::SetUp() {
  EngineTest::SetUp();
  eng::Keyboard::shared().reset();
  scene = eng::Scene::create();
  mainLayer = TouchCountingLayer::create();
  scene->addChild(mainLayer);
  runScene(scene);
  TXNotificationCenter* center = TXNotificationCenter::shared();
  center->dismissMessage();  // a message a previous test left open
  center->setActivitySceneDelegate(mainLayer);
}

void UiKitTest::TearDown() {
  eng::Keyboard::shared().reset();
  EngineTest::TearDown();
}

eng::MenuItem* UiKitTest::addButton(eng::Point centre, int* presses) {
  // The callback keeps the raw pointer, so the caller's counter must outlive the button.
  eng::MenuItem* item = eng::MenuItem::create([presses](eng::Object*) { ++*presses; });
  item->setContentSize({60, 40});
  item->setPosition(centre);
  eng::Menu* menu = eng::Menu::create(item);
  menu->setPosition(0, 0);
  mainLayer->addChild(menu);
  return item;
}

eng::Point UiKitTest::centreOf(const eng::Node* node) {
  const eng::Size size = node->getContentSize();
  // Goes through world space, so the offsets of the node's parents are included.
  return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

void UiKitTest::tapNode(const eng::Node* node) {
  tapAt(centreOf(node));
}

void UiKitTest::tapAt(eng::Point design) {
  host.tap(design);
  step(1);
}

void UiKitTest::stepSeconds(float seconds) {
  // Rounds because a float product may fall just under a whole number, and truncating would lose a
  // frame.
  step(static_cast<int>(std::lround(seconds * 60)));
}

}  // namespace tumbleroo::test
