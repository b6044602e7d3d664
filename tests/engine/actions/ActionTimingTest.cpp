// Timing across many frames: left-over time flowing through chains, repeats, the speed
// wrapper, the scheduler's time scale, easing curves, and actions that step by their own step.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "tests/engine/actions/ActionTestSupport.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

using ActionTimingTest = ActionTest;

// An interval action that moves on by a step of its own rather than by update(t), as composites
// do: it adds up the time it is given and ends once that reaches its duration.
class OwnStepAction : public IntervalAction {
 public:
  static OwnStepAction* create(float duration, double& given) {
    return finishCreate(new OwnStepAction(duration, given), true);
  }
  void update(float t) override { ADD_FAILURE() << "stepped through update(" << t << ")"; }
  OwnStepAction* clone() const override { return create(duration_, given_); }

 protected:
  double step(double dt) override {
    given_ += dt;
    elapsed_ += dt;
    if (elapsed_ + kTimeEpsilon < duration_) return -1;
    done_ = true;
    return std::max(0.0, elapsed_ - duration_);
  }

 private:
  OwnStepAction(float duration, double& given) : IntervalAction(duration), given_(given) {}
  double& given_;
};

// Wherever it runs, the manager and every composite step it by its own step, and the time it
// leaves over flows on: 0.1 s of its own is six frames.
TEST_F(ActionTimingTest, AnActionThatStepsByItsOwnStepIsSteppedSoEverywhere) {
  struct Case {
    const char* where;
    FiniteTimeAction* (*wrap)(FiniteTimeAction*);
    int frames;
    double given;  // seconds its steps were given
  };
  const Case cases[] = {
      {"alone", [](FiniteTimeAction* a) { return a; }, 6, 0.1},
      {"after a delay in a sequence",
       [](FiniteTimeAction* a) -> FiniteTimeAction* {
         return Sequence::create({DelayTime::create(0.05f), a});
       },
       9, 0.1},
      {"in a spawn with a longer delay",
       [](FiniteTimeAction* a) -> FiniteTimeAction* {
         return Spawn::create({a, DelayTime::create(0.2f)});
       },
       12, 0.1},
      {"repeated three times", [](FiniteTimeAction* a) -> FiniteTimeAction* { return Repeat::create(a, 3); },
       18, 0.3},
      {"at twice the pace",
       [](FiniteTimeAction* a) -> FiniteTimeAction* {
         return Speed::create(static_cast<IntervalAction*>(a), 2);
       },
       3, 0.1},
  };
  for (const Case& c : cases) {
    double given = 0;
    EXPECT_EQ(framesToFinish(c.wrap(OwnStepAction::create(0.1f, given))), c.frames) << c.where;
    EXPECT_NEAR(given, c.given, 1e-6) << c.where;
  }
}

TEST_F(ActionTimingTest, LongSequenceOfShortStepsEndsExactlyOnTime) {
  // 240 steps of 1.5 frames each: 6 s, so frame 360. Steps that rounded up to whole frames
  // would take 480.
  std::vector<FiniteTimeAction*> steps;
  for (int i = 0; i < 240; ++i) steps.push_back(MoveBy::create(0.025f, Point{1, 0}));
  EXPECT_EQ(framesToFinish(Sequence::create(steps)), 360);
  EXPECT_FLOAT_EQ(node->getPositionX(), 240);
}

TEST_F(ActionTimingTest, SequenceHandsLeftOverTimeToTheNextStepWithinTheFrame) {
  // 0.025 s steps: the first ends mid-frame 2, so the second has already moved half way.
  node->runAction(
      Sequence::create({MoveBy::create(0.025f, Point{10, 0}), MoveBy::create(0.025f, Point{0, 10})}));
  step(2);
  EXPECT_FLOAT_EQ(node->getPositionX(), 10);
  EXPECT_NEAR(node->getPositionY(), 10.0f / 3, 1e-3);
}

TEST_F(ActionTimingTest, RepeatForeverKeepsTheLeftOverOfEveryRound) {
  // A round of 0.09 s is 5.4 frames: round n ends on frame ceil(5.4 n), so 20 rounds take 108.
  int rounds = 0;
  node->runAction(RepeatForever::create(
      Sequence::create({DelayTime::create(0.09f), CallFunc::create([&] { ++rounds; })})));
  step(107);
  EXPECT_EQ(rounds, 19);
  step(1);
  EXPECT_EQ(rounds, 20);
  step(540);
  EXPECT_EQ(rounds, 120);
}

TEST_F(ActionTimingTest, RepeatForeverOfNoLengthRunsOncePerFrame) {
  int calls = 0;
  node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
  step(3);
  EXPECT_EQ(calls, 3);
}

TEST_F(ActionTimingTest, SpeedZeroFreezesAndTwoDoubles) {
  auto* loop = Speed::create(RepeatForever::create(Sequence::create(
                                 {MoveBy::create(0.5f, Point{0, -7}), MoveBy::create(0.5f, Point{0, 7})})),
                             1);
  node->setPosition(0, 100);
  node->runAction(loop);
  step(15);
  EXPECT_FLOAT_EQ(node->getPositionY(), 96.5f);

  loop->setSpeed(0);
  step(120);
  EXPECT_FLOAT_EQ(node->getPositionY(), 96.5f);

  // At twice the pace a frame is 1/30 s of the loop: the remaining 0.25 s down and 0.5 s up
  // take 22.5 frames, and the half frame left over starts the next round.
  loop->setSpeed(2);
  const float stepRise = 7 * (1.0f / 60) / 0.5f;  // one sixtieth of a second of climbing
  step(8);
  EXPECT_NEAR(node->getPositionY(), 93 + stepRise, 1e-3);
  step(15);
  EXPECT_NEAR(node->getPositionY(), 100 - stepRise, 1e-3);
}

