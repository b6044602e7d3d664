// The stamp bonus mode, opened by judging a stamp target with a real tap: the launch, the
// flights, collecting in the left strip, the bonus, and closing exactly once.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/LabelBMFont.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/TextureCache.h"
#include "game/DisplayLayer.h"
#include "game/MakeNodeLayer.h"
#include "game/StampLayer.h"
#include "game/StartScene.h"
#include "tests/game/GameSceneTest.h"
#include "tests/support/DrawnAlphas.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

// A seed of the game's generator whose next draw launches `count` items.
long seedForCount(long count) {
  for (long seed = 1;; ++seed) {
    srand48(seed);
    if (lrand48() % 3 + 1 == count) return seed;
  }
}

class StampLayerTest : public GameSceneTest {
 protected:
  // Judges a stamp target d points ahead (grade 5 at 30: no hit-stop) with the generator set to
  // launch `count` items; the tap's frame has run when this returns.
  StampLayer* openStamp(long count, float d = 30) {
    placeTarget(d, MakeNodeLayer::kStampTag);
    seed = seedForCount(count);
    srand48(seed);
    host.tap({300, 160});
    step(1);
    return stampLayer();
  }

  static std::vector<Ref<Node>> items(StampLayer* stamp) { return stamp->getZoneSprite()->getChildren(); }
  static bool isFlying(StampLayer* stamp, const Node* item) {
    for (const Ref<Node>& child : items(stamp)) {
      if (child.get() == item) return true;
    }
    return false;
  }

  // Steps until the condition holds; the frames it took, or -1 after `limit` frames.
  int stepUntil(const std::function<bool()>& done, int limit = 600) {
    for (int frames = 0; frames <= limit; ++frames) {
      if (done()) return frames;
      step(1);
    }
    return -1;
  }

  void tapAt(Point p) {
    host.tap(p);
    step(1);
  }

  // Waits until the item is inside the strip at x below `x`, then taps on it.
  void collect(StampLayer* stamp, Node* item, float x = 90) {
    ASSERT_GE(stepUntil([&] { return item->getPositionX() < x; }), 0);
    ASSERT_TRUE(isFlying(stamp, item));
    tapAt(item->getPosition());
  }

  std::string newestHudPopup() const {
    DisplayLayer* hud = game->getHud();
    const Node* last = hud->getChildren().back().get();
    return static_cast<const LabelBMFont*>(last)->getString();
  }

  long seed = 0;
};

TEST_F(StampLayerTest, LaunchesOneToThreeItemsThatFlyLongerTheLaterTheyLeave) {
  for (long count : {1L, 2L, 3L}) {
    SCOPED_TRACE(count);
    startGame();
    StampLayer* stamp = openStamp(count);
    ASSERT_NE(stamp, nullptr);
    EXPECT_TRUE(game->getIsStampMode());
    EXPECT_EQ(stamp->getZOrder(), 1073741823);
    ASSERT_EQ(items(stamp).size(), static_cast<std::size_t>(count));
    for (const Ref<Node>& item : items(stamp)) {
      // One frame into a flight from the timing point, still small.
      EXPECT_NEAR(item->getPositionX(), 144, 5);
      EXPECT_NEAR(item->getPositionY(), 40, 5);
      EXPECT_LT(item->getScale(), 0.25f);
    }
    ASSERT_FALSE(observer.launches.empty());
    const std::vector<float>& durations = observer.launches.back();
    ASSERT_EQ(durations.size(), static_cast<std::size_t>(count));
    // At multiplier 1.0: 2.5, 3.0 and 3.5 s.
    for (std::size_t i = 0; i < durations.size(); ++i)
      EXPECT_FLOAT_EQ(durations[i], 2.5f + 0.5f * static_cast<float>(i));
  }
}

