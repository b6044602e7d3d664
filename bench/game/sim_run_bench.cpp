// Wall time of a 10,000-frame tumbleroo-sim run as a process (start-up, assets, one long game
// played by a bot), without a trace and with a frame-by-frame trace.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

void BM_SimRun10000Frames(benchmark::State& state) {
  std::string command = std::string("'") + TUMBLEROO_SIM + "' --seed 7 --bot-offset 5 --bot-stamps --frames 10000";
  if (state.range(0)) command += " --trace-frames --trace /dev/null";
  command += " 2>/dev/null";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) {
      state.SkipWithError("tumbleroo-sim failed");
      break;
    }
  }
  state.SetLabel(state.range(0) ? "frame trace" : "no trace");
}
BENCHMARK(BM_SimRun10000Frames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
