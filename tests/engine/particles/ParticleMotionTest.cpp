// Motion of live particles: gravity, radial and tangential acceleration, speed and angle.
#include <gtest/gtest.h>

#include <cmath>

#include "ParticleTestSupport.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::Point;
using particles_test::drawAlone;
using particles_test::kFrame;
using particles_test::makeEmitter;
using particles_test::quadCentres;
using particles_test::stepFrames;

class ParticleMotion : public tumbleroo::test::EngineTest {};

// Displacement after n steps of dt under constant acceleration a from rest, stepping the velocity
// before the position.
float fallAfter(float accel, int n, float dt) {
  return accel * dt * dt * static_cast<float>(n * (n + 1)) / 2;
}

// One particle emitted in the first frame, at the node's origin.
eng::Ref<eng::ParticleSystem> singleParticle() {
  return makeEmitter(1, 60);
}

TEST_F(ParticleMotion, GravityAcceleratesParticles) {
  const Point gravities[] = {{0, -100}, {80, 0}, {-1671, 0}, {-8, -4}};
  for (Point gravity : gravities) {
    auto system = singleParticle();
    system->setPosition(100, 200);
    system->setGravity(gravity);
    stepFrames(*system, 60);
    const auto centres = quadCentres(drawAlone(*system));
    ASSERT_EQ(centres.size(), 1u);
    EXPECT_NEAR(centres[0].x - 100, fallAfter(gravity.x, 60, kFrame), 0.01f + std::abs(gravity.x) * 1e-5f);
    EXPECT_NEAR(centres[0].y - 200, fallAfter(gravity.y, 60, kFrame), 0.01f + std::abs(gravity.y) * 1e-5f);
  }
}

TEST_F(ParticleMotion, SpeedAndAngleSetTheStartVelocity) {
  struct Case {
    float angle;  // degrees, counter-clockwise from the right
    Point direction;
  };
  const Case cases[] = {{0, {1, 0}}, {90, {0, 1}}, {180, {-1, 0}}, {-90, {0, -1}}};
  for (const Case& c : cases) {
    auto system = singleParticle();
    system->setAngle(c.angle);
    system->setSpeed(120);
    stepFrames(*system, 30);
    const auto centres = quadCentres(drawAlone(*system));
    ASSERT_EQ(centres.size(), 1u);
    EXPECT_NEAR(centres[0].x, c.direction.x * 60, 0.01f) << c.angle;
    EXPECT_NEAR(centres[0].y, c.direction.y * 60, 0.01f) << c.angle;
  }
}

TEST_F(ParticleMotion, RadialAccelerationPushesAwayFromTheOrigin) {
  auto system = makeEmitter(50, 3000);
  system->setPosVar({10, 10});
  system->setRadialAccel(200);
  system->update(kFrame);
  const auto before = quadCentres(drawAlone(*system));
  stepFrames(*system, 30);
  const auto after = quadCentres(drawAlone(*system));
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    const float grown = std::hypot(after[i].x, after[i].y) - std::hypot(before[i].x, before[i].y);
    EXPECT_GT(grown, 10.0f) << i;
    // The direction stays radial.
    EXPECT_NEAR(std::atan2(after[i].y, after[i].x), std::atan2(before[i].y, before[i].x), 1e-3f) << i;
  }
}

TEST_F(ParticleMotion, TangentialAccelerationTurnsCounterClockwise) {
  // Particles start on the x axis; a positive tangential push moves those on the right upward and
  // those on the left downward (those close to the origin circle too fast to say).
  auto system = makeEmitter(50, 3000);
  system->setPosVar({10, 0});
  system->setTangentialAccel(100);
  stepFrames(*system, 10);
  const auto centres = quadCentres(drawAlone(*system));
  ASSERT_EQ(centres.size(), 50u);
  for (const Point c : centres) {
    if (std::abs(c.x) > 3) {
      EXPECT_GT(c.x * c.y, 0.0f) << c.x << ", " << c.y;
    }
  }
}

}  // namespace
