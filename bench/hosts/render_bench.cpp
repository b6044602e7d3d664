// The renderer's time for one busy game frame at 960 × 640 on Mesa's software GL (offscreen,
// read back): lane, grounds, hero, HUD and race bar mid-game. Every judged tap shakes the game
// layer for 0.4 s through its 40 × 35 grid, so both kinds of frame are measured: one without the
// shake, and one three frames into it.
#include <benchmark/benchmark.h>
#include <unistd.h>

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
#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/sim/Bot.h"
#include "hosts/render/DrawListRenderer.h"
#include "hosts/render/OffscreenRenderer.h"

namespace {

using namespace eng;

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
  HeadlessHost host;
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

void renderFrames(benchmark::State& state, const std::function<bool(int hits, bool shakes)>& ready) {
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
    tumbleroo::render::DrawListRenderer renderer(offscreen->renderer());
    const DrawList& list = Director::shared()->getDrawList();
    const auto view = tumbleroo::render::ViewMapping::of(*GLView::shared());
    // Reading the frame back waits for the software rasteriser to finish it. It is read in the
    // target's own format into a buffer kept across frames: converting it to RGBA and allocating
    // room for it are the screenshot writer's cost, not the renderer's.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(offscreen->width()) * offscreen->height() * 4);
    for (auto _ : state) {
      renderer.render(list, view);
      if (SDL_RenderReadPixels(offscreen->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), offscreen->width() * 4) != 0) {
        state.SkipWithError(SDL_GetError());
        break;
      }
      benchmark::DoNotOptimize(pixels.data());
      offscreen->present();
    }
    state.counters["quads"] = static_cast<double>(list.quads().size());
    state.SetLabel(offscreen->driverName());
  }
  Director::shared()->reset();
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
}

// The shake of the second hit has ended; its pop-ups and debris are still about.
void BM_GameFrame(benchmark::State& state) {
  renderFrames(state, [frames = 0](int hits, bool shakes) mutable {
    frames = hits >= 2 && !shakes ? frames + 1 : 0;
    return frames == 1;
  });
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Three frames into the shake of the second hit.
void BM_ShakingGameFrame(benchmark::State& state) {
  renderFrames(state, [frames = 0](int hits, bool shakes) mutable {
    frames = hits >= 2 && shakes ? frames + 1 : 0;
    return frames == 3;
  });
}
BENCHMARK(BM_ShakingGameFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
