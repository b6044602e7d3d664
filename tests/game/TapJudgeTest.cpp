// The tap half of the game scene, through real taps on a lane laid out by hand: the five
// grades and their bounds, the points, the combo tiers, which target a tap judges, the tap
// lock under the hit-stop, the stamp strip and the stamp bonus.
#include <ostream>
#include <string>
#include <vector>

#include "engine/graphics/LabelBMFont.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "game/DisplayLayer.h"
#include "game/StampLayer.h"
#include "game/StartScene.h"
#include "tests/game/GamePlayTest.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

float timeScale() {
  return Director::shared()->getScheduler()->getTimeScale();
}

// Counts over the whole recording, so a test clears the recorder before the tap it wants to count.
// Matching the end of the path leaves the folder open.
std::size_t hammerHits(const RecordingSoundEngine& sound) {
  std::size_t hits = 0;
  for (const auto& call : sound.calls()) {
    if (call.op == "playEffect" && call.path.ends_with("hammer_crash.m4a")) ++hits;
  }
  return hits;
}

// A test name for a distance from the timing x, such as "ahead_9_9" or "behind_30".
std::string distanceName(float d) {
  // GoogleTest allows only letters, digits and underscores in a parameter's name, so the sign
  // becomes a word and the decimal point an underscore. Zero would count as ahead.
  std::string name = testing::PrintToString(d < 0 ? -d : d);
  for (char& c : name) {
    if (c == '.') c = '_';
  }
  return (d < 0 ? "behind_" : "ahead_") + name;
}

// A swing sets the arm to -90° and turns it on toward -360°; a test parks it at 0 first.
bool swungSinceParked(const Sprite* arm) {
  return arm->getRotation() <= -90;
}

struct GradeCase {
  float d;  // from the timing x; negative: the target is behind it
  int grade;
  // The rows follow 100 / grade, cut to a whole number: 100, 50, 33, 25, 20.
  unsigned particles;
  // Size and duration shrink by the same divisor, which grows by 0.2 a grade from 1. Grade 4
  // divides by 1.6, giving 12 / 1.6 = 7.5 and 0.4 / 1.6 = 0.25.
  float size;        // start and end size of the debris
  float duration;    // of the debris, seconds
  // Grades 2 to 5 add 0.05 for each grade below the top, so grade 4 adds 0.15. Grade 1 adds 0.02,
  // but takes off 0.03 when the distance is under 2, and the result never drops below 1.0.
  float multiplier;  // after the hit, from 1.0
  // Fits 100 - 2 × |d|, cut to a whole number: 16.6 gives 66.8, shown as 66.
  int percent;
  // Fits 8 × (percent / 4) with the quotient cut to a whole number, so nearby percents can share a
  // score: 75 / 4 gives 18 and 144 points.
  int points;
};

// The grade's effects follow from d alone; a first hit starts from combo 0 and multiplier 1.0.
const GradeCase kGrades[] = {
    {5, 1, 100, 12, 0.4f, 1.02f, 90, 176},
    {9.9f, 1, 100, 12, 0.4f, 1.02f, 80, 160},
    {2, 1, 100, 12, 0.4f, 1.02f, 96, 192},
    {1.9f, 1, 100, 12, 0.4f, 1.0f, 96, 192},   // lowered to 0.97, then clamped back
    {-1.9f, 1, 100, 12, 0.4f, 1.0f, 96, 192},  // the back half judges the same way
    {10, 2, 50, 10, 0.4f / 1.2f, 1.05f, 80, 160},
    {-10, 2, 50, 10, 0.4f / 1.2f, 1.05f, 80, 160},
    {12.5f, 3, 33, 12 / 1.4f, 0.4f / 1.4f, 1.1f, 75, 144},
    {16.6f, 3, 33, 12 / 1.4f, 0.4f / 1.4f, 1.1f, 66, 128},
    {16.7f, 4, 25, 7.5f, 0.25f, 1.15f, 66, 128},
    {25, 5, 20, 12 / 1.8f, 0.4f / 1.8f, 1.2f, 50, 96},
    {-30, 5, 20, 12 / 1.8f, 0.4f / 1.8f, 1.2f, 40, 80},
    {49.9f, 5, 20, 12 / 1.8f, 0.4f / 1.8f, 1.2f, 0, 0},
};

void PrintTo(const GradeCase& c, std::ostream* out) {
  *out << "d " << c.d;
}

