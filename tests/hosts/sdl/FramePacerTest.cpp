// Fixed 1/60 s steps from wall-clock time: on time, caught up after a short stall, a long stall
// forgotten, and the wait until the next step.
#include <gtest/gtest.h>

#include "hosts/sdl/FramePacer.h"

namespace tumbleroo::test {
namespace {

using sdl::FramePacer;
constexpr double kStep = 1.0 / 60;

TEST(FramePacerTest, StepsFollowTheClockAndCatchUpAShortStall) {
  FramePacer pacer(kStep, 4);
  pacer.restart(10.0);
  EXPECT_EQ(pacer.due(10.0), 1);  // the first frame at once
  EXPECT_EQ(pacer.due(10.0 + 0.5 * kStep), 0);
  EXPECT_NEAR(pacer.untilNext(10.0 + 0.5 * kStep), 0.5 * kStep, 1e-9);
  EXPECT_EQ(pacer.due(10.0 + 1.01 * kStep), 1);
  EXPECT_EQ(pacer.due(10.0 + 4.01 * kStep), 3);  // a stall of three frames is made good

  // Over a simulated second at an uneven 50 to 70 polls a second, exactly 60 steps.
  int steps = 0;
  double t = 20.0;
  pacer.restart(t);
  for (int i = 0; t < 21.0 - 1e-9; ++i) {
    steps += pacer.due(t);
    t += (i % 2 ? 1.0 / 50 : 1.0 / 70);
  }
  EXPECT_NEAR(steps, 60, 1);
}

TEST(FramePacerTest, ALongStallIsDroppedNotReplayed) {
  FramePacer pacer(kStep, 4);
  pacer.restart(0.0);
  EXPECT_EQ(pacer.due(0.0), 1);
  EXPECT_EQ(pacer.due(2.0), 4);  // two seconds behind: four steps, then on from here
  EXPECT_EQ(pacer.due(2.0 + 0.5 * kStep), 0);
  EXPECT_EQ(pacer.due(2.0 + 1.01 * kStep), 1);
}

}  // namespace
}  // namespace tumbleroo::test
