// A system on stage steps itself with the scheduler's scaled time.
#include <gtest/gtest.h>

#include <algorithm>

#include "ParticleTestSupport.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"
#include "tests/support/EngineTest.h"

namespace {

using particles_test::drawAlone;
using particles_test::kFrame;
using particles_test::makeEmitter;
using particles_test::quadCentres;

class ParticleOnStage : public tumbleroo::test::EngineTest {};

TEST_F(ParticleOnStage, StepsWhileOnStageOnly) {
  eng::Scene* scene = eng::Scene::create();
  auto system = makeEmitter(1000, 60);
  scene->addChild(system.get());
  runScene(scene);
  // runScene accounts for one frame itself, so 59 more make 60 frames and, at 60 per second, 60
  // particles.
  step(59);
  EXPECT_EQ(system->getParticleCount(), 60u);

  // The Ref in this test keeps the system alive while it is out of the tree. Its particles are
  // frozen rather than cleared, and adding it back resumes stepping, so 30 more frames bring 60 to
  // 90.
  system->removeFromParentAndCleanup(true);
  step(30);
  EXPECT_EQ(system->getParticleCount(), 60u);

  scene->addChild(system.get());
  step(30);
  EXPECT_EQ(system->getParticleCount(), 90u);
}

TEST_F(ParticleOnStage, AFinishedSystemStaysInTheTreeAndCanBeReFired) {
  eng::Scene* scene = eng::Scene::create();
  auto system = makeEmitter(100, 600, 0.2f);
  system->setDuration(0.1f);
  scene->addChild(system.get());
  runScene(scene);
  // Emission ends after 0.1 s and the last particle 0.2 s later, well inside the 60 frames. The
  // system must then remain a child of the scene, because the reset below re-fires it without
  // adding it again: 3 frames at 10 per frame give 30.
  step(60);
  EXPECT_FALSE(system->isActive());
  EXPECT_EQ(system->getParticleCount(), 0u);
  EXPECT_EQ(system->getParent(), scene);

  system->resetSystem();
  step(3);
  EXPECT_EQ(system->getParticleCount(), 30u);
}

TEST_F(ParticleOnStage, TimeScaleSlowsEmissionAndMotion) {
  for (float scale : {1.0f, 0.3f}) {
    eng::Director::shared()->reset();
    // The scale is set after the reset, so it holds for this pass whatever the reset does to the
    // scheduler.
    eng::Director::shared()->getScheduler()->setTimeScale(scale);
    eng::Scene* scene = eng::Scene::create();
    auto counted = makeEmitter(1000, 60);
    auto falling = makeEmitter(1, 6000);  // emitted in the first frame at either scale
    falling->setGravity({0, -300});
    scene->addChild(counted.get());
    scene->addChild(falling.get());
    runScene(scene);
    step(59);

    EXPECT_NEAR(static_cast<double>(counted->getParticleCount()), 60 * scale, 1) << scale;
    const auto centres = quadCentres(drawAlone(*falling));
    ASSERT_EQ(centres.size(), 1u);
    const float dt = kFrame * scale;
    // Velocity is stepped before position, so 60 frames add up 1 + 2 + ... + 60 = 1830 steps of
    // 300 * dt * dt. That is a fall of 152.5 at full speed and 13.725 at scale 0.3, where dt
    // enters squared.
    EXPECT_NEAR(centres[0].y, -300 * dt * dt * 60 * 61 / 2, 0.05f) << scale;
  }
}

}  // namespace
