// Scene changes and the lifecycle the game relies on: push, pop and replace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "tests/support/EngineTest.h"

using namespace eng;

namespace {

// Logs the lifecycle of named layers to check what scenes go through when they are pushed, popped
// or replaced. Each Recorder appends its enter, exit and destruction to this shared list, and a
// scheduled tick counts the frames it lives through. Tests compare the whole list, so order
// matters as much as content. The fixture empties it before a test begins.
std::vector<std::string> g_events;

// Records its lifecycle calls and counts its frames.
class Recorder : public Layer {
 public:
  explicit Recorder(std::string name) : name_(std::move(name)) {}
  ~Recorder() override { g_events.push_back(name_ + ":destroyed"); }
  void onEnter() override {
    Layer::onEnter();
    g_events.push_back(name_ + ":enter");
  }
  void onExit() override {
    Layer::onExit();
    g_events.push_back(name_ + ":exit");
  }
  void tick(float) { ++frames; }
  int frames = 0;

 private:
  std::string name_;
};

// Makes a scene whose one child is a ticking Recorder. The scene holds the layer once addChild has
// run, so the reference from `new` is released after that and not before. The pointer in `out` is
// borrowed and must not be used after the scene is destroyed.
Scene* sceneWith(const std::string& name, Recorder** out) {
  Scene* scene = Scene::create();
  auto* r = new Recorder(name);
  r->init();
  r->schedule(&Recorder::tick);
  scene->addChild(r);
  r->release();
  *out = r;
  return scene;
}

class SceneLifecycleTest : public tumbleroo::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_events.clear();
  }
};

TEST_F(SceneLifecycleTest, PushFreezesTheSceneUnderneathAndPopResumesIt) {
  Recorder* game = nullptr;
  Recorder* pause = nullptr;
  runScene(sceneWith("game", &game));
  step(5);
  // Taken as a baseline, so the test does not depend on how many frames runScene itself ticks.
  const int before = game->frames;
  Director::shared()->pushScene(sceneWith("pause", &pause));
  step(10);
  EXPECT_EQ(game->frames, before);  // timers stand still under the pushed scene
  EXPECT_EQ(pause->frames, 10);
  Director::shared()->popScene();
  step(3);
  EXPECT_EQ(game->frames, before + 3);
  // The game exits on the push but is not destroyed, and it enters again after the popped scene
  // has gone.
  EXPECT_EQ(g_events, (std::vector<std::string>{"game:enter", "game:exit", "pause:enter", "pause:exit",
                                                "pause:destroyed", "game:enter"}));
}

TEST_F(SceneLifecycleTest, ReplaceDiscardsEveryStackedScene) {
  Recorder* game = nullptr;
  Recorder* pause = nullptr;
  Recorder* menu = nullptr;
  runScene(sceneWith("game", &game));
  Director::shared()->pushScene(sceneWith("pause", &pause));
  step(1);
  // Drops the events of the set-up, leaving those of the replacement.
  g_events.clear();
  Director::shared()->replaceScene(sceneWith("menu", &menu));
  step(1);
  EXPECT_EQ(Director::shared()->getSceneCount(), 1u);
  // No "game:exit" appears, since the game already left the stage when pause was pushed. It is
  // destroyed last, after the menu has entered.
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"pause:exit", "pause:destroyed", "menu:enter", "game:destroyed"}));
}

TEST_F(SceneLifecycleTest, SceneChangesTakeEffectAtTheNextFrame) {
  Recorder* a = nullptr;
  Recorder* b = nullptr;
  runScene(sceneWith("a", &a));
  Scene* second = sceneWith("b", &b);
  Director::shared()->replaceScene(second);
  EXPECT_NE(Director::shared()->getRunningScene(), second);
  step(1);
  EXPECT_EQ(Director::shared()->getRunningScene(), second);
  // The new scene is swapped in before the timers run, so it ticks in the very frame of the
  // change.
  EXPECT_EQ(b->frames, 1);
}

}  // namespace
