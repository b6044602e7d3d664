// Every action, run through the director's 1/60 s frames: where it leaves the node and on
// which frame it ends.
#include <functional>

#include "engine/actions/Actions.h"
#include "tests/engine/actions/ActionTestSupport.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

// Position and scale are neither 0 nor 1, so adding or multiplying gives a different end from
// setting: MoveBy of (5, -5) ends at (15, 15), ScaleBy of 2 at 3. The By rows below work out their
// ends from these values and must change with them.
const Look kStart{Point{10, 20}, 1.5f, 1.5f, 30, 200, Color3B{100, 150, 200}, true};

// Copies kStart and changes the copy, so a field the change leaves alone must still have its start
// value: a MoveTo that also touched the opacity would fail its row.
Look with(std::function<void(Look&)> change) {
  Look look = kStart;
  change(look);
  return look;
}

// The rows are built before the first SetUp runs, so a row holds a function and the action is made
// only inside the test body.
struct Case {
  const char* name;
  std::function<FiniteTimeAction*()> make;
  // Seconds times 60, and at least 1: 0.25 s is 15, and an action of no length run alone still
  // needs one frame.
  int frames;  // the frame on which the action ends
  Look end;
};
// GoogleTest finds this through the argument's namespace; without it a failing row would be shown
// as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

// ActionTest already brings in GoogleTest's Test, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class ActionEndStateTest : public ActionTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ActionEndStateTest, EndsOnItsFrameWithItsEndState) {
  const Case& c = GetParam();
  kStart.applyTo(*node);
  // Keeps the action alive after the manager has dropped it, as isDone is still asked then.
  Ref<FiniteTimeAction> action(c.make());
  node->runAction(action.get());

  // A row of one frame steps 0 frames here, so its check falls before the action has had a step.
  step(c.frames - 1);
  EXPECT_FALSE(action->isDone()) << "ended before frame " << c.frames;
  step(1);
  EXPECT_TRUE(action->isDone()) << "still running on frame " << c.frames;
  EXPECT_TRUE(nearlyEqual(Look::of(*node), c.end)) << Look::of(*node) << " instead of " << c.end;
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// The third point is where the curve ends: BezierTo stops at (140, 170) itself, BezierBy at the
// start plus it, (150, 190).
const BezierConfig kCurve{Point{300, 80}, Point{200, 106}, Point{140, 170}};

