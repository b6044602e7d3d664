// Wall time of tumbleroo-sim runs as a process (start-up, assets, games played by a bot): a
// 10,000-frame game without and with a frame-by-frame trace; and 20,000 frames of random-bot
// games racing 3 or 10,000 friends whose scores lie between 600 and 2,000 (bests 500 and 2,000),
// where one hit passes hundreds of friends at once.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

bool runSim(benchmark::State& state, const std::string& arguments) {
  const std::string command = std::string("'") + TUMBLEROO_SIM + "' " + arguments + " >/dev/null 2>&1";
  if (std::system(command.c_str()) == 0) return true;
  state.SkipWithError("tumbleroo-sim failed");
  return false;
}

void BM_SimRun10000Frames(benchmark::State& state) {
  std::string arguments = "--seed 7 --bot-offset 5 --bot-stamps --frames 10000";
  if (state.range(0)) arguments += " --trace-frames --trace /dev/null";
  for (auto _ : state) {
    if (!runSim(state, arguments)) break;
  }
  state.SetLabel(state.range(0) ? "frame trace" : "no trace");
}
BENCHMARK(BM_SimRun10000Frames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// range(0) friends, their scores spread evenly from 600 to 2,000, in a file of the temporary
// directory (removed at the end).
void BM_SimRunRacingFriends(benchmark::State& state) {
  const auto count = static_cast<long>(state.range(0));
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tumbleroo-friends-" + std::to_string(count) + ".json");
  {
    std::ofstream json(file);
    json << "[";
    for (long i = 0; i < count; ++i) {
      json << (i ? "," : "") << R"({"id":")" << 100000 + i << R"(","name":"Friend )" << i
           << R"(","online":"1","highScore":")" << 600 + 1400 * i / count << R"(","rank":")" << i
           << R"(","lastPlayedGame":"Tumbleroo"})";
    }
    json << "]";
  }
  const std::string arguments =
      "--bests 500,2000 --games 1000 --bot-random 3 --frames 20000 --friends '" + file.string() + "'";
  for (auto _ : state) {
    if (!runSim(state, arguments)) break;
  }
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
}
BENCHMARK(BM_SimRunRacingFriends)
    ->Arg(3)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace
