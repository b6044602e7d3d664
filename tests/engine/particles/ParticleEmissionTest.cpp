// Emission over time: rate, cap, duration, re-firing and changing the total.
#include <gtest/gtest.h>

#include "ParticleTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {

using eng::ParticleSystem;
using particles_test::kFrame;
using particles_test::makeEmitter;
using particles_test::stepFrames;

class ParticleEmission : public tumbleroo::test::EngineTest {};

struct RateCase {
  float rate;  // per second
  int frames;
  std::size_t expected;
};

// The fraction of a particle left after a frame counts towards the next one. At 45 per second a
// frame is worth 0.75, so one frame gives none and two give 1.5, of which 1 shows. At 18.75 per
// second, 60 frames give 18, with 0.75 still owed.
TEST_F(ParticleEmission, EmitsAtTheRateWithFractionsCarriedOver) {
  const RateCase cases[] = {
      {30, 60, 30}, {200, 30, 100}, {7.5f, 120, 15}, {0.5f, 240, 2}, {18.75f, 60, 18}, {45, 1, 0}, {45, 2, 1},
  };
  for (const RateCase& c : cases) {
    auto system = makeEmitter(1000, c.rate);
    stepFrames(*system, c.frames);
    EXPECT_EQ(system->getParticleCount(), c.expected) << "rate " << c.rate << ", frames " << c.frames;
  }
}

TEST_F(ParticleEmission, NeverExceedsTheTotal) {
  // 1000 per second is about 16.7 a frame, so the cap of 25 is already reached in the second
  // frame; the remaining frames check that a full system stays full without overshooting.
  auto system = makeEmitter(25, 1000);
  for (int frame = 0; frame < 60; ++frame) {
    system->update(kFrame);
    ASSERT_LE(system->getParticleCount(), 25u) << "frame " << frame;
  }
  EXPECT_EQ(system->getParticleCount(), 25u);
}

TEST_F(ParticleEmission, FreedSlotsRefillAtTheRateNotInABurst) {
  // The first frame owes 100 particles but has room for 10; the rest is not kept for later.
  auto system = makeEmitter(10, 6000);
  system->update(kFrame);
  // Shrinking to 5 and growing back to 10 leaves 5 live particles and 5 free slots. At the new
  // rate of 60 per second one frame adds exactly 1, hence 6; had the 90 unplaced particles been
  // carried over, the count would jump to 10.
  system->setEmissionRate(60);
  system->setTotalParticles(5);
  system->setTotalParticles(10);
  system->update(kFrame);
  EXPECT_EQ(system->getParticleCount(), 6u);
}

TEST_F(ParticleEmission, NegativeDurationsAndTwoToTheThirtyFirstNeverRunOut) {
  for (float duration : {ParticleSystem::kDurationForever, 2147483648.0f}) {
    // The life of 0.5 s makes room again: particles spawned during the huge steps are gone by the
    // end of the 60 normal frames, so only that second's 10 particles, given a life of 1000 s, are
    // counted.
    auto system = makeEmitter(100, 10, 0.5f);
    system->setDuration(duration);
    stepFrames(*system, 100, 100000.0f);  // 10^7 s
    EXPECT_TRUE(system->isActive()) << duration;
    system->setLife(1000);
    stepFrames(*system, 60);
    EXPECT_EQ(system->getParticleCount(), 10u) << duration;
  }
}

TEST_F(ParticleEmission, FiniteDurationStopsEmittingAndEmptiesAfterTheLongestLife) {
  auto system = makeEmitter(1000, 100, 1);
  // Lives now range from 0.75 s to 1.25 s. Emission runs for 30 frames at 100 per second, about 50
  // particles; the tolerance of 1 allows for rounding in the summed frame times.
  system->setLifeVar(0.25f);
  system->setDuration(0.5f);
  stepFrames(*system, 30);
  EXPECT_FALSE(system->isActive());
  const std::size_t atStop = system->getParticleCount();
  EXPECT_NEAR(static_cast<double>(atStop), 50, 1);
  // 1.25 s is the longest life, so everything has gone 1.25 s after the last emission.
  for (int frame = 0; frame < 75; ++frame) {
    system->update(kFrame);
    ASSERT_LE(system->getParticleCount(), atStop);
  }
  EXPECT_EQ(system->getParticleCount(), 0u);
  EXPECT_FALSE(system->isActive());
}