class GradeTest : public GamePlayTest, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(GradeTest, DistanceSetsGradeBurstMultiplierComboAndPoints) {
  const GradeCase& c = GetParam();
  clearLane();
  Sprite* target = addTarget(timingX(c.d));
  // Drops what was recorded before, so that the hit counted below belongs to this tap.
  sound->clear();
  tapAt();

  EXPECT_FALSE(target->isVisible()) << "a judged target is hidden";
  EXPECT_EQ(hammerHits(*sound), 1u);
  ParticleSystem* debris = debrisBurst();
  ASSERT_NE(debris, nullptr);
  EXPECT_EQ(debris->getTotalParticles(), c.particles);
  EXPECT_FLOAT_EQ(debris->getStartSize(), c.size);
  EXPECT_FLOAT_EQ(debris->getEndSize(), c.size);
  EXPECT_FLOAT_EQ(debris->getDuration(), c.duration);
  EXPECT_TRUE(debris->isActive()) << "every judged tap re-fires the debris";
  EXPECT_FLOAT_EQ(game->getCurrentGameSpeed(), c.multiplier);
  EXPECT_EQ(newestPercentPopup(), std::to_string(c.percent) + "%");
  EXPECT_EQ(game->getTotalScore(), c.points) << "tier 1 on a first hit";

  // Combo, hit-stop, slowed time and explosion all hang on grade 1 together; any other grade
  // leaves the combo at 0 and time at full pace.
  const bool top = c.grade == 1;
  EXPECT_EQ(game->getCombo(), top ? 1 : 0);
  EXPECT_EQ(game->getIsHitStop(), top);
  EXPECT_FLOAT_EQ(timeScale(), top ? 0.3f : 1.0f);
  EXPECT_EQ(hitBurst()->isActive(), top) << "only a top-grade hit fires the explosion";
  // The base speed is 0.3 in the hit-stop and 6 otherwise, times the new multiplier: d 5 gives 0.3
  // × 1.02 = 0.306, d 25 gives 6 × 1.2 = 7.2.
  EXPECT_FLOAT_EQ(game->getGameSpeed(), (top ? 0.3f : 6.0f) * c.multiplier);
}

INSTANTIATE_TEST_SUITE_P(Bounds, GradeTest, ::testing::ValuesIn(kGrades),
                         [](const auto& param) { return distanceName(param.param.d); });

TEST_F(GamePlayTest, TheBestTimingLowersTheMultiplierAndATopHitOutsideItRaisesIt) {
  // Lifts the multiplier off its floor of 1.0 first, since the clamp there would hide the drop of
  // 0.03 that follows.
  judgeOne(25);
  ASSERT_FLOAT_EQ(game->getCurrentGameSpeed(), 1.2f);
  judgeOne(1.9f);
  EXPECT_FLOAT_EQ(game->getCurrentGameSpeed(), 1.17f);
  judgeOne(9.9f);
  EXPECT_FLOAT_EQ(game->getCurrentGameSpeed(), 1.19f);
}

TEST_F(GamePlayTest, TopHitsInARowClimbTheComboTiersAndAnyOtherGradeResetsThem) {
  struct Tier {
    int lastCombo;  // the tier holds up to this combo
    int tier;
  };
  const Tier tiers[] = {{2, 1}, {9, 2}, {19, 3}, {20, 4}};
  constexpr int kTopPoints = 192;  // d = 1: percent 98
  int combo = 0;
  for (const Tier& t : tiers) {
    while (combo < t.lastCombo) {
      ++combo;
      SCOPED_TRACE("combo " + std::to_string(combo));
      const int before = game->getTotalScore();
      judgeOne(1);
      ASSERT_EQ(game->getCombo(), combo);
      EXPECT_EQ(game->getTotalScore() - before, kTopPoints * t.tier);
      std::vector<std::string> popup = {std::to_string(combo) + "  Combo"};
      // Appended rather than "x" + text: GCC 12 sees a false overlap (-Wrestrict) in the latter.
      if (t.tier > 1) popup.push_back(std::string("x").append(std::to_string(t.tier)));
      EXPECT_EQ(newestComboPopup(), popup);
    }
  }

  const int before = game->getTotalScore();
  judgeOne(11);  // grade 2: percent 78, 152 points
  EXPECT_EQ(game->getCombo(), 0);
  EXPECT_EQ(game->getTotalScore() - before, 152) << "scored with tier 1";
}

TEST_F(GamePlayTest, ATapWithNothingInTheWindowSwingsAndCostsOnlyTheLock) {
  // Gives the misses below a combo and a score that they could wrongly take away.
  judgeOne(1);
  ASSERT_EQ(game->getCombo(), 1);
  const int score = game->getTotalScore();
  // Exactly at the timing x or the window's edges is outside both halves.
  for (const float d : {0.0f, 50.0f, -50.0f, 60.0f, -60.0f}) {
    SCOPED_TRACE(d);
    clearLane();
    Sprite* target = addTarget(timingX(d));
    keepFrameLoopOffTargets();
    // The previous swing may still be turning the arm; unless it is stopped, the parked arm would
    // move without a new tap.
    heroArm()->stopAllActions();
    heroArm()->setRotation(0);
    sound->clear();
    tapAt();
    EXPECT_TRUE(swungSinceParked(heroArm()));
    EXPECT_TRUE(game->getIsTouchLocked());
    EXPECT_TRUE(target->isVisible());
    EXPECT_EQ(hammerHits(*sound), 0u);
    EXPECT_EQ(game->getTotalScore(), score);
    EXPECT_EQ(game->getCombo(), 1);
    // A miss sets the lock as well, so without this wait the next distance's tap would be ignored.
    waitUntilTapsAreTaken();
  }
}

