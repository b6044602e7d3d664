// Reverses: an action followed by its reverse brings the node back to where it started.
#include <functional>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

// The colour leaves room for the tint row: 100 more on each channel gives (100, 150, 200). A
// channel held at 255 would lose part of what was added, and the reverse could not bring it back.
const Look kStart{Point{10, 20}, 1.5f, 0.5f, 30, 200, Color3B{0, 50, 100}, true};

struct Case {
  const char* name;
  std::function<FiniteTimeAction*()> make;
};
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

class ActionReverseTest : public ActionTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ActionReverseTest, ThereAndBackEndsAtTheStart) {
  kStart.applyTo(*node);
  FiniteTimeAction* there = GetParam().make();
  Ref<FiniteTimeAction> back(there->reverse());  // kept past the frame that drains the pool
  // An action with no reverse gives null, so the test stops here before the next line reads
  // through it.
  ASSERT_TRUE(back);
  EXPECT_FLOAT_EQ(back->getDuration(), there->getDuration());
  // Adding 0.5 rounds to the nearest frame, as a product just under 18 would otherwise be cut to
  // 17.
  const int frames = static_cast<int>(there->getDuration() * 60 + 0.5f);
  node->runAction(there);
  step(frames);
  // Without this check an action that does nothing would pass the test.
  EXPECT_FALSE(nearlyEqual(Look::of(*node), kStart)) << "the action changed nothing";
  node->runAction(back.get());
  step(frames);
  EXPECT_TRUE(nearlyEqual(Look::of(*node), kStart)) << Look::of(*node);
}

// ScaleBy takes (1.5, 0.5) to (3, 1.5), so its way back needs the factors 1/2 and 1/3.
INSTANTIATE_TEST_SUITE_P(
    Actions, ActionReverseTest,
    ::testing::Values(
        Case{"MoveBy",
             [] {
               return MoveBy::create(0.2f, Point{30, -10});
             }},
        Case{"RotateBy", [] { return RotateBy::create(0.3f, 270); }},
        Case{"ScaleBy", [] { return ScaleBy::create(0.2f, 2, 3); }},
        // The main background's veil pulse.
        Case{"TintBy", [] { return TintBy::create(0.5f, 100, 100, 100); }},
        Case{"BezierBy",
             [] {
               return BezierBy::create(0.4f, BezierConfig{Point{50, 80}, Point{-20, 40}, Point{60, 5}});
             }},
        Case{"Sequence",
             [] {
               // The turn goes from 30 to -15, and 0.4 s each way is 24 frames.
               return Sequence::create(
                   {MoveBy::create(0.1f, Point{5, 0}), DelayTime::create(0.1f), RotateBy::create(0.2f, -45)});
             }},
        Case{"Spawn",
             [] {
               return Spawn::create({MoveBy::create(0.3f, Point{0, 9}), ScaleBy::create(0.1f, 2)});
             }}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

using ReverseDetailTest = ActionTest;

// Each way lasts 0.2 s. Going out, the turn is done by frame 6 and holds; coming back, it waits
// from frame 12 to 18 and reaches 0 on frame 24.
TEST_F(ReverseDetailTest, ReversedSpawnDelaysItsShorterPartsSoAllEndTogether) {
  auto* spawn = Spawn::create({MoveBy::create(0.2f, Point{20, 0}), RotateBy::create(0.1f, 90)});
  node->runAction(Sequence::create({spawn, spawn->reverse()}));
  step(12);
  ASSERT_FLOAT_EQ(node->getRotation(), 90);
  step(6);  // half way back: the turn has not started yet
  EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
  EXPECT_FLOAT_EQ(node->getRotation(), 90);
  step(6);
  EXPECT_NEAR(node->getPositionX(), 0, 1e-3);
  EXPECT_NEAR(node->getRotation(), 0, 1e-3);
}

// The reverse turns by -270, so -90 becomes -360, which is kept as it is and not wrapped to 0.
TEST_F(ReverseDetailTest, HeroSwingIsTheReverseOfAQuarterTurnThreeTimes) {
  node->setRotation(-90);
  node->runAction(RotateBy::create(0.3f, 270)->reverse());
  step(18);
  EXPECT_FLOAT_EQ(node->getRotation(), -360);
}

TEST_F(ReverseDetailTest, FadesReverseIntoEachOther) {
  node->setOpacity(0);
  FiniteTimeAction* in = FadeIn::create(0.1f);
  node->runAction(Sequence::create({in, in->reverse()}));
  step(6);
  EXPECT_EQ(node->getOpacity(), 255);
  step(3);
  // Half way back is 127.5, so either whole number beside it passes.
  EXPECT_NEAR(node->getOpacity(), 128, 1);
  step(3);
  EXPECT_EQ(node->getOpacity(), 0);
  EXPECT_NE(dynamic_cast<FadeIn*>(FadeOut::create(1)->reverse()), nullptr);
}

TEST_F(ReverseDetailTest, DelayTimeIsItsOwnReverseAndAbsoluteActionsHaveNone) {
  EXPECT_FLOAT_EQ(DelayTime::create(0.4f)->reverse()->getDuration(), 0.4f);
  EXPECT_EQ(MoveTo::create(1, Point{})->reverse(), nullptr);
  // One part without a reverse leaves the whole sequence without one.
  EXPECT_EQ(Sequence::create({MoveBy::create(1, Point{}), MoveTo::create(1, Point{})})->reverse(), nullptr);
}

}  // namespace
}  // namespace tumbleroo::test
