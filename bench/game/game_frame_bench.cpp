// One director frame of a game being played: lane, grounds, hero, HUD pop-ups, particle bursts,
// stamp bonus items and the replay tool's bot tapping like a player; the same with the race bar
// holding 3 or 10,000 friends, and the race bar alone. Reports µs per frame; a game that ends is
// replaced by a new one outside the timing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "TXLibrary/bridge/TXConnector.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/SoundEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "game/StartScene.h"
#include "game/TXDisplayScore.h"
#include "hosts/core/FrameDriver.h"
#include "hosts/headless/Bot.h"
#include "hosts/headless/SimPlatformAnswers.h"

namespace {

using namespace eng;
using namespace tumbleroo::headless;
using tumbleroo::core::FrameDriver;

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
StartScene* newGame(FrameDriver& host, Bot& bot) {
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

// Times one director frame per iteration of games the bot plays, in the writable directory; a
// game ends when it is over, or after framesPerGame frames when given.
void playBotGames(benchmark::State& state, const std::string& writable, std::optional<long> framesPerGame = {}) {
  setUpEngine(writable);
  srand48(7);
  SimOptions options;
  options.botOffset = 5;  // taps 5 points ahead: top grades, a long game
  options.botStamps = true;
  Bot bot(options);
  FrameDriver host;
  StartScene* game = newGame(host, bot);
  long frame = kIntroFrames;
  long games = 1;
  for (auto _ : state) {
    bot.plan(game, frame++, host);
    host.step(1);
    if (game->getIsGameOver() || (framesPerGame && frame >= *framesPerGame)) {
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

void BM_PlayedGameFrame(benchmark::State& state) {
  ScratchDir dir;
  playBotGames(state, dir.path());
}
// A fixed count of frames, so that every run times the same frames of the same games: a game
// grows busier as it goes, and a count fitted to the time would time other frames.
BENCHMARK(BM_PlayedGameFrame)->Unit(benchmark::kMicrosecond)->Iterations(60000);

// Bests and friends as the platform would report them. Three friends fall within the first
// minute of the bot's game (at 2000, 5000 and 9000 points, the last with confetti, after the
// bar stretched at the personal best); any more are ahead of it all minute, spread along the rest
// of the bar. So a run with more friends has the same banners, and only the friend count differs.
constexpr int kPersonalBest = 8000;
constexpr int kAllTimeBest = 100000;
constexpr long kRaceFrames = 60 * 60;  // a minute of each game

std::string friendsJson(int count) {
  const long fallingScores[] = {2000, 5000, 9000};
  constexpr long kAheadFrom = 25000;
  std::string json = "[";
  for (int i = 0; i < count; ++i) {
    const long score = i < 3 ? fallingScores[i] : kAheadFrom + (kAllTimeBest - kAheadFrom) * (i - 3) / count;
    const std::string n = std::to_string(i);
    if (i) json += ",";
    json += R"({"id":")" + std::to_string(100000 + i) + R"(","name":"Friend )" + n + R"(","online":"1","highScore":")" +
            std::to_string(score) + R"(","rank":")" + n + R"(","lastPlayedGame":"Tumbleroo"})";
  }
  return json + "]";
}

// One director frame of the first minute of a game played by the bot while the race bar holds
// range(0) friends: names take turns, the score races on, three friends fall with their
// banners, the bar stretches at the personal best.
void BM_RaceFrame(benchmark::State& state) {
  ScratchDir dir;
  SimPlatformAnswers answers(kPersonalBest, kAllTimeBest, friendsJson(static_cast<int>(state.range(0))));
  TXConnector::setPlatformAnswers(&answers);
  playBotGames(state, dir.path(), kRaceFrames);
  TXConnector::setPlatformAnswers(nullptr);
}
BENCHMARK(BM_RaceFrame)->Arg(3)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The race bar alone on a scene: one director frame, with a hit of 150 points every half second,
// over a minute of race (the same three friends fall). What the bar itself costs a frame,
// whatever else the game draws.
void BM_RaceBarAloneFrame(benchmark::State& state) {
  ScratchDir dir;
  setUpEngine(dir.path());
  SimPlatformAnswers answers(kPersonalBest, kAllTimeBest, friendsJson(static_cast<int>(state.range(0))));
  TXConnector::setPlatformAnswers(&answers);
  FrameDriver host;
  TXDisplayScore* bar = nullptr;
  const auto newRace = [&] {
    Scene* scene = Scene::create();
    bar = TXDisplayScore::node();
    scene->addChild(bar);
    Director* director = Director::shared();
    if (director->getRunningScene()) {
      director->replaceScene(scene);
    } else {
      director->runWithScene(scene);
    }
    host.step(1);
  };
  newRace();
  long frame = 0;
  int score = 0;
  for (auto _ : state) {
    if (++frame % 30 == 0) bar->setScore(score += 150);
    host.step(1);
    if (frame >= kRaceFrames) {
      state.PauseTiming();
      newRace();
      frame = 0;
      score = 0;
      state.ResumeTiming();
    }
  }
  Director::shared()->reset();
  TXConnector::setPlatformAnswers(nullptr);
}
BENCHMARK(BM_RaceBarAloneFrame)->Arg(3)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
