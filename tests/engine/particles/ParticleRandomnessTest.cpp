// Particles draw from their own generator: the game's lrand48 sequence never moves, and equal
// systems behave alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "ParticleTestSupport.h"
#include "engine/scene/Layer.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::ParticleSystem;
using particles_test::kFrame;
using particles_test::stepFrames;

class ParticleRandomness : public tumbleroo::test::EngineTest {};

// Every randomised property gets a variance, so each spawn draws as much as it can.
void varyEverything(ParticleSystem& system) {
  system.setPosVar({100, 50});
  system.setAngleVar(360);
  system.setSpeedVar(50);
  system.setRadialAccelVar(20);
  system.setTangentialAccelVar(20);
  system.setLifeVar(0.5f);
  system.setStartSpinVar(90);
  system.setEndSpinVar(90);
  system.setStartSizeVar(4);
  system.setEndSize(4);
  system.setEndSizeVar(4);
  system.setStartColorVar({0.5f, 0.5f, 0.5f, 0.5f});
  system.setEndColorVar({0.5f, 0.5f, 0.5f, 0.5f});
}

TEST_F(ParticleRandomness, BusyParticlesLeaveTheGameSequenceAlone) {
  // Returns four lrand48 draws, two taken before the optional particles and two after. Both runs
  // start from the same seed, so even one draw taken by particle code in between would shift the
  // last two values and make the vectors differ.
  auto gameDraws = [this](bool withParticles) {
    srand48(20240601);
    std::vector<long> draws{lrand48(), lrand48()};
    if (withParticles) {
      eng::Scene* scene = eng::Scene::create();
      ParticleSystem* quad = ParticleSystem::createQuad(150);
      quad->setEmissionRate(300);
      varyEverything(*quad);
      ParticleSystem* explosion = ParticleSystem::createExplosion();
      scene->addChild(quad);
      scene->addChild(explosion);
      scene->addChild(ParticleSystem::createSnow());
      runScene(scene);
      // The scene runs 120 steps in two parts, 90 before the explosion is reset and 30 after, so
      // restarting a system is covered as well as emitting from it.
      step(90);
      explosion->resetSystem();
      step(30);
      // Live particles must exist at this point, or an untouched sequence would prove nothing.
      EXPECT_GT(quad->getParticleCount(), 100u);
      EXPECT_GT(explosion->getParticleCount(), 50u);
    }
    draws.push_back(lrand48());
    draws.push_back(lrand48());
    return draws;
  };
  const std::vector<long> alone = gameDraws(false);
  EXPECT_EQ(gameDraws(true), alone);
}

TEST_F(ParticleRandomness, EqualSystemsGiveEqualParticles) {
  // Builds a new system on each call, so the second run can't inherit generator state held by the
  // first. At 600 per second, 20 frames of 1/60 s call for 200 particles, more than the 60 asked
  // for in createQuad.
  auto run = [] {
    eng::Ref<ParticleSystem> system = ParticleSystem::createQuad(60);
    system->setEmissionRate(600);
    varyEverything(*system);
    stepFrames(*system, 20);
    const eng::DrawList list = particles_test::drawAlone(*system);
    // The quads are copied out because the draw list ends with the lambda.
    return std::vector<eng::Quad>(list.quads().begin(), list.quads().end());
  };
  const auto first = run();
  const auto second = run();
  ASSERT_EQ(first.size(), second.size());
  ASSERT_FALSE(first.empty());
  for (std::size_t i = 0; i < first.size(); ++i) {
    for (int k = 0; k < 4; ++k) {
      // Exact equality is meant here: the same draws through the same arithmetic give the same
      // floats, so a tolerance would only hide a stray draw.
      EXPECT_EQ(first[i].v[k].x, second[i].v[k].x);
      EXPECT_EQ(first[i].v[k].y, second[i].v[k].y);
      EXPECT_EQ(first[i].v[k].color, second[i].v[k].color);
    }
  }
  // ...and the particles do differ among themselves.
  EXPECT_NE(first[0].v[0].x, first[1].v[0].x);
}

}  // namespace
