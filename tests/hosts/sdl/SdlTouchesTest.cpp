// Mouse and finger events become engine touches in design points, one multi-touch event per
// phase and frame, with stable ids.
#include <SDL.h>

#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "hosts/sdl/SdlTouches.h"
#include "tests/hosts/sdl/SdlEvents.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {
namespace {

using eng::Point;

struct Seen {
  char phase;  // b(egan), m(oved), e(nded)
  int event;   // which dispatch it came in
  int id;
  Point design;
};

class RecordingDelegate : public eng::TouchDelegate {
 public:
  void touchesBegan(const eng::TouchSet& t) override { record('b', t); }
  void touchesMoved(const eng::TouchSet& t) override { record('m', t); }
  void touchesEnded(const eng::TouchSet& t) override { record('e', t); }
  std::vector<Seen> seen;

 private:
  // The counter goes up once per callback, not once per touch, so two fingers delivered in one set
  // share an event number. Id and position are copied here because the tests look at them only
  // after later frames have run.
  void record(char phase, const eng::TouchSet& touches) {
    ++events_;
    for (eng::Touch* touch : touches) seen.push_back({phase, events_, touch->getId(), touch->getLocation()});
  }
  int events_ = 0;
};

using events::button;
using events::finger;
using events::motion;

class SdlTouchesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::GLView::shared()->setFrameSize(960, 640);  // the drawable, in pixels
    eng::Director::shared()->getTouchDispatcher()->addStandardDelegate(&delegate, 0);
  }
  void TearDown() override {
    // The dispatcher was given the address of a fixture member, so it has to come off before the
    // fixture is destroyed.
    eng::Director::shared()->getTouchDispatcher()->removeDelegate(&delegate);
    EngineTest::TearDown();
  }
  // The default window is as large as the drawable, which makes window coordinates equal pixels.
  // handle() must return true here: the event was taken as a touch.
  void send(const SDL_Event& e, int windowWidth = 960, int windowHeight = 640) {
    ASSERT_TRUE(touches.handle(e, windowWidth, windowHeight));
  }

  RecordingDelegate delegate;
  // Declared before touches, whose initialiser uses it; members are built in this order.
  core::GameInput input{host};
  sdl::SdlTouches touches{input};
};

void expectSeen(const Seen& s, char phase, int id, Point design) {
  EXPECT_EQ(s.phase, phase);
  EXPECT_EQ(s.id, id);
  EXPECT_NEAR(s.design.x, design.x, 0.01f);
  EXPECT_NEAR(s.design.y, design.y, 0.01f);
}

// Two pixels make one design point and y is flipped in a height of 320: (100, 600) becomes (50,
// 320 - 300) = (50, 20).
TEST_F(SdlTouchesTest, AMouseDragIsTouchZeroInDesignPointsWithYUp) {
  send(button(SDL_MOUSEBUTTONDOWN, 100, 600));
  step(1);
  send(motion(300, 500));
  step(1);
  send(button(SDL_MOUSEBUTTONUP, 500, 40));
  step(1);
  ASSERT_EQ(delegate.seen.size(), 3u);
  expectSeen(delegate.seen[0], 'b', 0, {50, 20});
  expectSeen(delegate.seen[1], 'm', 0, {150, 70});
  expectSeen(delegate.seen[2], 'e', 0, {250, 300});
}

TEST_F(SdlTouchesTest, MouseWindowCoordinatesAreScaledToADenserDrawable) {
  // Window x 240 is pixel 480 and design 240; window y 80 is pixel 160, design 80 from the top, so
  // 320 - 80 = 240.
  send(button(SDL_MOUSEBUTTONDOWN, 240, 80), 480, 320);  // a 480 × 320 window of 960 × 640 pixels
  // Sent before any step, so press and release fall in one frame and both must still arrive, in
  // order.
  send(button(SDL_MOUSEBUTTONUP, 240, 80), 480, 320);
  step(1);
  ASSERT_EQ(delegate.seen.size(), 2u);
  expectSeen(delegate.seen[0], 'b', 0, {240, 240});
  expectSeen(delegate.seen[1], 'e', 0, {240, 240});
}

TEST_F(SdlTouchesTest, OtherButtonsStrayMotionAndMouseCopiesOfFingersAreNotTouches) {
  const SDL_Event ignored[] = {
      button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT),
      motion(20, 20),  // no button held
      button(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
      button(SDL_MOUSEBUTTONUP, 10, 10),    // nothing held
      finger(SDL_FINGERUP, 9, 0.5f, 0.5f),  // a finger never seen down
  };
  // A false return says the event was not taken; the step afterwards shows that nothing was queued
  // for the game either.
  for (const SDL_Event& e : ignored) EXPECT_FALSE(touches.handle(e, 960, 640));
  step(1);
  EXPECT_TRUE(delegate.seen.empty());
}

TEST_F(SdlTouchesTest, FingersDownTogetherArriveAsOneEventAndFreedIdsAreReused) {
  // Finger positions are fractions of the window: (0.25, 0.5) is (120, 160) in 480 × 320 design
  // points. Finger ids start at 1, as 0 is the mouse.
  send(finger(SDL_FINGERDOWN, 1001, 0.25f, 0.5f));
  send(finger(SDL_FINGERDOWN, 1002, 0.75f, 0.25f));
  step(1);
  send(finger(SDL_FINGERUP, 1001, 0.25f, 0.75f));
  step(1);
  // Finger 1001 has ended, so 1003 gets its id 1, while 1002 keeps id 2 throughout.
  send(finger(SDL_FINGERDOWN, 1003, 0.5f, 0.5f));
  send(finger(SDL_FINGERMOTION, 1002, 1.0f, 0.0f));
  step(1);

  ASSERT_EQ(delegate.seen.size(), 5u);
  expectSeen(delegate.seen[0], 'b', 1, {120, 160});
  expectSeen(delegate.seen[1], 'b', 2, {360, 240});
  EXPECT_EQ(delegate.seen[0].event, delegate.seen[1].event);
  expectSeen(delegate.seen[2], 'e', 1, {120, 80});
  // The new finger's began comes before the other finger's moved within the same frame.
  expectSeen(delegate.seen[3], 'b', 1, {240, 160});
  expectSeen(delegate.seen[4], 'm', 2, {480, 320});
}

}  // namespace
}  // namespace tumbleroo::test