TEST_F(GamePlayTest, ATapJudgesTheOldestVisibleTargetAheadElseTheOldestBehind) {
  struct Placed {
    float d;
    bool hidden;
  };
  struct Case {
    const char* name;
    std::vector<Placed> targets;  // oldest first
    // -1 equals no index in the check below, so that case expects every target to stay as it was
    // placed.
    int judged;                   // index into targets, or -1
    int points;
  };
  // Points tell which target was judged. In the second case the one behind is nearer and would pay
  // 176, but the one ahead wins with 120; with two behind, the older at 30 pays 80 although the
  // younger is nearer.
  const Case cases[] = {
      {"two ahead: the older", {{6, false}, {20, false}}, 0, 176},
      {"ahead before behind", {{-6, false}, {20, false}}, 1, 120},
      {"hidden ahead: the one behind", {{-6, false}, {20, true}}, 0, 176},
      {"two behind: the older", {{-30, false}, {-6, false}}, 0, 80},
      {"only hidden ones", {{-6, true}, {20, true}}, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearLane();
    std::vector<Sprite*> targets;
    for (const Placed& p : c.targets) {
      targets.push_back(addTarget(timingX(p.d)));
      targets.back()->setVisible(!p.hidden);
    }
    const int before = game->getTotalScore();
    tapAt();
    for (std::size_t i = 0; i < targets.size(); ++i) {
      const bool judged = static_cast<int>(i) == c.judged;
      EXPECT_EQ(targets[i]->isVisible(), !c.targets[i].hidden && !judged) << "target " << i;
    }
    EXPECT_EQ(game->getTotalScore() - before, c.points);
    waitUntilTapsAreTaken();
  }
}

// The lock runs on scheduler time, so the same gap in frames can end differently. 33 frames are
// 0.55 s and outlast the lock after a plain hit, but not after a hit-stop. 48 frames are 0.8 s,
// which at scale 0.3 throughout would be only 0.24 s, so the hit-stop has to end within the gap
// for the second tap to count.
struct LockCase {
  float firstD;   // the first tap's target; 5 is a top-grade hit with its hit-stop
  int gapFrames;  // from the first tap to the second
  bool secondTaken;
};

void PrintTo(const LockCase& c, std::ostream* out) {
  *out << "d " << c.firstD << ", " << c.gapFrames << " frames";
}

class TapLockTest : public GamePlayTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(TapLockTest, ASecondTapInsideHalfASecondOfSchedulerTimeIsIgnoredWithoutASwing) {
  const LockCase& c = GetParam();
  clearLane();
  addTarget(timingX(c.firstD));
  tapAt();
  step(c.gapFrames - 1);

  // Removes the first tap's target, so only the fresh one at 30 can show whether the second tap
  // was judged.
  clearLane();
  Sprite* second = addTarget(timingX(30));
  heroArm()->stopAllActions();
  heroArm()->setRotation(0);
  tapAt();
  EXPECT_EQ(swungSinceParked(heroArm()), c.secondTaken);
  EXPECT_EQ(!second->isVisible(), c.secondTaken);
}

INSTANTIATE_TEST_SUITE_P(Gaps, TapLockTest,
                         ::testing::Values(LockCase{30, 18, false},                         // 0.3 s
                                           LockCase{5, 18, false}, LockCase{30, 33, true},  // 0.55 s
                                           // The hit-stop's 0.3 time scale stretches the lock.
                                           LockCase{5, 33, false}, LockCase{5, 48, true}),
                         [](const auto& param) {
                           return distanceName(param.param.firstD) + "_then_" +
                                  std::to_string(param.param.gapFrames) + "_frames";
                         });

TEST_F(GamePlayTest, DuringTheStampModeTheLeftStripBelongsToTheStampLayer) {
  struct Case {
    bool stampMode;
    float x;
    bool handled;
  };
  // The strip ends just short of x 100 and exists only in stamp mode. A tap inside it must leave
  // the target, the arm and the tap lock untouched.
  const Case cases[] = {{true, 99, false}, {true, 100, true}, {false, 99, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stamp mode " << c.stampMode << ", x " << c.x);
    game->setIsStampMode(c.stampMode);
    clearLane();
    Sprite* target = addTarget(timingX(30));
    heroArm()->stopAllActions();
    heroArm()->setRotation(0);
    tapAt({c.x, 160});
    EXPECT_EQ(!target->isVisible(), c.handled);
    EXPECT_EQ(game->getIsTouchLocked(), c.handled);
    EXPECT_EQ(swungSinceParked(heroArm()), c.handled);
    waitUntilTapsAreTaken();
  }
}

TEST_F(GamePlayTest, StampTagsTenToFourteenOpenTheBonusModeOnlyWhenNoneIsOpen) {
  struct Case {
    int tag;
    bool alreadyOpen;
    bool opens;
  };
  const Case cases[] = {{10, false, true},  {14, false, true}, {9, false, false},
                        {15, false, false}, {0, false, false}, {10, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tag " << c.tag << ", already open " << c.alreadyOpen);
    game->setIsStampMode(c.alreadyOpen);
    clearLane();
    addTarget(timingX(30), c.tag);
    const int before = game->getTotalScore();
    tapAt();
    EXPECT_EQ(stampLayer() != nullptr, c.opens);
    EXPECT_EQ(game->getIsStampMode(), c.opens || c.alreadyOpen);
    EXPECT_EQ(game->getTotalScore() - before, 80) << "graded whatever the tag";
    if (StampLayer* stamp = stampLayer()) {
      stamp->removeFromParentAndCleanup(true);
    }
    game->setIsStampMode(false);
    waitUntilTapsAreTaken();
  }
}

struct BonusCase {
  std::vector<float> hits;  // distances of the hits that set the multiplier
  float multiplier;
  int added;
};

void PrintTo(const BonusCase& c, std::ostream* out) {
  *out << "multiplier " << c.multiplier;
}

class BonusTest : public GamePlayTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusTest, ABonusIsTheTruncatedProductOfThePointsAndTheMultiplier) {
  const BonusCase& c = GetParam();
  // Starting from 1.0, hits at 25, 25 and 12.5 add 0.2, 0.2 and 0.1 for 1.5; hits at 16.7, 12.5
  // and 5 add 0.15, 0.1 and 0.02 for 1.27.
  for (const float d : c.hits) judgeOne(d);
  ASSERT_FLOAT_EQ(game->getCurrentGameSpeed(), c.multiplier);
  const int before = game->getTotalScore();
  // 120 × 1.27 is 152.4, and the fraction is dropped, leaving 152. The label must show the new
  // total, while the popup shows the multiplied amount rather than the 120 passed in.
  game->setAddScore(120);
  EXPECT_EQ(game->getTotalScore() - before, c.added);
  EXPECT_EQ(game->getHud()->getScoreLabel()->getString(), "Score : " + std::to_string(game->getTotalScore()));
  EXPECT_EQ(newestPointsPopup(), std::to_string(c.added));
}

INSTANTIATE_TEST_SUITE_P(Multipliers, BonusTest,
                         ::testing::Values(BonusCase{{25, 25, 12.5f}, 1.5f, 180},
                                           BonusCase{{16.7f, 12.5f, 5}, 1.27f, 152}),
                         [](const auto& param) { return "gives_" + std::to_string(param.param.added); });

}  // namespace
}  // namespace tumbleroo::test
