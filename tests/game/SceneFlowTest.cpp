// Start-up and the hand-offs between the main scene and the game: the native init, the trip to
// the background and back, opening a game from the start item or the result panel's retry, and a
// game ending in its result.
#include <functional>
#include <string>

#include "TXLibrary/menu/TXMainScene.h"
#include "app/NativeInit.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "game/MakeNodeLayer.h"
#include "game/StartScene.h"
#include "game/TXSpriteHero.h"
#include "game/TXSpriteHeroParts.h"
#include "tests/engine/graphics/PngTestFiles.h"
#include "tests/game/FrameCount.h"
#include "tests/game/GamePlayTest.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

template <class T>
T* runningLayer() {
  Scene* running = Director::shared()->getRunningScene();
  if (!running) return nullptr;
  for (const Ref<Node>& child : running->getChildren()) {
    if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
  }
  return nullptr;
}

// Where the result panel's retry button sits.
constexpr Point kRetryButton{346, 92};

class SceneFlowTest : public EngineTest {
 protected:
  // Frames until a game scene runs, or -1 after `limit`.
  int framesUntilAGameRuns(int limit = 120) {
    for (int frames = 1; frames <= limit; ++frames) {
      step(1);
      if (runningLayer<StartScene>()) return frames;
    }
    return -1;
  }
};

TEST_F(SceneFlowTest, TheFirstNativeInitRunsTheIntroAndALaterOneOnlyReloadsTextures) {
  Director* director = Director::shared();
  director->setOpenGLView(nullptr);  // a fresh process has no view yet
  director->setDisplayStats(true);
  director->setAnimationInterval(1);
  tumblerooNativeInit(960, 640);
  ASSERT_EQ(director->getOpenGLView(), GLView::shared());
  EXPECT_EQ(GLView::shared()->getFrameSize(), (Size{960, 640}));
  EXPECT_EQ(GLView::shared()->getDesignResolutionSize(), (Size{480, 320}));
  EXPECT_FALSE(director->isDisplayStats());
  EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
  Application* application = Application::shared();
  ASSERT_NE(application, nullptr);
  step(1);
  Scene* first = director->getRunningScene();
  ASSERT_NE(runningLayer<TXMainScene>(), nullptr);
  EXPECT_EQ(runningLayer<TXMainScene>()->getMode(), TXMainScene::kModeIntro);

  // A picture that could not be loaded before the surface went, and whose file is there now.
  const std::string file = dataDir() + "recreated.png";
  Texture* texture = TextureCache::shared()->addImage(file);
  ASSERT_TRUE(texture->isPlaceholder());
  writePng(file, 4, 4, coordinatePixels(4, 4));
  step(10);
  const int glDefaults = director->getGLDefaultsCount();

  tumblerooNativeInit(800, 480);
  EXPECT_EQ(Application::shared(), application) << "no second application";
  EXPECT_EQ(director->getGLDefaultsCount(), glDefaults + 1);
  EXPECT_FALSE(texture->isPlaceholder()) << "textures are reloaded";
  EXPECT_EQ(GLView::shared()->getFrameSize(), (Size{960, 640})) << "the view is not set up again";
  step(1);
  EXPECT_EQ(director->getRunningScene(), first) << "the scene carries on";
}

TEST_F(SceneFlowTest, InTheBackgroundAGameStandsStillAndOnReturningGoesOnWhereItStood) {
  Director* director = Director::shared();
  director->setOpenGLView(nullptr);  // as the app's first surface: the one application object runs
  tumblerooNativeInit(480, 320);
  Application* application = Application::shared();
  ASSERT_NE(application, nullptr);
  Scene* scene = StartScene::scene();
  auto* game = static_cast<StartScene*>(scene->getChildren().front().get());
  director->replaceScene(scene);
  step(framesFor(1));  // past the intro, the first target on its way in
  const auto& targets = game->getTargetLane()->getNodeBatch()->getChildren();
  ASSERT_FALSE(targets.empty());
  const Ref<Node> first = targets.front();
  const Node* head = game->getHero()->getHead()->getHeadSprite();
  const float x = first->getPositionX();
  const float headY = head->getPositionY();
  const float scale = game->getPlayLayer()->getScale();
  const std::size_t soundCalls = sound->calls().size();

  application->applicationDidEnterBackground();
  step(framesFor(2));
  EXPECT_EQ(first->getPositionX(), x) << "the lane's loops stood still";
  EXPECT_EQ(head->getPositionY(), headY) << "the hero's idle loops stood still";
  EXPECT_EQ(game->getPlayLayer()->getScale(), scale) << "the frame loop's zoom stood still";
  EXPECT_EQ(sound->calls().size(), soundCalls) << "the music is not touched";
  EXPECT_FALSE(game->getIsGameOver());

  application->applicationWillEnterForeground();
  step(1);
  EXPECT_LT(first->getPositionX(), x);
  EXPECT_GE(first->getPositionX(), x - 6) << "one frame's step, from where it stood";
  EXPECT_NE(head->getPositionY(), headY);
  EXPECT_EQ(sound->calls().size(), soundCalls);
}

TEST_F(SceneFlowTest, StartAndRetryBothOpenAGameAfterTheSameDelay) {
  struct Way {
    const char* name;
    int mode;
    std::function<void(TXMainScene*)> ask;
  };
  const Way ways[] = {
      {"start item", TXMainScene::kModePlain,
       [](TXMainScene* main) {
         Ref<Node> start = Node::create();
         start->setTag(TXMainScene::kTagStart);
         main->onMenuItem(start.get());
       }},
      {"result panel's retry", TXMainScene::kModeResult, [this](TXMainScene*) { host.tap(kRetryButton); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Ref<Dictionary> result = Dictionary::create();
    Scene* scene = TXMainScene::sceneWithMode(way.mode, result.get());
    if (Director::shared()->getRunningScene()) {
      Director::shared()->replaceScene(scene);
      step(1);
    } else {
      runScene(scene);
    }
    step(framesFor(2));
    TXMainScene* main = runningLayer<TXMainScene>();
    ASSERT_NE(main, nullptr);
    way.ask(main);
    // The timer fires 0.4 s of frames later; the new scene takes over at the start of the next.
    EXPECT_EQ(framesUntilAGameRuns(), framesFor(0.4) + 1);
  }
}

TEST_F(GamePlayTest, AGameEndsInItsResultAndRetryPlaysANewGame) {
  judgeOne(30);
  ASSERT_EQ(game->getTotalScore(), 80);
  clearLane();
  addTarget(100);
  step(2);
  ASSERT_NE(runningLayer<TXMainScene>(), nullptr);
  EXPECT_EQ(runningLayer<TXMainScene>()->getMode(), TXMainScene::kModeResult);
  EXPECT_EQ(runningLayer<StartScene>(), nullptr);

  step(framesFor(1));
  host.tap(kRetryButton);
  step(framesFor(0.4) + 1);
  StartScene* next = runningLayer<StartScene>();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->getTotalScore(), 0);
  EXPECT_FALSE(next->getIsGameOver());
  EXPECT_EQ(next->getCombo(), 0);
}

}  // namespace
}  // namespace tumbleroo::test