TEST_F(StampLayerTest, EachItemLandsOffTheLeftEdgeAtAHeightDrawnAfterTheCount) {
  StampLayer* stamp = openStamp(3);
  ASSERT_NE(stamp, nullptr);
  // The generator's draws for this launch: the count, then one height per item.
  srand48(seed);
  lrand48();
  std::vector<float> heights;
  for (int i = 0; i < 3; ++i) heights.push_back(static_cast<float>(lrand48() % 260));

  const std::vector<Ref<Node>> launched = items(stamp);
  const std::vector<float> durations = observer.launches.back();
  int elapsed = 1;  // the tap's frame moved them once
  for (std::size_t i = 0; i < launched.size(); ++i) {
    SCOPED_TRACE(i);
    const int lands = framesFor(durations[i]);
    step(lands - 1 - elapsed);
    elapsed = lands - 1;
    ASSERT_TRUE(isFlying(stamp, launched[i].get()));
    // One frame before the end of the curve.
    EXPECT_NEAR(launched[i]->getPositionX(), -60, 8);
    EXPECT_NEAR(launched[i]->getPositionY(), heights[i], 8);
    EXPECT_NEAR(launched[i]->getScale(), 1, 1e-6);
    step(1);
    ++elapsed;
    EXPECT_FALSE(isFlying(stamp, launched[i].get())) << "an item removes itself when it lands";
  }
}

