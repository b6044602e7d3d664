// The frame loop of the game scene: the approach zone with its zoom and speed, the current
// target, the game-over frame, the result handed to the main scene, and what leaving the stage
// resets (music and the hit-stop's time scale).
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "TXLibrary/menu/TXMainScene.h"
#include "engine/base/Containers.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"
#include "game/StartScene.h"
#include "game/TXSpriteHero.h"
#include "tests/game/FakePlatform.h"
#include "tests/game/GamePlayTest.h"
#include "tests/game/GeneratorSearch.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

float timeScale() {
  return Director::shared()->getScheduler()->getTimeScale();
}

TXMainScene* runningMainScene() {
  Scene* running = Director::shared()->getRunningScene();
  if (!running) return nullptr;
  for (const Ref<Node>& child : running->getChildren()) {
    if (auto* main = dynamic_cast<TXMainScene*>(child.get())) return main;
  }
  return nullptr;
}

std::size_t musicStarts(const RecordingSoundEngine& sound) {
  std::size_t starts = 0;
  for (const auto& call : sound.calls()) {
    if (call.op == "playMusic" && call.path.ends_with("music_ingame.m4a") && call.loop) ++starts;
  }
  return starts;
}

TEST_F(GamePlayTest, OnlyATargetStrictlyInsideTheZoneMovesZoomAndSpeed) {
  ASSERT_FLOAT_EQ(game->getZoneStart(), 214);
  ASSERT_FLOAT_EQ(game->getZoneEnd(), 514);
  struct Case {
    float x;
    bool inside;
  };
  const Case cases[] = {{214, false}, {514, false}, {214.5f, true}, {364, true}, {513.5f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    clearLane();
    addTarget(c.x);
    const float zoom = game->getZoom();
    const float speed = game->getGameSpeed();
    const float scale = game->getPlayLayer()->getScale();
    step(1);
    if (!c.inside) {
      EXPECT_EQ(game->getZoom(), zoom);
      EXPECT_EQ(game->getGameSpeed(), speed);
      EXPECT_EQ(game->getPlayLayer()->getScale(), scale);
      continue;
    }
    // Closeness runs from 0 at the far end to 1 at the near end; the zoom follows with a lag.
    const float t = 1 - (c.x - 214) / 300;
    const float expectedZoom = zoom + (t - zoom) * 0.1f;
    EXPECT_NEAR(game->getZoom(), expectedZoom, 1e-6);
    EXPECT_NEAR(game->getPlayLayer()->getScale(), 0.5f + expectedZoom, 1e-6);
    EXPECT_NEAR(game->getGameSpeed(), 6 - 3.8f * t, 1e-5);
  }
}

TEST_F(GamePlayTest, TheHeroRunsSlowerTheNearerATargetAndAtTheMultiplierAfterEachHit) {
  TXSpriteHero* hero = game->getHero();
  struct Case {
    const char* name;
    std::vector<float> hitsBefore;  // distances of the judged taps first
    float x;                        // then a target here, in the zone
  };
  const std::vector<Case> cases = {
      {"far end of the zone", {}, 513.5f},
      {"half way", {}, 364},
      {"near end", {}, 214.5f},
      {"after a poor hit", {30}, 364},
      {"after the best timing", {30, 1.9f}, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startGame();
    hero = game->getHero();
    for (const float d : c.hitsBefore) {
      judgeOne(d);
      // The hit target is still the current one: the hero keeps the pace the judging gave it.
      EXPECT_FLOAT_EQ(hero->getSpeed(), game->getCurrentGameSpeed());
    }
    clearLane();
    addTarget(c.x);
    step(1);
    const float t = 1 - (c.x - 214) / 300;  // closeness: 0 at the far end, 1 at the near end
    EXPECT_NEAR(hero->getSpeed(), game->getCurrentGameSpeed() - t + 0.3f, 1e-5);
  }
}

TEST_F(GamePlayTest, AHitTargetStaysCurrentWhileItScrollsAwayAndTheZoomSettlesJustBelowZero) {
  clearLane();
  Sprite* hit = addTarget(timingX(5));
  tapAt();  // a top grade: multiplier 1.02 and a hit-stop
  ASSERT_TRUE(game->getIsHitStop());
  Sprite* next = addTarget(400);  // in the zone, but the hidden one ahead of it is current
  const float heldZoom = game->getZoom();
  while (game->getIsHitStop()) {
    EXPECT_EQ(game->getZoom(), heldZoom) << "the zoom holds during a hit-stop";
    EXPECT_FLOAT_EQ(game->getGameSpeed(), 0.3f * 1.02f);
    step(1);
  }
  float zoom = game->getZoom();
  for (int frame = 0; frame < 30; ++frame) {
    step(1);
    EXPECT_FLOAT_EQ(game->getGameSpeed(), 6 * 1.02f);
    EXPECT_NEAR(game->getZoom(), zoom > 0 ? zoom - 0.02f : zoom, 1e-6);
    zoom = game->getZoom();
  }
  EXPECT_LE(zoom, 0);
  EXPECT_GE(zoom, -0.02f);

  // Once the hit target is gone, the next one is watched again.
  hit->removeFromParentAndCleanup(true);
  step(1);
  EXPECT_LT(game->getGameSpeed(), 6 * 1.02f);
  EXPECT_GT(game->getZoom(), zoom);
  EXPECT_TRUE(next->isVisible());
}

TEST_F(GamePlayTest, AVisibleTargetBelowTheTimingXMinusTwentyEndsTheGameOnce) {
  struct Case {
    float x;
    bool hidden;
    bool over;
  };
  const Case cases[] = {{124, false, false}, {123.99f, false, true}, {100, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    startGame();
    addTarget(c.x)->setVisible(!c.hidden);
    LogCapture log;
    step(1);
    EXPECT_EQ(game->getIsGameOver(), c.over);
    if (!c.over) continue;
    // More frames of the loop before the replacement takes effect change nothing.
    game->runLoop(0);
    game->runLoop(0);
    step(1);
    EXPECT_EQ(log.count("[gameOver] yourScore : 0"), 1u) << log.dump();
    ASSERT_NE(runningMainScene(), nullptr);
    EXPECT_EQ(runningMainScene()->getMode(), TXMainScene::kModeResult);
  }
}

class FreshGameTest : public EngineTest {};

TEST_F(FreshGameTest, AnUntappedFirstTargetCrossesTheZoneAndEndsTheGameAsItPasses) {
  // Far enough out to still be beyond the zone a second after the intro ends.
  srand48(1);
  ASSERT_TRUE(advanceGeneratorUntil([] { return lrand48() % 600 + 600 > 514 + 6 * 108; }));
  Scene* scene = StartScene::scene();
  auto* game = static_cast<StartScene*>(scene->getChildren().front().get());
  runScene(scene);
  const auto& targets = game->getTargetLane()->getNodeBatch()->getChildren();
  ASSERT_EQ(targets.size(), 1u);
  Node* first = targets.front().get();

  int frame = 0;
  while (first->getPositionX() >= game->getZoneEnd()) {
    EXPECT_FLOAT_EQ(game->getGameSpeed(), 6) << "frame " << frame;
    EXPECT_FLOAT_EQ(game->getZoom(), 0.1f) << "frame " << frame;
    step(1);
    ++frame;
  }
  EXPECT_GT(frame, framesFor(0.8)) << "the first target entered the zone during play";
  step(2);
  EXPECT_LT(game->getGameSpeed(), 6) << "the first target is the current one";

  // The frame loop may run before or after the lane's move: the game ends in the frame the
  // target's x goes below 124 or in the next.
  int belowFrame = -1;
  for (frame = 0; !game->getIsGameOver() && frame < 600; ++frame) {
    const float speed = game->getGameSpeed();
    step(1);
    if (belowFrame < 0 && first->getPositionX() < 124) belowFrame = frame;
    if (!game->getIsGameOver()) continue;
    EXPECT_GE(frame, belowFrame);
    EXPECT_LE(frame, belowFrame + 1);
    EXPECT_NEAR(speed, 2.2f, 0.05f) << "the zone's near end sets the passing speed";
  }
  EXPECT_TRUE(game->getIsGameOver());
}

TEST_F(FreshGameTest, TheIntroZoomsInFromFiveAndHoldsTheFrameLoopOffWhileANearFirstTargetComesIn) {
  // The shortest gaps: the first target is in the approach zone well before the intro ends.
  srand48(1);
  ASSERT_TRUE(advanceGeneratorUntil([] { return lrand48() % 600 < 50; }));
  Scene* scene = StartScene::scene();
  auto* game = static_cast<StartScene*>(scene->getChildren().front().get());
  runScene(scene);
  const auto& targets = game->getTargetLane()->getNodeBatch()->getChildren();
  ASSERT_EQ(targets.size(), 1u);
  const Node* first = targets.front().get();
  Layer* field = game->getPlayLayer();
  EXPECT_GT(field->getScale(), 4) << "the first frame shows the field from five times up close";

  bool inTheZone = false;
  float scale = field->getScale();
  for (int frame = 1; frame < framesFor(0.8); ++frame) {
    SCOPED_TRACE(frame);
    step(1);
    inTheZone = inTheZone || first->getPositionX() < game->getZoneEnd();
    EXPECT_FLOAT_EQ(game->getGameSpeed(), 6);
    EXPECT_FLOAT_EQ(game->getZoom(), 0.1f);
    EXPECT_LT(field->getScale(), scale) << "the intro alone moves the camera";
    scale = field->getScale();
  }
  EXPECT_TRUE(inTheZone);
  EXPECT_NEAR(scale, 0.6f, 1e-4) << "the scale that the zoom of 0.1 gives";

  step(2);  // the frame loop runs from the end of the intro on
  EXPECT_LT(game->getGameSpeed(), 6);
  EXPECT_GT(game->getZoom(), 0.1f);
}

struct ResultCase {
  const char* name;
  int personalBest;  // 0: no bests to race
  int allTimeBest;
  int hits;  // each 30 points ahead: 80 points
  const char* score;
  const char* personal;
  const char* allTime;
};

// Keeps a copy of the result dictionary as the game hands it to the main scene.
class ResultObserver : public RecordingObserver {
 public:
  void onResult(const Dictionary& result) override {
    ++results;
    for (const auto& [key, value] : result) {
      auto* text = dynamic_cast<String*>(value.get());
      entries.emplace_back(key, text ? text->str() : "(not a string)");
    }
  }
  int results = 0;
  std::vector<std::pair<std::string, std::string>> entries;
};

class ResultTest : public GamePlayTest, public ::testing::WithParamInterface<ResultCase> {
 protected:
  // The race bar reads the bests when the game scene is built, in SetUp.
  ResultTest() {
    platform.personal = GetParam().personalBest;
    platform.allTime = GetParam().allTimeBest;
  }
  void SetUp() override {
    GamePlayTest::SetUp();
    StartScene::setObserver(&result);
  }
  FakePlatform platform;
  ResultObserver result;
};

TEST_P(ResultTest, TheMainSceneGetsTheScoreAndWhichBestsFell) {
  const ResultCase& c = GetParam();
  for (int i = 0; i < c.hits; ++i) judgeOne(30);
  clearLane();
  addTarget(100);
  step(2);
  TXMainScene* main = runningMainScene();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->getMode(), TXMainScene::kModeResult);
  EXPECT_EQ(result.results, 1);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"your_score", c.score}, {"personal_score", c.personal}, {"all_time_score", c.allTime}};
  EXPECT_EQ(result.entries, expected);
}

