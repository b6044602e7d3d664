/*
 * Drives menus as a host would: a finger turns design points into view pixels, keeps one Touch
 * from going down to lift or cancel, and hands it to the director's dispatcher. The stage puts a
 * counting layer under the menus a test adds. A finger must go down first, since without a touch
 * it ignores moves, lifts and cancels.
 */
#include "tests/engine/input/MenuTestSupport.h"

#include <utility>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace tumbleroo::test {
namespace {

eng::Point toView(eng::Point design) {
  return eng::GLView::shared()->designToView(design);
}
eng::TouchDispatcher* dispatcher() {
  return eng::Director::shared()->getTouchDispatcher();
}

}  // namespace

Finger::~Finger() {
  // A finger still down at the end of its scope cancels, so the dispatcher hears that the touch is
  // over.
  if (touch_) cancel();
}

void Finger::down(eng::Point design) {
  touch_ = eng::Ref<eng::Touch>::adopt(new eng::Touch(id_, toView(design)));
  dispatcher()->touchesBegan({touch_.get()});
}

void Finger::move(eng::Point design) {
  if (!touch_) return;
  touch_->moveTo(toView(design));
  dispatcher()->touchesMoved({touch_.get()});
}

void Finger::up(eng::Point design) {
  if (!touch_) return;
  touch_->moveTo(toView(design));
  // Emptying touch_ first means the finger counts as lifted while callbacks run. The local
  // reference keeps the touch alive until the dispatch returns.
  const eng::Ref<eng::Touch> touch = std::move(touch_);
  dispatcher()->touchesEnded({touch.get()});
}

void Finger::cancel() {
  if (!touch_) return;
  const eng::Ref<eng::Touch> touch = std::move(touch_);
  dispatcher()->touchesCancelled({touch.get()});
}

CountingLayer* CountingLayer::create() {
  auto* layer = new CountingLayer();
  if (!layer->init()) return eng::finishCreate(layer, false);
  layer->setTouchEnabled(true);
  return eng::finishCreate(layer, true);
}

eng::MenuItem* countingItem(eng::Size size, int* activations) {
  // The callback keeps the bare pointer, so the counter must outlive the item's last activation.
  eng::MenuItem* item = eng::MenuItem::create([activations](eng::Object*) { ++*activations; });
  item->setContentSize(size);
  return item;
}

MenuStage runMenuStage() {
  MenuStage stage;
  stage.scene = eng::Scene::create();
  stage.beneath = CountingLayer::create();
  stage.scene->addChild(stage.beneath);
  eng::Director::shared()->runWithScene(stage.scene);
  eng::Director::shared()->drawScene();
  return stage;
}

}  // namespace tumbleroo::test