// TintBy adds 100, 200 and -250 to (100, 150, 200), and the sums 350 and -50 are held to 255 and
// 0. Speed halves 1 s to 30 frames. The Spawn's move stops after 6 of 18 frames and stays put
// while the turn goes on to 120. The last function makes the test names, so a new row's name must
// be unique and a valid part of an identifier.
INSTANTIATE_TEST_SUITE_P(
    Actions, ActionEndStateTest,
    ::testing::Values(
        Case{"MoveTo", [] { return MoveTo::create(0.5f, Point{100, 50}); }, 30,
             with([](Look& l) { l.position = Point{100, 50}; })},
        Case{"MoveBy", [] { return MoveBy::create(0.25f, Point{5, -5}); }, 15,
             with([](Look& l) { l.position = Point{15, 15}; })},
        Case{"ScaleTo", [] { return ScaleTo::create(0.3f, 2, 3); }, 18,
             with([](Look& l) { l.scaleX = 2, l.scaleY = 3; })},
        Case{"ScaleToZero", [] { return ScaleTo::create(0.1f, 0); }, 6,
             with([](Look& l) { l.scaleX = 0, l.scaleY = 0; })},
        Case{"ScaleBy", [] { return ScaleBy::create(0.4f, 2, 0.5f); }, 24,
             with([](Look& l) { l.scaleX = 3, l.scaleY = 0.75f; })},
        Case{"RotateTo", [] { return RotateTo::create(1, 720); }, 60, with([](Look& l) { l.rotation = 720; })},
        Case{"RotateToNegative", [] { return RotateTo::create(0.4f, -30); }, 24,
             with([](Look& l) { l.rotation = -30; })},
        Case{"RotateBy", [] { return RotateBy::create(0.3f, -270); }, 18, with([](Look& l) { l.rotation = -240; })},
        Case{"FadeInStartsFromTransparent", [] { return FadeIn::create(0.2f); }, 12,
             with([](Look& l) { l.opacity = 255; })},
        Case{"FadeOut", [] { return FadeOut::create(0.2f); }, 12, with([](Look& l) { l.opacity = 0; })},
        Case{"FadeOutOfNoLength", [] { return FadeOut::create(0); }, 1, with([](Look& l) { l.opacity = 0; })},
        Case{"FadeTo", [] { return FadeTo::create(0.3f, 100); }, 18, with([](Look& l) { l.opacity = 100; })},
        Case{"TintTo", [] { return TintTo::create(0.5f, Color3B{0, 10, 255}); }, 30,
             with([](Look& l) { l.color = Color3B{0, 10, 255}; })},
        Case{"TintByClampsEachChannel", [] { return TintBy::create(0.5f, 100, 200, -250); }, 30,
             with([](Look& l) { l.color = Color3B{200, 255, 0}; })},
        Case{"BezierTo", [] { return BezierTo::create(0.2f, kCurve); }, 12,
             with([](Look& l) { l.position = Point{140, 170}; })},
        Case{"BezierBy", [] { return BezierBy::create(0.2f, kCurve); }, 12,
             with([](Look& l) { l.position = Point{150, 190}; })},
        Case{"DelayTime", [] { return DelayTime::create(0.75f); }, 45, kStart},
        Case{"Place", [] { return Place::create(Point{7, 8}); }, 1, with([](Look& l) { l.position = Point{7, 8}; })},
        Case{"Hide", [] { return Hide::create(); }, 1, with([](Look& l) { l.visible = false; })},
        Case{"SequenceOfNoLengthEndsOnFirstFrame",
             [] { return Sequence::create({Hide::create(), DelayTime::create(0), Show::create(), FadeOut::create(0)}); },
             1, with([](Look& l) { l.opacity = 0; })},
        Case{"Sequence",
             [] { return Sequence::create({MoveBy::create(0.1f, Point{10, 0}), MoveBy::create(0.2f, Point{0, 10})}); },
             18, with([](Look& l) { l.position = Point{20, 30}; })},
        Case{"SpawnLastsAsLongAsItsLongestPart",
             [] { return Spawn::create({MoveBy::create(0.1f, Point{10, 0}), RotateBy::create(0.3f, 90)}); }, 18,
             with([](Look& l) { l.position = Point{20, 20}, l.rotation = 120; })},
        Case{"Repeat", [] { return Repeat::create(MoveBy::create(0.1f, Point{1, 0}), 5); }, 30,
             with([](Look& l) { l.position = Point{15, 20}; })},
        Case{"EaseOut", [] { return EaseOut::create(MoveTo::create(0.8f, Point{0, 0}), 1.8f); }, 48,
             with([](Look& l) { l.position = Point{0, 0}; })},
        Case{"EaseIn", [] { return EaseIn::create(ScaleTo::create(0.8f, 0.6f), 2); }, 48,
             with([](Look& l) { l.scaleX = l.scaleY = 0.6f; })},
        Case{"EaseOutOfSequence",
             [] { return EaseOut::create(Sequence::create({MoveBy::create(0.1f, Point{10, 0}), Hide::create()}), 3); },
             6, with([](Look& l) { l.position = Point{20, 20}, l.visible = false; })},
        Case{"SpeedTwice", [] { return Speed::create(MoveBy::create(1, Point{60, 0}), 2); }, 30,
             with([](Look& l) { l.position = Point{70, 20}; })},
        Case{"ReverseTimeEndsAtTheStart", [] { return ReverseTime::create(MoveBy::create(0.5f, Point{10, 0})); }, 30,
             kStart}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tumbleroo::test