TEST_F(ActionTimingTest, SpeedTurnsItsLeftOverTimeBackIntoSchedulerTime) {
  // Ten steps of 0.05 s at twice the pace last 0.25 s, so frame 15.
  std::vector<FiniteTimeAction*> steps;
  for (int i = 0; i < 10; ++i) steps.push_back(Speed::create(DelayTime::create(0.05f), 2));
  EXPECT_EQ(framesToFinish(Sequence::create(steps)), 15);
}

TEST_F(ActionTimingTest, NegativeSpeedIsLoggedAndTakenAsZero) {
  LogCapture log;
  auto* speed = Speed::create(MoveBy::create(1, Point{60, 0}), -3);
  EXPECT_EQ(speed->getSpeed(), 0);
  EXPECT_TRUE(log.contains("Speed: bad factor")) << log.dump();
  node->runAction(speed);
  step(10);
  EXPECT_EQ(node->getPositionX(), 0);
}

TEST_F(ActionTimingTest, SchedulerTimeScaleSlowsActions) {
  Director::shared()->getScheduler()->setTimeScale(0.5f);
  EXPECT_EQ(framesToFinish(MoveBy::create(0.5f, Point{30, 0})), 60);
  EXPECT_FLOAT_EQ(node->getPositionX(), 30);
}

TEST_F(ActionTimingTest, RotateToGoesTheStraightWayWithoutWrapping) {
  node->runAction(RotateTo::create(1, 720));
  step(30);
  EXPECT_NEAR(node->getRotation(), 360, 1e-3);  // one full turn at half time, so two in all
  step(30);
  EXPECT_FLOAT_EQ(node->getRotation(), 720);

  // The head piece's swing: out to -30 and back to 0, turning back the way it came.
  node->setRotation(0);
  std::vector<float> angles;
  node->runAction(Sequence::create({RotateTo::create(0.4f, -30), RotateTo::create(1.2f, 0)}));
  for (int frame = 0; frame < 96; ++frame) {
    step(1);
    angles.push_back(node->getRotation());
  }
  EXPECT_FLOAT_EQ(angles[23], -30);
  EXPECT_NEAR(angles[59], -15, 1e-3);
  EXPECT_FLOAT_EQ(angles.back(), 0);
  for (float angle : angles) EXPECT_TRUE(angle <= 0 && angle >= -30) << angle;
}

TEST_F(ActionTimingTest, ZeroDurationActionAtTheHeadOfASequenceTakesNoFrame) {
  // The race bar's name label: a delay of 0 s, then a 0.2 s growth that ends on frame 12.
  node->setScale(0);
  EXPECT_EQ(framesToFinish(Sequence::create({DelayTime::create(0), ScaleTo::create(0.2f, 1.2f)})), 12);
  EXPECT_FLOAT_EQ(node->getScale(), 1.2f);
}

TEST(Easing, CurvesMeetTheirEndsAndBendAsTheRateSays) {
  struct Row {
    float t, rate, in, out;
  };
  const Row rows[] = {
      {0, 1.8f, 0, 0},
      {1, 1.8f, 1, 1},
      {0.5f, 1, 0.5f, 0.5f},
      {0.5f, 2, 0.25f, 0.70710677f},
      {0.25f, 1.8f, std::pow(0.25f, 1.8f), std::pow(0.25f, 1 / 1.8f)},
      {0.5f, 3, 0.125f, 0.7937005f},
  };
  for (const Row& row : rows) {
    EXPECT_NEAR(easing::in(row.t, row.rate), row.in, 1e-6) << row.t << " rate " << row.rate;
    EXPECT_NEAR(easing::out(row.t, row.rate), row.out, 1e-6) << row.t << " rate " << row.rate;
  }
}

TEST_F(ActionTimingTest, EaseOutBendsTheIntroZoom) {
  // The game's intro: scale 5 down to 0.6 over 0.8 s, eased out with rate 1.8.
  node->setScale(5);
  node->runAction(EaseOut::create(ScaleTo::create(0.8f, 0.6f), 1.8f));
  for (int frame = 1; frame <= 48; ++frame) {
    step(1);
    const float t = std::fmin(1.0f, frame / 48.0f);
    EXPECT_NEAR(node->getScale(), 5 + (0.6f - 5) * std::pow(t, 1 / 1.8f), 1e-3) << "frame " << frame;
  }
}

TEST_F(ActionTimingTest, BadRatesAndDurationsAreLoggedAndReplaced) {
  LogCapture log;
  auto* ease = EaseOut::create(MoveBy::create(-1, Point{5, 0}), 0);
  EXPECT_EQ(ease->getDuration(), 0);
  EXPECT_TRUE(log.contains("bad duration")) << log.dump();
  EXPECT_TRUE(log.contains("bad rate")) << log.dump();
  EXPECT_EQ(framesToFinish(ease), 1);
  EXPECT_FLOAT_EQ(node->getPositionX(), 5);
  EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
}

}  // namespace
}  // namespace tumbleroo::test