TEST_F(StampLayerTest, FlightsShortenWithTheMultiplier) {
  struct Case {
    const char* name;
    std::vector<float> hitsBefore;  // distances of plain hits that raise the multiplier first
    float firstFlight;              // seconds
  };
  const std::vector<Case> cases = {
      {"multiplier 1.0", {}, 2.5f},
      // Five poor hits add 0.2 each.
      {"multiplier 2.0", {30, 30, 30, 30, 30}, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startGame();
    for (float d : c.hitsBefore) judgeTarget(d, MakeNodeLayer::kPlainTag);
    const float multiplier = game->getCurrentGameSpeed();
    StampLayer* stamp = openStamp(3);
    ASSERT_NE(stamp, nullptr);
    const std::vector<float>& durations = observer.launches.back();
    ASSERT_EQ(durations.size(), 3u);
    EXPECT_NEAR(durations[0], c.firstFlight, 1e-5);
    for (std::size_t i = 0; i < durations.size(); ++i) {
      EXPECT_FLOAT_EQ(durations[i], 2 / multiplier + 0.5f * static_cast<float>(i + 1));
    }
    const Ref<Node> first = items(stamp).front();
    step(framesFor(c.firstFlight) - 2);
    EXPECT_TRUE(isFlying(stamp, first.get()));
    step(1);
    EXPECT_FALSE(isFlying(stamp, first.get()));
  }
}

TEST_F(StampLayerTest, OnlyATapInsideTheStripAndWithinReachCollects) {
  struct Case {
    const char* name;
    float itemBelowX;  // tap in the first frame in which the item is left of this x
    // Where to tap, from the item's position; `atStripEdge` taps at x = 100 instead.
    Point offset;
    bool atStripEdge;
    bool collects;
  };
  const std::vector<Case> cases = {
      {"on the item", 90, {0, 0}, false, true},
      {"just inside the reach, lower right", 60, {34.9f, -34.9f}, false, true},
      {"just inside the reach, upper left", 90, {-34.9f, 34.9f}, false, true},
      {"just out of reach sideways", 60, {35.1f, 0}, false, false},
      {"just out of reach above", 90, {0, 35.1f}, false, false},
      {"at x 100, within reach", 99, {}, true, false},
      {"on the item while it is right of the strip", 130, {0, 0}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startGame();
    StampLayer* stamp = openStamp(1);
    ASSERT_NE(stamp, nullptr);
    const Ref<Node> item = items(stamp).front();
    // Items first rise to the right, then come back; wait until this one is on its way left.
    step(framesFor(0.6));
    ASSERT_GE(stepUntil([&] { return item->getPositionX() < c.itemBelowX; }), 0);
    ASSERT_TRUE(isFlying(stamp, item.get()));
    const Point tap = c.atStripEdge ? Point{100, item->getPositionY()} : item->getPosition() + c.offset;
    const int scoreBefore = game->getTotalScore();
    tapAt(tap);
    EXPECT_EQ(!isFlying(stamp, item.get()), c.collects);
    EXPECT_EQ(game->getTotalScore() > scoreBefore, c.collects);
    // The game scene leaves strip taps to the stamp layer and takes the others.
    EXPECT_EQ(game->getIsTouchLocked(), tap.x >= 100);
  }
}

TEST_F(StampLayerTest, EachCollectedItemAddsTheTruncatedBonusAndShowsIt) {
  struct Case {
    const char* name;
    std::vector<float> hitsBefore;
    int bonus;  // 120 × the multiplier after the stamp target's own hit (+0.2), truncated
  };
  const std::vector<Case> cases = {
      {"1.2", {}, 144},
      // +0.02 (top grade, not the best), +0.05, then the stamp's +0.2: 1.27 gives 152.4.
      {"1.27", {5, 11}, 152},
      {"1.6", {30, 30}, 192},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startGame();
    for (float d : c.hitsBefore) judgeTarget(d, MakeNodeLayer::kPlainTag);
    StampLayer* stamp = openStamp(2);
    ASSERT_NE(stamp, nullptr);
    for (const Ref<Node>& item : items(stamp)) {
      const int before = game->getTotalScore();
      collect(stamp, item.get());
      EXPECT_EQ(game->getTotalScore() - before, c.bonus);
      ASSERT_FALSE(observer.bonuses.empty());
      EXPECT_EQ(observer.bonuses.back(), c.bonus);
      EXPECT_EQ(newestHudPopup(), std::to_string(c.bonus));
      EXPECT_EQ(game->getHud()->getScoreLabel()->getString(),
                "Score : " + std::to_string(game->getTotalScore()));
    }
  }
}

TEST_F(StampLayerTest, OneTapCollectsEveryItemUnderItAndTheStonesBurstBelowTheLastOne) {
  StampLayer* stamp = openStamp(3);
  ASSERT_NE(stamp, nullptr);
  const std::vector<Ref<Node>> launched = items(stamp);
  ASSERT_EQ(launched.size(), 3u);
  ParticleSystem* stones = nullptr;
  for (const Ref<Node>& child : stamp->getChildren()) {
    if (auto* burst = dynamic_cast<ParticleSystem*>(child.get())) stones = burst;
  }
  ASSERT_NE(stones, nullptr);
  EXPECT_FALSE(stones->isActive());
  // Two items caught together in the strip, the third higher up: their flights are held there.
  const Point places[] = {{60, 150}, {80, 170}, {60, 260}};
  for (std::size_t i = 0; i < launched.size(); ++i) {
    launched[i]->stopAllActions();
    launched[i]->setPosition(places[i]);
  }
  step(framesFor(0.5));  // the strip has faded in
  const int bonus = static_cast<int>(120 * game->getCurrentGameSpeed());
  const int before = game->getTotalScore();

  tapAt({70, 160});  // within 35 points of both, on both axes
  EXPECT_FALSE(isFlying(stamp, launched[0].get()));
  EXPECT_FALSE(isFlying(stamp, launched[1].get()));
  EXPECT_TRUE(isFlying(stamp, launched[2].get()));
  EXPECT_EQ(game->getTotalScore() - before, 2 * bonus);
  EXPECT_TRUE(stones->isActive());
  EXPECT_EQ(stones->getPosition(), (Point{80, 150})) << "20 points below the last item collected";
  EXPECT_EQ(stamp->getZoneSprite()->getOpacity(), 255) << "one item left: the mode goes on";

  tapAt({60, 260});
  EXPECT_FALSE(isFlying(stamp, launched[2].get()));
  EXPECT_EQ(game->getTotalScore() - before, 3 * bonus);
  EXPECT_EQ(stones->getPosition(), (Point{60, 240}));
  step(1);
  EXPECT_LT(stamp->getZoneSprite()->getOpacity(), 255) << "the last one closes it";
}

TEST_F(StampLayerTest, CollectingEveryItemClosesTheModeAtOnce) {
  for (long count : {1L, 2L, 3L}) {
    SCOPED_TRACE(count);
    startGame();
    StampLayer* stamp = openStamp(count);
    ASSERT_NE(stamp, nullptr);
    const float longest = observer.launches.back().back();
    Sprite* zone = stamp->getZoneSprite();
    int frames = 1;
    for (const Ref<Node>& item : items(stamp)) {
      frames += stepUntil([&] { return item->getPositionX() < 90; });
      tapAt(item->getPosition());
      ++frames;
    }
    EXPECT_EQ(zone->getChildrenCount(), 0u);
    // The strip fades out over half a second, then the layer goes.
    const std::uint8_t closing = zone->getOpacity();
    step(1);
    EXPECT_LT(zone->getOpacity(), closing);
    step(framesFor(0.5) - 3);
    EXPECT_TRUE(game->getIsStampMode());
    EXPECT_EQ(stampLayer(), stamp);
    step(1);
    EXPECT_FALSE(game->getIsStampMode());
    EXPECT_EQ(stampLayer(), nullptr);
    EXPECT_LT(frames + framesFor(0.5), framesFor(longest + 0.75)) << "long before the timer";
  }
}

TEST_F(StampLayerTest, ClosesOnceWhenTheLastItemIsCollectedJustBeforeTheTimer) {
  StampLayer* stamp = openStamp(1);
  ASSERT_NE(stamp, nullptr);
  Node* item = items(stamp).front().get();
  Sprite* zone = stamp->getZoneSprite();
  // Late in the flight: the timer (2.75 s) would fire within the half second of closing.
  const int frames = 1 + stepUntil([&] { return item->getPositionX() < 5; });
  ASSERT_GT(frames, framesFor(2.25));
  tapAt(item->getPosition());
  ASSERT_FALSE(isFlying(stamp, item));
  std::uint8_t opacity = zone->getOpacity();
  // The collecting frame counts as the first of the half second.
  for (int f = 1; f < framesFor(0.5) - 1; ++f) {
    step(1);
    ASSERT_EQ(stampLayer(), stamp) << "frame " << f;
    EXPECT_LE(zone->getOpacity(), opacity) << "the fade never restarts";
    opacity = zone->getOpacity();
  }
  step(1);
  EXPECT_EQ(stampLayer(), nullptr);
  EXPECT_FALSE(game->getIsStampMode());
}

TEST_F(StampLayerTest, WithoutCollectionsTheModeLastsTheLongestFlightAndThreeQuartersOfASecond) {
  struct Case {
    long count;
    double seconds;
  };
  for (const Case& c : {Case{1, 3.25}, Case{2, 3.75}, Case{3, 4.25}}) {
    SCOPED_TRACE(c.count);
    startGame();
    StampLayer* stamp = openStamp(c.count);
    ASSERT_NE(stamp, nullptr);
    Sprite* zone = stamp->getZoneSprite();
    step(framesFor(0.5));
    EXPECT_EQ(zone->getOpacity(), 255) << "faded in";
    step(framesFor(c.seconds - 0.5) - 2);
    ASSERT_EQ(stampLayer(), stamp);
    EXPECT_LT(zone->getOpacity(), 255) << "fading out";
    step(1);
    EXPECT_EQ(stampLayer(), nullptr);
    EXPECT_FALSE(game->getIsStampMode());
  }
}

TEST_F(StampLayerTest, TheItemsOnTheStripFadeInWithIt) {
  StampLayer* stamp = openStamp(3);
  ASSERT_NE(stamp, nullptr);
  const Texture* strip = TextureCache::shared()->addImage("stamp_zone.png");
  const std::vector<const Texture*> itemParts = {TextureCache::shared()->addImage("stamp_item_bg.png"),
                                                 TextureCache::shared()->addImage("stamp_item_x2.png")};
  // The tap's frame is the first of the strip's half-second fade-in; then halfway and done.
  for (const int frames : {0, framesFor(0.25), framesFor(0.25)}) {
    SCOPED_TRACE(frames);
    step(frames);
    const std::vector<int> stripDrawn = alphasDrawnWith(strip);
    ASSERT_EQ(stripDrawn.size(), 1u);
    // One quad of each part per item, each as transparent as the strip.
    for (const Texture* part : itemParts)
      EXPECT_EQ(alphasDrawnWith(part), std::vector<int>(3, stripDrawn.front()));
  }
  EXPECT_EQ(alphasDrawnWith(strip), std::vector<int>{255});
}

TEST_F(StampLayerTest, AStripTapThatMissesDoesNothingAtAll) {
  StampLayer* stamp = openStamp(2);
  ASSERT_NE(stamp, nullptr);
  step(framesFor(0.5));
  const int score = game->getTotalScore();
  const std::size_t flying = items(stamp).size();
  const std::size_t hudChildren = game->getHud()->getChildrenCount();
  tapAt({50, 300});
  EXPECT_EQ(game->getTotalScore(), score);
  EXPECT_EQ(items(stamp).size(), flying);
  EXPECT_FALSE(game->getIsTouchLocked());
  EXPECT_LE(game->getHud()->getChildrenCount(), hudChildren);
}

}  // namespace
}  // namespace tumbleroo::test
