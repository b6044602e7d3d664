// One frame of the game's particle load: debris and hit bursts, ground dust, the menu background
// and confetti, 530 live particles in all, stepped and drawn into one list.
#include <benchmark/benchmark.h>

#include "engine/base/Object.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Node.h"

namespace {

using eng::ParticleSystem;

constexpr float kFrame = 1.0f / 60;

// Lives long enough that every system stays full for the whole run.
void keepFull(ParticleSystem& system) {
  system.setDuration(ParticleSystem::kDurationForever);
  system.setLife(1e6f);
  system.setLifeVar(0);
  // In one step of 1/60 s this rate calls for about 16,667 births, far more than the 150 of the
  // largest pool set here, so a single update is enough to fill a system.
  system.setEmissionRate(1e6f);
}

ParticleSystem* debris() {
  ParticleSystem* s = ParticleSystem::createQuad(100);
  s->setPosition(144, 60);
  s->setGravity({-1671, 0});
  s->setAngleVar(360);
  s->setSpeed(255);
  s->setStartSpin(90);
  s->setStartSpinVar(90);
  s->setEndSpin(360);
  s->setEndSpinVar(360);
  s->setStartColor({0.9f, 0.9f, 0.9f, 1});
  // Red, green and blue each start between 0.8 and 1.0.
  s->setStartColorVar({0.1f, 0.1f, 0.1f, 0.1f});
  s->setStartSize(12);
  s->setEndSize(12);
  return s;
}

ParticleSystem* dust() {
  ParticleSystem* s = ParticleSystem::createQuad(30);
  s->setPosition(240, 0);
  // Births spread over x from 0 to 480, all at y = 0.
  s->setPosVar({240, 0});
  s->setGravity({0, -10});
  s->setAngle(90);
  s->setSpeed(180);
  s->setSpeedVar(50);
  s->setStartSize(4);
  // Sizes run from 1 to 7: the variance stays below the base size, so no particle starts at zero
  // or less.
  s->setStartSizeVar(3);
  s->setEndSize(4);
  s->setEndSizeVar(3);
  return s;
}

ParticleSystem* menuBackground() {
  ParticleSystem* s = ParticleSystem::createQuad(150);
  s->setPosition(480, 320);
  // Births fall between x 400 and 560 and y 267 and 373.
  s->setPosVar({80, 53});
  s->setGravity({-8, -4});
  s->setAngleVar(45);
  s->setSpeed(2);
  // Of the three systems built by hand here, only this one sets tangential and radial
  // acceleration, which adds work that depends on each particle's position.
  s->setTangentialAccel(10);
  s->setTangentialAccelVar(5);
  s->setRadialAccel(20);
  s->setRadialAccelVar(20);
  s->setStartSize(20);
  s->setStartSizeVar(10);
  s->setEndSize(20);
  s->setEndSizeVar(10);
  s->setStartSpin(90);
  s->setStartSpinVar(100);
  return s;
}

void BM_GameParticleFrame(benchmark::State& state) {
  eng::Ref<eng::Node> root = eng::Node::create();
  ParticleSystem* confetti = ParticleSystem::createSnow();
  confetti->setTotalParticles(150);
  confetti->setGravity({-100, -10});
  confetti->setSpeed(130);
  confetti->setSpeedVar(30);
  ParticleSystem* systems[] = {debris(), ParticleSystem::createExplosion(), dust(), menuBackground(),
                               confetti};
  std::size_t live = 0;
  for (ParticleSystem* s : systems) {
    // This has to come before the update, which fills the system under these settings; the count
    // read after it then holds for the whole run, as no particle lives short enough to die.
    keepFull(*s);
    s->update(kFrame);
    live += s->getParticleCount();
    root->addChild(s);
  }
  // The systems are held by raw pointers in the array, so they must already be children of the
  // root when the pool is drained.
  eng::AutoreleasePool::drain();

  eng::DrawList list;
  for (auto _ : state) {
    // No director runs here, so the systems are stepped by hand; the visit below then draws them.
    for (ParticleSystem* s : systems) s->update(kFrame);
    list.clear();
    root->visit(eng::RenderState{&list, eng::Transform{}, 255});
    benchmark::DoNotOptimize(list.quads().data());
  }
  state.counters["particles"] = static_cast<double>(live);
  // The figure that matters: time per live particle per frame.
  state.counters["per_particle"] = benchmark::Counter(
      static_cast<double>(live), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // The list is cleared in each pass, so this is the count of the last frame alone.
  state.counters["quads"] = static_cast<double>(list.quads().size());
}
BENCHMARK(BM_GameParticleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
