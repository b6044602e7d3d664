// tumbleroo-sim: runs the game library headless at 60 frames per second of simulated time and
// writes a JSON Lines trace. Our replay and balancing tool; its output format is kept stable.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "hosts/headless/sim/SimPlatformAnswers.h"
#include "hosts/headless/sim/SimRunner.h"
#include "TXLibrary/menu/StampSeedClock.h"
#include "hosts/jvm/EmbeddedJvm.h"
#include "hosts/headless/sim/SimShots.h"
#include "TXLibrary/bridge/TXConnector.h"

namespace {
std::optional<std::string> readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

namespace {
// 2026-01-01 00:00:00 UTC, where every simulated run starts its clock.
constexpr std::time_t kSimulatedEpoch = 1767225600;
const SimRunner* g_runner = nullptr;
std::time_t simulatedSeconds() {
  return kSimulatedEpoch + (g_runner ? static_cast<std::time_t>(g_runner->framesRun() / 60) : 0);
}
}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = parseSimOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "tumbleroo-sim: %s\n", error.c_str());
    return 2;
  }
  auto shots = makeShotHook(*options, error);
  if (!error.empty()) {
    std::fprintf(stderr, "tumbleroo-sim: %s\n", error.c_str());
    return 1;
  }

  // Without a Java VM the bests and friends given here reach the game through the connector.
  std::optional<SimPlatformAnswers> platform;
  if (options->personalBest || !options->friendsFile.empty()) {
    std::optional<std::string> friends;
    if (!options->friendsFile.empty()) {
      friends = readWholeFile(options->friendsFile);
      if (!friends) {
        std::fprintf(stderr, "tumbleroo-sim: cannot read %s\n", options->friendsFile.c_str());
        return 1;
      }
    }
    platform.emplace(options->personalBest.value_or(0), options->allTimeBest.value_or(0), std::move(friends));
    TXConnector::setPlatformAnswers(&*platform);
  }

  std::string dataDir = options->dataDir;
  bool removeData = false;
  if (dataDir.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tumbleroo-sim.XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("tumbleroo-sim: mkdtemp");
      return 1;
    }
    dataDir = pattern;
    removeData = true;
  }
  eng::FileUtils::shared()->setWritablePath(dataDir);
  if (const char* assets = std::getenv("TUMBLEROO_ASSET_DIR")) {
    eng::FileUtils::shared()->addSearchPath(assets);
  } else {
    eng::FileUtils::shared()->addSearchPath(TUMBLEROO_DEFAULT_ASSET_DIR);
  }
  if (options->jvm) startEmbeddedJvm({eng::FileUtils::shared()->getWritablePath(), "", ""});
  // The library's diagnostics would mix with the trace and the summary: keep them only on request.
  if (!std::getenv("TUMBLEROO_SIM_LOG")) eng::setLogSink([](eng::LogPriority, const std::string&, const std::string&) {});

  std::FILE* trace = nullptr;
  if (options->traceFile == "-") {
    trace = stdout;
  } else if (!options->traceFile.empty()) {
    trace = std::fopen(options->traceFile.c_str(), "w");
    if (!trace) {
      std::perror(("tumbleroo-sim: " + options->traceFile).c_str());
      return 1;
    }
  }
  if (options->seed) srand48(*options->seed);

  SimRunner runner(*options, trace);
  runner.setFrameHook(std::move(shots));
  // The personal-best stamp seeds the game's generator with the time: use simulated time, so the
  // same options give the same trace.
  g_runner = &runner;
  setStampSeedClock(simulatedSeconds);
  const int status = runner.run();
  setStampSeedClock(nullptr);
  g_runner = nullptr;
  TXConnector::setPlatformAnswers(nullptr);
  if (trace && trace != stdout) std::fclose(trace);
  if (trace == stdout) std::fflush(stdout);

  std::string scores;
  for (const int s : runner.scores()) {
    if (!scores.empty()) scores += ',';
    scores += std::to_string(s);
  }
  std::fprintf(stderr, "tumbleroo-sim: games %zu frames %ld scores %s\n", runner.scores().size(), runner.framesRun(),
               scores.empty() ? "-" : scores.c_str());
  if (removeData) {
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
  }
  return status;
}
