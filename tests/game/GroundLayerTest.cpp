// The parallax strips: tiles w apart, scrolled by a per-frame step, appended on the right and
// dropped more than two tile widths left of the origin; and the dust that never stops.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "game/GroundLayer.h"
#include "game/StartScene.h"
#include "tests/game/GameSceneTest.h"
#include "tests/game/StageTest.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

std::vector<float> tileXs(const GroundStrip* strip) {
  std::vector<float> xs;
  for (const Ref<Node>& tile : strip->getBatch()->getChildren()) xs.push_back(tile->getPositionX());
  return xs;
}

class GroundLayerTest : public StageTest {
 protected:
  // A far strip without a game scene: its step is its ratio, in points per frame.
  GroundLayer3* addFarStrip(float ratio) {
    GroundLayer3* strip = GroundLayer3::node();
    EXPECT_NE(strip, nullptr);
    strip->setRatio(ratio);
    scene->addChild(strip);
    return strip;
  }
};

TEST_F(GroundLayerTest, TilingFollowsTheStepFrameByFrame) {
  const float w = 1198;
  struct Case {
    const char* name;
    float s;  // points per frame
    // Tile x after each frame, left to right.
    std::vector<std::vector<float>> frames;
  };
  const float q = w / 4;
  const std::vector<Case> cases = {
      {"still strip stops adding once the rightmost starts at 2w",
       0,
       {{-w, 0, w}, {-w, 0, w, 2 * w}, {-w, 0, w, 2 * w}, {-w, 0, w, 2 * w}}},
      {"slow strip: three tiles in three frames, then none",
       1,
       {{-w - 1, -1, w - 1},
        {-w - 2, -2, w - 2, 2 * w - 2},
        {-w - 3, -3, w - 3, 2 * w - 3, 3 * w - 3},
        {-w - 4, -4, w - 4, 2 * w - 4, 3 * w - 4}}},
      // At exactly w/4 the fourth frame's rightmost lands on 2w, and the leftmost on -2w: both stay.
      {"a quarter tile per frame",
       q,
       {{-w - q, -q, w - q},
        {-w - 2 * q, -2 * q, w - 2 * q, 2 * w - 2 * q},
        {-w - 3 * q, -3 * q, w - 3 * q, 2 * w - 3 * q, 3 * w - 3 * q},
        {-2 * w, -4 * q, w - 4 * q, 2 * w - 4 * q, 3 * w - 4 * q},
        {-5 * q, w - 5 * q, 2 * w - 5 * q, 3 * w - 5 * q, 4 * w - 5 * q}}},
      // Here the leftmost passes -2w in the same fourth frame and goes.
      {"just over a quarter: the fourth frame adds too",
       300,
       {{-w - 300, -300, w - 300},
        {-w - 600, -600, w - 600, 2 * w - 600},
        {-w - 900, -900, w - 900, 2 * w - 900, 3 * w - 900},
        {-1200, w - 1200, 2 * w - 1200, 3 * w - 1200, 4 * w - 1200}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GroundLayer3* strip = addFarStrip(c.s);
    ASSERT_FLOAT_EQ(strip->getTileWidth(), w);
    EXPECT_EQ(tileXs(strip), (std::vector<float>{-w, 0}));
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
      step(1);
      EXPECT_EQ(tileXs(strip), c.frames[f]) << "after frame " << f + 1;
    }
    strip->removeFromParentAndCleanup(true);
  }
}

TEST_F(GroundLayerTest, TilesStayExactlyOneWidthApartWhileTheLeftmostIsDropped) {
  // Steps that are exact in binary, so every position is exact and any gap error is a fault.
  for (float s : {0.5f, 1.75f, 6.0f, 37.25f, 611.0f}) {
    SCOPED_TRACE(s);
    GroundLayer3* strip = addFarStrip(s);
    const float w = strip->getTileWidth();
    std::size_t previousCount = tileXs(strip).size();
    int drops = 0;
    // Long enough for the leftmost tile to be dropped a few times.
    const int frames = std::max(300, static_cast<int>(3 * w / s));
    for (int frame = 0; frame < frames; ++frame) {
      const float leftBefore = tileXs(strip).front();
      step(1);
      const std::vector<float> xs = tileXs(strip);
      ASSERT_FALSE(xs.empty());
      for (std::size_t i = 1; i < xs.size(); ++i) ASSERT_EQ(xs[i] - xs[i - 1], w) << "frame " << frame;
      ASSERT_GE(xs.front(), -2 * w);
      ASSERT_LE(xs.size(), previousCount + 1) << "at most one tile a frame";
      if (leftBefore - s < -2 * w) {
        ++drops;
        EXPECT_EQ(xs.front(), leftBefore - s + w) << "the new leftmost moved exactly one step";
      }
      previousCount = xs.size();
    }
    EXPECT_GT(drops, 0);
    EXPECT_GE(tileXs(strip).back(), 2 * w);
    strip->removeFromParentAndCleanup(true);
  }
}

TEST_F(GroundLayerTest, StripWithoutGameSceneDriftsByItsRatio) {
  GroundLayer3* strip = addFarStrip(0.5f);
  step(10);
  const std::vector<float> xs = tileXs(strip);
  ASSERT_GE(xs.size(), 2u);
  EXPECT_FLOAT_EQ(xs[0], -strip->getTileWidth() - 5);
  EXPECT_FLOAT_EQ(xs[1], -5);
  // Tiles of the far strip are drawn at twice their size.
  EXPECT_FLOAT_EQ(strip->getBatch()->getChildren().back()->getScale(), 2);
}

TEST_F(GroundLayerTest, StopHoldsTheStripAndStartResumesIt) {
  GroundLayer3* strip = addFarStrip(2);
  step(3);
  strip->stop();
  const std::vector<float> held = tileXs(strip);
  step(5);
  EXPECT_EQ(tileXs(strip), held);
  strip->start();
  step(1);
  EXPECT_FLOAT_EQ(tileXs(strip).front(), held.front() - 2);
}

TEST_F(GroundLayerTest, NearStripsWithoutGameSceneLogAndStayStill) {
  LogCapture log;
  GroundLayer1* nearStrip = GroundLayer1::node();
  GroundLayer2* middleStrip = GroundLayer2::node();
  nearStrip->setRatio(1);
  middleStrip->setRatio(0.3f);
  scene->addChild(nearStrip);
  scene->addChild(middleStrip);
  step(5);
  EXPECT_EQ(log.count("no game scene"), 2u) << log.dump();
  for (const GroundStrip* strip :
       {static_cast<GroundStrip*>(nearStrip), static_cast<GroundStrip*>(middleStrip)}) {
    EXPECT_FLOAT_EQ(strip->getTileWidth(), 480);
    EXPECT_EQ(tileXs(strip), (std::vector<float>{-480, 0, 480, 960}));
  }
}

TEST_F(GroundLayerTest, DustRisesForEverAlongTheBottomEdge) {
  GroundParticle* dust = GroundParticle::node();
  ASSERT_NE(dust, nullptr);
  scene->addChild(dust);
  ParticleSystem* system = dust->getSystem();
  EXPECT_EQ(system->getTotalParticles(), 30u);
  EXPECT_FLOAT_EQ(system->getEmissionRate(), 30);
  EXPECT_EQ(system->getPosition(), (Point{240, 0}));
  EXPECT_EQ(system->getPosVar(), (Point{240, 0}));
  step(600);
  EXPECT_TRUE(system->isActive());
  EXPECT_GT(system->getParticleCount(), 0u);
  // The game scene's closeness updates change nothing.
  dust->setSpeedPer(0.2f);
  step(60);
  EXPECT_TRUE(system->isActive());
  EXPECT_FLOAT_EQ(system->getSpeed(), 180);
}

// In the game the three strips follow the scene's scroll speed, each by its own share.
using GroundLayerInGameTest = GameSceneTest;

TEST_F(GroundLayerInGameTest, StripsMoveByTheGameSpeedTimesTheirRatio) {
  struct Strip {
    const char* name;
    GroundStrip* strip;
    float ratio;
  };
  std::vector<Strip> strips;
  for (const Ref<Node>& child : game->getPlayLayer()->getChildren()) {
    if (auto* s1 = dynamic_cast<GroundLayer1*>(child.get())) strips.push_back({"near", s1, 1.0f});
    if (auto* s2 = dynamic_cast<GroundLayer2*>(child.get())) strips.push_back({"middle", s2, 0.3f});
    if (auto* s3 = dynamic_cast<GroundLayer3*>(child.get())) strips.push_back({"far", s3, 0.15f});
  }
  ASSERT_EQ(strips.size(), 3u);
  const float speed = game->getGameSpeed();
  ASSERT_GT(speed, 0);
  for (int frame = 0; frame < 5; ++frame) {
    std::vector<float> before;
    for (const Strip& s : strips) before.push_back(tileXs(s.strip).front());
    step(1);
    for (std::size_t i = 0; i < strips.size(); ++i) {
      SCOPED_TRACE(strips[i].name);
      EXPECT_FLOAT_EQ(tileXs(strips[i].strip).front(), before[i] - speed * strips[i].ratio);
    }
  }
}

}  // namespace
}  // namespace tumbleroo::test
