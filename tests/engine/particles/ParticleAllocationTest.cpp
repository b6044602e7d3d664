// Steady-state frames allocate nothing, even while the total goes down and up between frames.
#include <gtest/gtest.h>

#include "ParticleTestSupport.h"
#include "support/AllocationCounter.h"
#include "tests/support/EngineTest.h"

namespace {

using particles_test::kFrame;
using particles_test::makeEmitter;

class ParticleAllocation : public tumbleroo::test::EngineTest {};

TEST_F(ParticleAllocation, FramesAllocateNothingOnceWarm) {
  auto system = makeEmitter(150, 600, 0.5f);
  system->setLifeVar(0.4f);
  system->setGravity({-8, -4});
  system->setRadialAccel(20);
  system->setTangentialAccel(10);
  eng::DrawList list;
  auto frame = [&] {
    system->update(kFrame);
    list.clear();
    system->visit(eng::RenderState{&list, eng::Transform{}, 255});
  };
  // Warm-up: buffers may grow here, before counting starts. The check that follows makes sure a
  // real load is measured.
  for (int i = 0; i < 60; ++i) frame();
  ASSERT_GT(list.quads().size(), 100u);

  const std::size_t before = tumbleroo::allocationCount();
  for (int i = 0; i < 300; ++i) {
    // The total drops to 20 at frames 0, 40, 80 and returns to 150 at 20, 60, 100, so both
    // directions fall inside the counted frames.
    if (i % 20 == 0) system->setTotalParticles(i % 40 == 0 ? 20 : 150);
    if (i % 50 == 0) system->resetSystem();
    frame();
  }
  EXPECT_EQ(tumbleroo::allocationCount() - before, 0u);
  // Lowering the total must leave the pool at 150, or going back up would have to allocate.
  EXPECT_EQ(system->getPoolCapacity(), 150u);
}

}  // namespace
