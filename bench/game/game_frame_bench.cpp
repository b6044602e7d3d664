// One director frame of a game being played: lane, grounds, hero, HUD pop-ups, particle bursts,
// stamp bonus items and the replay tool's bot tapping like a player. Reports µs per frame; a game
// that ends is replaced by a new one outside the timing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/SoundEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "game/StartScene.h"
#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/sim/Bot.h"

namespace {

using namespace eng;

constexpr int kIntroFrames = 50;  // the 0.8 s zoom-in and a frame to spare

// A writable directory of its own, removed at the end.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tumbleroo-bench.XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern + "/";
  }
  ~ScratchDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void setUpEngine(const std::string& writable) {
  Director* director = Director::shared();
  director->reset();
  GLView* view = GLView::shared();
  view->setFrameSize(480, 320);
  view->setDesignResolutionSize(480, 320);
  director->setOpenGLView(view);
  FileUtils* files = FileUtils::shared();
  files->setWritablePath(writable);
  const char* assets = std::getenv("TUMBLEROO_ASSET_DIR");
  files->setSearchPaths({assets ? assets : TUMBLEROO_DEFAULT_ASSET_DIR});
  setLogSink([](LogPriority, const std::string&, const std::string&) {});
}

// Replaces whatever runs with a new game and plays its intro; the game layer.
StartScene* newGame(HeadlessHost& host, Bot& bot) {
  SoundEngine::install(nullptr);  // a fresh recording engine: its call list stays short
  Scene* scene = StartScene::scene();
  auto* game = static_cast<StartScene*>(scene->getChildren().front().get());
  Director* director = Director::shared();
  if (director->getRunningScene()) {
    director->replaceScene(scene);
  } else {
    director->runWithScene(scene);
  }
  host.step(kIntroFrames);
  bot.newGame();
  return game;
}

void BM_PlayedGameFrame(benchmark::State& state) {
  ScratchDir dir;
  setUpEngine(dir.path());
  srand48(7);
  SimOptions options;
  options.botOffset = 5;  // taps 5 points ahead: top grades, a long game
  options.botStamps = true;
  Bot bot(options);
  HeadlessHost host;
  StartScene* game = newGame(host, bot);
  long frame = kIntroFrames;
  long games = 1;
  for (auto _ : state) {
    bot.plan(game, frame++, host);
    host.step(1);
    if (game->getIsGameOver()) {
      state.PauseTiming();
      game = newGame(host, bot);
      frame = kIntroFrames;
      ++games;
      state.ResumeTiming();
    }
  }
  state.counters["games"] = static_cast<double>(games);
  Director::shared()->reset();
}
BENCHMARK(BM_PlayedGameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
