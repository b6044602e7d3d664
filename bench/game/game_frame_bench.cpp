// One director frame of a game being played: lane, grounds, hero, HUD pop-ups, particle bursts,
// stamp bonus items and the replay tool's bot tapping like a player; the same with the race bar
// holding 3 or 10,000 friends, and the race bar alone. Reports µs per frame; a game that ends is
// replaced by a new one outside the timing. Last, the worst frame of a game whose one hit passes
// 500 friends.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// The bot of these games: taps 5 points ahead (top grades, a long game) and collects the stamps.
SimOptions botOptions() {
  SimOptions options;
  options.botOffset = 5;
  options.botStamps = true;
  return options;
}

// Times one director frame per iteration of games the bot plays, in the writable directory; a
// game ends when it is over, or after framesPerGame frames when given.
void playBotGames(benchmark::State& state, const std::string& writable,
                  std::optional<long> framesPerGame = {}) {
  setUpEngine(writable);
  srand48(7);
  Bot bot(botOptions());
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

// Friend records with these scores (points), named "Friend 0", "Friend 1", ...
std::string friendsJsonOf(const std::vector<long>& scores) {
  std::string json = "[";
  for (std::size_t i = 0; i < scores.size(); ++i) {
    const std::string n = std::to_string(i);
    if (i) json += ",";
    json += R"({"id":")" + std::to_string(100000 + i) + R"(","name":"Friend )" + n +
            R"(","online":"1","highScore":")" + std::to_string(scores[i]) + R"(","rank":")" + n +
            R"(","lastPlayedGame":"Tumbleroo"})";
  }
  return json + "]";
}

std::string friendsJson(int count) {
  const long fallingScores[] = {2000, 5000, 9000};
  constexpr long kAheadFrom = 25000;
  std::vector<long> scores;
  for (int i = 0; i < count; ++i) {
    scores.push_back(i < 3 ? fallingScores[i] : kAheadFrom + (kAllTimeBest - kAheadFrom) * (i - 3) / count);
  }
  return friendsJsonOf(scores);
}

// One director frame of the first minute of a game played by the bot while the race bar holds
// range(0) friends: their names drop in at the start, the score races on, three friends fall with
// their banners, the bar stretches at the personal best.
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

// Plays the bot's first game from its intro for at most `frames` frames (fewer if it ends),
// telling `after` each frame's index (0 first), the game and the frame's wall time (seconds).
void playFirstGame(const std::string& writable, long frames,
                   const std::function<void(long, const StartScene*, double)>& after) {
  setUpEngine(writable);
  srand48(7);
  Bot bot(botOptions());
  FrameDriver host;
  StartScene* game = newGame(host, bot);
  for (long i = 0; i < frames && !game->getIsGameOver(); ++i) {
    bot.plan(game, kIntroFrames + i, host);
    const auto start = std::chrono::steady_clock::now();
    host.step(1);
    after(i, game, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  Director::shared()->reset();
}

// The worst frame of the bot's game, from its intro to three seconds after the hit that first
// takes its total past 3000 points, when that hit passes range(0) friends at once (all at or
// above the personal best of 500, so every banner brings confetti). The hit is found in a run
// without friends first: the friends change nothing of the game. Manual time: the worst frame;
// the counters give the least of the worst frames and of the hit's own frames over the runs.
void BM_WorstFrameOfAHitPastFriends(benchmark::State& state) {
  constexpr int kHitPersonalBest = 500;
  constexpr int kPastPoints = 3000;
  constexpr long kAfterFrames = 180;
  ScratchDir dir;
  std::vector<int> totals;
  SimPlatformAnswers noFriends(kHitPersonalBest, kAllTimeBest, std::string("[]"));
  TXConnector::setPlatformAnswers(&noFriends);
  playFirstGame(dir.path(), kRaceFrames,
                [&](long, const StartScene* game, double) { totals.push_back(game->getTotalScore()); });
  const auto hit = std::find_if(totals.begin(), totals.end(), [](int total) { return total > kPastPoints; });
  if (hit == totals.end() || hit == totals.begin() || *hit - *(hit - 1) < 2) {
    state.SkipWithError("the bot's game does not pass the score");
    return;
  }
  const long hitFrame = hit - totals.begin();
  const long before = *(hit - 1);
  std::vector<long> scores;
  for (long i = 0; i < state.range(0); ++i) scores.push_back(before + 1 + i % (*hit - before - 1));
  SimPlatformAnswers answers(kHitPersonalBest, kAllTimeBest, friendsJsonOf(scores));
  TXConnector::setPlatformAnswers(&answers);
  double leastHit = 1e9;
  double leastWorst = 1e9;
  for (auto _ : state) {
    double hitSeconds = 0;
    double worstSeconds = 0;
    playFirstGame(dir.path(), hitFrame + 1 + kAfterFrames,
                  [&](long frame, const StartScene*, double seconds) {
                    worstSeconds = std::max(worstSeconds, seconds);
                    if (frame == hitFrame) hitSeconds = seconds;
                  });
    state.SetIterationTime(worstSeconds);
    leastHit = std::min(leastHit, hitSeconds);
    leastWorst = std::min(leastWorst, worstSeconds);
  }
  TXConnector::setPlatformAnswers(nullptr);
  state.counters["hit_frame_us"] = leastHit * 1e6;
  state.counters["worst_frame_us"] = leastWorst * 1e6;
}
BENCHMARK(BM_WorstFrameOfAHitPastFriends)
    ->Arg(1)
    ->Arg(500)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
