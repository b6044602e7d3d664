// The target lane inside a running game: when it spawns, the three draws of the game's
// generator behind each target, moving every target once per frame and dropping it well past
// the hero.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "game/MakeNodeLayer.h"
#include "game/StartScene.h"
#include "tests/game/GamePlayTest.h"
#include "tests/game/GeneratorSearch.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

// What one spawn should draw from the generator seeded with `seed`, and the draw after it.
struct Draws {
  float gap;
  int tag;
  long next;
};

Draws drawsAfterSeed(long seed) {
  srand48(seed);
  Draws d{};
  d.gap = static_cast<float>(500 + lrand48() % 600 + 100);
  const long a = lrand48() % 50;
  const long b = lrand48() % 50;
  d.tag = a + b <= 59 ? MakeNodeLayer::kStampTag : MakeNodeLayer::kPlainTag;
  d.next = lrand48();
  return d;
}

// Leaves the generator where the next spawn's stamp dice (its second and third draws) add up to
// `sum`.
bool advanceToDiceSum(long sum) {
  return advanceGeneratorUntil([sum] {
    lrand48();
    const long a = lrand48() % 50;
    return a + lrand48() % 50 == sum;
  });
}

class TargetLaneTest : public GamePlayTest {
 protected:
  void SetUp() override {
    GamePlayTest::SetUp();
    lane = game->getTargetLane();
    // A hidden target outside the zone makes the frame loop set the speed to 6 × 1.0.
    addTarget(150)->setVisible(false);
    step(1);
    ASSERT_FLOAT_EQ(game->getGameSpeed(), 6);
    clearLane();
  }

  std::vector<float> laneXs() const {
    std::vector<float> xs;
    for (const auto& target : lane->getNodeBatch()->getChildren()) xs.push_back(target->getPositionX());
    return xs;
  }

  MakeNodeLayer* lane = nullptr;
};

TEST_F(TargetLaneTest, SpawnsBehindTheNewestTargetOnlyOnceItIsBelow200) {
  struct Case {
    const char* name;
    std::vector<float> xs;  // the lane before, oldest first
    bool spawns;
  };
  const Case cases[] = {
      {"empty lane", {}, true},
      {"newest at 200", {200}, false},
      {"newest just below 200", {199.5f}, true},
      {"an older one below 200", {-50, 700}, false},
      {"newest below 200 behind an older one", {-90, 150}, true},
  };
  long seed = 11;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearLane();
    for (const float x : c.xs) addTarget(x);
    const Draws expected = drawsAfterSeed(++seed);
    srand48(seed);
    lane->makeNodeLoop(0);
    std::vector<float> xs = c.xs;
    if (c.spawns) xs.push_back((c.xs.empty() ? 0 : c.xs.back()) + expected.gap);
    EXPECT_EQ(laneXs(), xs);
    if (!c.spawns) continue;
    const Node* spawned = lane->getNodeBatch()->getChildren().back().get();
    EXPECT_EQ(spawned->getTag(), expected.tag);
    EXPECT_FLOAT_EQ(spawned->getPositionY(), 15);
    EXPECT_EQ(spawned->getAnchorPoint(), (Point{0.5f, 0}));
    EXPECT_TRUE(spawned->isVisible());
    EXPECT_EQ(lrand48(), expected.next) << "one spawn takes exactly three draws";
  }
}

TEST_F(TargetLaneTest, DiceSummingToFiftyNineOrLessMakeAStampTarget) {
  struct Case {
    long sum;
    int tag;
  };
  const Case cases[] = {{0, MakeNodeLayer::kStampTag},
                        {59, MakeNodeLayer::kStampTag},
                        {60, MakeNodeLayer::kPlainTag},
                        {98, MakeNodeLayer::kPlainTag}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sum);
    clearLane();
    srand48(c.sum + 1);
    ASSERT_TRUE(advanceToDiceSum(c.sum));
    lane->addNode(0);
    EXPECT_EQ(lane->getNodeBatch()->getChildren().back()->getTag(), c.tag);
  }
}

TEST_F(TargetLaneTest, GapsSpanSixHundredToElevenNinetyNineAndMostTargetsAreStamps) {
  srand48(2024);
  constexpr int kSpawns = 2500;
  float smallest = 1e9f, largest = 0;
  int stamps = 0;
  for (int i = 0; i < kSpawns; ++i) {
    clearLane();
    lane->addNode(0);
    const Node* target = lane->getNodeBatch()->getChildren().back().get();
    smallest = std::min(smallest, target->getPositionX());
    largest = std::max(largest, target->getPositionX());
    if (target->getTag() == MakeNodeLayer::kStampTag) ++stamps;
  }
  EXPECT_GE(smallest, 600);
  EXPECT_LT(smallest, 610);
  EXPECT_LE(largest, 1199);
  EXPECT_GT(largest, 1189);
  // 1720 of the 2500 dice pairs.
  EXPECT_NEAR(static_cast<double>(stamps) / kSpawns, 0.688, 0.03);
}

TEST_F(TargetLaneTest, EveryTargetMovesOnceAFrameAndGoesOnlyBelowMinus100) {
  struct Case {
    const char* name;
    std::vector<float> xs;
    std::vector<float> after;
  };
  const Case cases[] = {
      {"lands on -100 and stays", {-94}, {-100}},
      {"goes below -100", {-94.5f}, {}},
      {"the one after a dropped target still moves", {-95, 0, 300}, {-6, 294}},
      {"two dropped in a row", {-95, -94.5f, 10}, {4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearLane();
    // Hidden like hit targets, which scroll away and drop like any other.
    for (const float x : c.xs) addTarget(x)->setVisible(false);
    lane->moveNodeLoop(0);
    EXPECT_EQ(laneXs(), c.after);
  }
}

TEST_F(TargetLaneTest, EachFrameMovesBeforeItSpawns) {
  addTarget(206)->setVisible(false);
  lane->start();
  step(1);
  EXPECT_EQ(laneXs(), (std::vector<float>{200})) << "exactly 200 spawns nothing";
  const Draws expected = drawsAfterSeed(5);
  srand48(5);
  step(1);
  EXPECT_EQ(laneXs(), (std::vector<float>{194, 194 + expected.gap})) << "the spawn follows this frame's move";
}

}  // namespace
}  // namespace tumbleroo::test
