// The renderer's time for one busy game frame at 960 × 640 on Mesa's software GL (offscreen):
// lane, grounds, hero, HUD and race bar mid-game. Every judged tap shakes the game layer for
// 0.4 s through its 40 × 35 grid, so both kinds of frame are measured: one without the shake,
// and one three frames into it. Drawing a frame and reading it back (what screenshots and
// goldens add; a window presents instead) are timed apart. Wall-clock time per frame; the CPU
// column is this thread's, all_threads_cpu_ms the process's, rasteriser threads included;
// triangles are those handed to SDL for the frame.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "game/StartScene.h"
#include "hosts/core/FrameDriver.h"
#include "hosts/headless/Bot.h"
#include "hosts/render/DrawListRenderer.h"
#include "hosts/render/OffscreenRenderer.h"

namespace {

using namespace eng;
using namespace tumbleroo::headless;
using tumbleroo::core::FrameDriver;

bool shaking(const DrawList& list) {
  for (const DrawCommand& c : list.commands()) {
    if (c.kind == DrawCommand::Kind::GridBegin) return true;
  }
  return false;
}

// Plays a fresh game with the bot tapping for top grades until `ready` says the frame just drawn
// is the one; false when the game ended first.
bool playUntil(const std::function<bool(int hits, bool shakes)>& ready) {
  Director* director = Director::shared();
  director->reset();
  GLView* view = GLView::shared();
  view->setFrameSize(960, 640);
  view->setDesignResolutionSize(480, 320);
  director->setOpenGLView(view);
  const char* assets = std::getenv("TUMBLEROO_ASSET_DIR");
  FileUtils::shared()->setSearchPaths({assets ? assets : TUMBLEROO_DEFAULT_ASSET_DIR});
  setLogSink([](LogPriority, const std::string&, const std::string&) {});
  srand48(7);

  Scene* scene = StartScene::scene();
  auto* game = static_cast<StartScene*>(scene->getChildren().front().get());
  director->runWithScene(scene);
  SimOptions player;
  player.botOffset = 1;
  Bot bot(player);
  FrameDriver host;
  int hits = 0;
  bool wasShaking = false;
  for (long frame = 0; frame < 6000 && !game->getIsGameOver(); ++frame) {
    bot.plan(game, frame, host);
    host.step(1);
    const bool shakes = shaking(director->getDrawList());
    if (shakes && !wasShaking) ++hits;
    wasShaking = shakes;
    if (ready(hits, shakes)) return true;
  }
  return false;
}

double secondsOn(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Per frame, over the timed loop: the CPU time of every thread of the process, the software
// rasteriser's workers with it.
class ProcessCpu {
 public:
  ProcessCpu() : start_(now()) {}
  double millisecondsPer(benchmark::IterationCount frames) const {
    return (now() - start_) * 1e3 / static_cast<double>(std::max<benchmark::IterationCount>(frames, 1));
  }

 private:
  static double now() { return secondsOn(CLOCK_PROCESS_CPUTIME_ID); }
  double start_;
};

// Mesa's software rasteriser runs on LP_NUM_THREADS workers (one per core when unset).
std::string label(const tumbleroo::render::OffscreenRenderer& offscreen) {
  const char* threads = std::getenv("LP_NUM_THREADS");
  return offscreen.driverName() + ", LP_NUM_THREADS=" + (threads ? threads : "unset");
}

enum class Timed { Drawing, ReadingBack };

// Drawing: the renderer draws the frame and the rasteriser finishes it (read back one pixel,
// which waits for it as any read does); the time is wall-clock, as the frame is drawn on other
// threads too. ReadingBack: the finished frame read back whole into a buffer kept across frames,
// in the layout the screenshots use, which is the offscreen picture's own.
void renderFrames(benchmark::State& state, Timed timed,
                  const std::function<bool(int hits, bool shakes)>& ready) {
  std::string data = (std::filesystem::temp_directory_path() / "tumbleroo-bench.XXXXXX").string();
  if (!mkdtemp(data.data())) {
    state.SkipWithError("no temporary directory");
    return;
  }
  FileUtils::shared()->setWritablePath(data);
  std::string error;
  auto offscreen = tumbleroo::render::OffscreenRenderer::create(960, 640, "", error);
  if (!offscreen) {
    state.SkipWithError(error.c_str());
  } else if (!playUntil(ready)) {
    state.SkipWithError("the game ended before the frame came");
  } else {
    using tumbleroo::render::OffscreenRenderer;
    tumbleroo::render::DrawListRenderer renderer(offscreen->renderer());
    const DrawList& list = Director::shared()->getDrawList();
    const auto view = tumbleroo::render::ViewMapping::of(*GLView::shared());
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(offscreen->width()) * offscreen->height() * 4);
    const SDL_Rect onePixel{0, 0, 1, 1};
    const auto read = [&](const SDL_Rect* area) {
      return SDL_RenderReadPixels(offscreen->renderer(), area, OffscreenRenderer::kPixelFormat, pixels.data(),
                                  offscreen->width() * 4) == 0;
    };
    renderer.render(list, view);
    bool ok = read(nullptr);
    const ProcessCpu cpu;
    double queueing = 0, finishing = 0;  // seconds, over the timed frames
    for (auto _ : state) {
      if (!ok) break;
      if (timed == Timed::Drawing) {
        const double start = secondsOn(CLOCK_MONOTONIC);
        renderer.render(list, view);
        const double queued = secondsOn(CLOCK_MONOTONIC);
        ok = read(&onePixel);
        queueing += queued - start;
        finishing += secondsOn(CLOCK_MONOTONIC) - queued;
      } else {
        ok = read(nullptr);
      }
      benchmark::DoNotOptimize(pixels.data());
    }
    if (!ok) state.SkipWithError(SDL_GetError());
    state.counters["all_threads_cpu_ms"] = cpu.millisecondsPer(state.iterations());
    const double perFrame =
        1e3 / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["queue_ms"] = queueing * perFrame;
    state.counters["gl_ms"] = finishing * perFrame;
    state.counters["quads"] = static_cast<double>(list.quads().size());
    state.counters["triangles"] = static_cast<double>(renderer.trianglesDrawn());
    state.SetLabel(label(*offscreen));
  }
  Director::shared()->reset();
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
}

// The shake of the second hit has ended; its pop-ups and debris are still about.
auto afterTheShake() {
  return [frames = 0](int hits, bool shakes) mutable {
    frames = hits >= 2 && !shakes ? frames + 1 : 0;
    return frames == 1;
  };
}

// Three frames into the shake of the second hit.
auto threeFramesIntoTheShake() {
  return [frames = 0](int hits, bool shakes) mutable {
    frames = hits >= 2 && shakes ? frames + 1 : 0;
    return frames == 3;
  };
}

void BM_GameFrame(benchmark::State& state) {
  renderFrames(state, Timed::Drawing, afterTheShake());
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_ShakingGameFrame(benchmark::State& state) {
  renderFrames(state, Timed::Drawing, threeFramesIntoTheShake());
}
BENCHMARK(BM_ShakingGameFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// Reading a frame back costs the same whatever it shows.
void BM_ReadBack(benchmark::State& state) {
  renderFrames(state, Timed::ReadingBack, afterTheShake());
}
BENCHMARK(BM_ReadBack)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

}  // namespace
