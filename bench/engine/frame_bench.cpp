// One director frame of a busy scene: about 100 nodes running actions and 530 live particles
// (the game's and the menu's systems). Reports µs per frame and heap allocations per frame in
// steady state.
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/AllocationCounter.h"

namespace {

using namespace eng;

// Nothing in this scene is set to end: the actions repeat forever and the particle systems have no
// end, so the timed frames all do the same kind of work.
Scene* busyScene() {
  Scene* scene = Scene::create();
  Texture* texture = nullptr;
  for (int i = 0; i < 100; ++i) {
    Sprite* sprite = texture ? Sprite::createWithTexture(texture) : Sprite::create("bench_missing.png");
    // Only the first sprite has to be made from a file name; the texture it yields then serves the
    // other sprites and the particle systems below.
    texture = sprite->getTexture();
    sprite->setPosition(static_cast<float>(i * 4), static_cast<float>(i % 32) * 10);
    // The two moves cancel out, +10 and then -10 over one second, so a sprite swings about its
    // place and does not drift away in a long run.
    sprite->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {-10, 0})})));
    sprite->runAction(RepeatForever::create(RotateBy::create(2, 360)));
    scene->addChild(sprite);
  }
  for (unsigned total : {100u, 100u, 30u, 150u, 150u}) {
    ParticleSystem* system = ParticleSystem::createQuad(total);
    system->setTexture(texture);
    system->setDuration(ParticleSystem::kDurationForever);
    system->setLife(2);
    // For a total of 100 this asks for 200 births a second, which with a life of 2 s would sustain
    // 400 particles, four times the total.
    system->setEmissionRate(static_cast<float>(total) * 2);  // keeps every pool full
    system->setSpeed(40);
    system->setAngleVar(360);
    system->setStartSize(8);
    system->setPosition(240, 160);
    scene->addChild(system);
  }
  return scene;
}

void BM_BusyFrame(benchmark::State& state) {
  setLogSink([](LogPriority, const std::string&, const std::string&) {});
  Director* director = Director::shared();
  director->reset();
  director->setOpenGLView(GLView::shared());
  director->runWithScene(busyScene());
  for (int i = 0; i < 180; ++i) director->drawScene();  // warm up: pools full, buffers grown

  // Taken after the warm-up, so that building the scene and growing the buffers do not count
  // towards a frame.
  const long before = static_cast<long>(tumbleroo::allocationCount());
  long frames = 0;
  for (auto _ : state) {
    director->drawScene();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(static_cast<long>(tumbleroo::allocationCount()) - before) /
                         static_cast<double>(frames));
  // Read before the reset below, while the draw list still belongs to the last frame.
  state.counters["quads"] = static_cast<double>(director->getDrawList().quads().size());
  director->reset();
  resetLogSink();
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
