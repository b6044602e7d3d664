// The ready-made systems behave as their names promise.
#include <gtest/gtest.h>

#include <algorithm>

#include "ParticleTestSupport.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::ParticleSystem;
using eng::Point;
using particles_test::drawAlone;
using particles_test::kFrame;
using particles_test::quadCentres;
using particles_test::stepFrames;

class ParticlePreset : public tumbleroo::test::EngineTest {};

TEST_F(ParticlePreset, EveryPresetComesWithATexture) {
  for (ParticleSystem* system :
       {ParticleSystem::createQuad(30), ParticleSystem::createExplosion(), ParticleSystem::createSnow()}) {
    ASSERT_NE(system, nullptr);
    EXPECT_NE(system->getTexture(), nullptr);
  }
}

TEST_F(ParticlePreset, ExplosionIsAOneShotBurstInEveryDirectionThatFades) {
  eng::Ref<ParticleSystem> system = ParticleSystem::createExplosion();
  stepFrames(*system, 12);  // 0.2 s
  EXPECT_FALSE(system->isActive());
  // A full count right after emission has stopped shows that the whole total was fired within 0.2
  // s and that no particle has died yet.
  EXPECT_EQ(system->getParticleCount(), system->getTotalParticles());

  int quadrants[4] = {};
  // The index adds 1 for the left half and 2 for the lower half, so a centre at (-3, 5) counts in
  // quadrant 1 and one at (-3, -5) in quadrant 3. This relies on the burst being centred on the
  // origin.
  for (Point c : quadCentres(drawAlone(*system))) ++quadrants[(c.x < 0 ? 1 : 0) + (c.y < 0 ? 2 : 0)];
  for (int n : quadrants) EXPECT_GT(n, 10);
  EXPECT_LT(system->getEndColor().a, system->getStartColor().a);

  stepFrames(*system, 120);
  EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST_F(ParticlePreset, SnowFallsSlowlyFromAlongTheTopEdge) {
  eng::Ref<ParticleSystem> system = ParticleSystem::createSnow();
  EXPECT_EQ(system->getDuration(), ParticleSystem::kDurationForever);
  // The raised rate yields 10 particles in the first frame, enough to judge how widely they are
  // spread.
  system->setEmissionRate(600);
  system->update(kFrame);
  const auto start = quadCentres(drawAlone(*system));
  ASSERT_GE(start.size(), 10u);
  // The limits start reversed so that the first centres pull them in from both sides.
  float minX = 480, maxX = 0;
  for (Point c : start) {
    EXPECT_NEAR(c.y, 330, 1);
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
  }
  EXPECT_LT(minX, 100);
  EXPECT_GT(maxX, 380);

  stepFrames(*system, 119);  // 2 s
  const auto later = quadCentres(drawAlone(*system));
  const float highest =
      std::max_element(later.begin(), later.end(), [](Point a, Point b) { return a.y < b.y; })->y;
  // Snow keeps being emitted, so this list mixes ages from new to two seconds; the lowest centre
  // bounds the fall of even the fastest flake.
  const float lowest =
      std::min_element(later.begin(), later.end(), [](Point a, Point b) { return a.y < b.y; })->y;
  EXPECT_LT(highest, 330);
  EXPECT_GT(lowest, 300);  // still near the top after two seconds
}

}  // namespace