TEST_F(ParticleEmission, StopKeepsLiveParticlesUntilTheirLivesEnd) {
  auto system = makeEmitter(1000, 60, 1);
  stepFrames(*system, 30);
  system->stopSystem();
  EXPECT_FALSE(system->isActive());
  EXPECT_EQ(system->getParticleCount(), 30u);
  // One particle was born per frame, so half a second after the stop the younger ones are still
  // alive. The next 31 frames make 61 since the stop, one more than the 60 frames of a 1 s life,
  // which leaves room for rounding.
  stepFrames(*system, 30);
  EXPECT_GT(system->getParticleCount(), 0u);
  stepFrames(*system, 31);
  EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST_F(ParticleEmission, ResetClearsAndReFiresForAFullDurationAgain) {
  auto system = makeEmitter(1000, 100, 0.1f);
  system->setDuration(0.25f);
  stepFrames(*system, 60);
  ASSERT_FALSE(system->isActive());
  ASSERT_EQ(system->getParticleCount(), 0u);

  // With the long life no particle dies in the rest of the test, so the counts below show emission
  // alone: 6 frames at 100 per second give 10.
  system->setLife(1000);
  system->resetSystem();
  EXPECT_TRUE(system->isActive());
  stepFrames(*system, 6);
  EXPECT_EQ(system->getParticleCount(), 10u);

  // Re-firing mid-burst drops the live particles and restarts the elapsed time.
  system->resetSystem();
  EXPECT_EQ(system->getParticleCount(), 0u);
  // The duration of 0.25 s is 15 frames. After 14 the system must still be active, and the 15th
  // ends it. If the 6 frames before the reset still counted, it would have stopped after 9.
  stepFrames(*system, 14);
  EXPECT_TRUE(system->isActive());
  stepFrames(*system, 1);
  EXPECT_FALSE(system->isActive());
  EXPECT_NEAR(static_cast<double>(system->getParticleCount()), 25, 1);
}

TEST_F(ParticleEmission, ChangingTheTotalKeepsThePoolAtTheLargestTotalEverSet) {
  auto system = makeEmitter(100, 6000);
  system->update(kFrame);
  ASSERT_EQ(system->getParticleCount(), 100u);
  EXPECT_EQ(system->getPoolCapacity(), 100u);

  // Lowering the total drops the surplus live particles at once, before any update, while the pool
  // keeps its 100 slots.
  system->setTotalParticles(20);  // the debris burst's poorest grade
  EXPECT_EQ(system->getParticleCount(), 20u);
  system->update(kFrame);
  EXPECT_EQ(system->getParticleCount(), 20u);

  // The rate of 6000 per second owes 100 particles a frame, so a single update after each reset
  // fills every total in this list.
  for (unsigned total : {100u, 33u, 50u, 25u, 100u}) {
    system->setTotalParticles(total);
    system->resetSystem();
    system->update(kFrame);
    EXPECT_EQ(system->getParticleCount(), total);
    EXPECT_EQ(system->getPoolCapacity(), 100u);
  }
  system->setTotalParticles(150);
  EXPECT_EQ(system->getPoolCapacity(), 150u);
}

TEST_F(ParticleEmission, RefusesAHugeTotal) {
  auto system = makeEmitter(10, 10);
  tumbleroo::test::LogCapture log;
  system->setTotalParticles(4000000000u);
  EXPECT_TRUE(log.contains("particle total 4000000000 refused")) << log.dump();
  // A refused total does not leave the old 10 in place: the system ends up at the maximum, and the
  // pool grows to match.
  EXPECT_EQ(system->getTotalParticles(), ParticleSystem::kMaxTotalParticles);
  EXPECT_EQ(system->getPoolCapacity(), ParticleSystem::kMaxTotalParticles);
}

}  // namespace