INSTANTIATE_TEST_SUITE_P(Races, ResultTest,
                         ::testing::Values(ResultCase{"no_bests", 0, 0, 1, "80", "0", "0"},
                                           ResultCase{"nothing_scored", 50, 1000, 0, "0", "0", "0"},
                                           ResultCase{"personal_best", 50, 1000, 1, "80", "1", "0"},
                                           ResultCase{"both_bests", 50, 100, 2, "160", "1", "1"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(GamePlayTest, LeavingTheStageStopsTheMusicAndEndsTheSlowMotionEvenDuringAHitStop) {
  EXPECT_TRUE(sound->currentMusic().ends_with("music_ingame.m4a"));
  EXPECT_FLOAT_EQ(sound->getBackgroundMusicVolume(), 1.0f);
  ASSERT_EQ(musicStarts(*sound), 1u);

  clearLane();
  addTarget(timingX(5));
  tapAt();
  ASSERT_TRUE(game->getIsHitStop());
  ASSERT_FLOAT_EQ(timeScale(), 0.3f);

  // A scene pushed over the game (the pause scene) makes it leave the stage, and popping it
  // brings the game and its music back.
  Director::shared()->pushScene(Scene::create());
  step(1);
  EXPECT_TRUE(sound->currentMusic().empty());
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  Director::shared()->popScene();
  step(1);
  EXPECT_TRUE(sound->currentMusic().ends_with("music_ingame.m4a"));
  EXPECT_EQ(musicStarts(*sound), 2u);

  waitUntilTapsAreTaken();
  clearLane();
  addTarget(timingX(5));
  tapAt();
  ASSERT_FLOAT_EQ(timeScale(), 0.3f);
  Director::shared()->replaceScene(Scene::create());
  step(1);
  EXPECT_TRUE(sound->currentMusic().empty());
  EXPECT_FLOAT_EQ(timeScale(), 1.0f) << "the next scene runs at normal speed";
}

}  // namespace
}  // namespace tumbleroo::test
