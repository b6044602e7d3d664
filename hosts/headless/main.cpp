// tumbleroo-sim: runs the game library headless at 60 frames per second of simulated time and
// writes a JSON Lines trace. Our replay and balancing tool; its output format is kept stable.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "TXLibrary/bridge/TNHttpTrace.h"
#include "TXLibrary/bridge/TXConnector.h"
#include "app/Version.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "hosts/core/InstalledData.h"
#include "hosts/core/TemporaryDirectory.h"
#include "hosts/headless/SimPlatformAnswers.h"
#include "hosts/headless/SimRunner.h"
#include "hosts/headless/SimShots.h"
#include "hosts/headless/StopSignals.h"
#include "hosts/headless/TuningJson.h"
#include "hosts/replay/PinnedStampClock.h"
#include "hosts/replay/RecordingReader.h"
#include "hosts/replay/ReplaySession.h"
#include "hosts/standin/EmbeddedJvm.h"

using namespace tumbleroo::headless;
using tumbleroo::core::TemporaryDirectory;
using tumbleroo::standin::startEmbeddedJvm;

namespace {
// 2026-01-01 00:00:00 UTC, where every simulated run starts its clock.
constexpr std::time_t kSimulatedEpoch = 1767225600;

std::optional<std::string> readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = parseSimOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "tumbleroo-sim: %s\n", error.c_str());
    return 2;
  }
  if (options->help || options->tuning || options->version) {
    const std::string version = std::string("tumbleroo-sim ") + tumblerooVersion() + "\n";
    std::fputs((options->help ? simUsage() : options->tuning ? tuningJson() : version).c_str(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
  }
  catchStopSignals();
  std::optional<tumbleroo::replay::Recording> recording;
  if (!options->replayFile.empty()) {
    recording = tumbleroo::replay::loadRecording(options->replayFile, error);
    if (!recording) {
      std::fprintf(stderr, "tumbleroo-sim: %s\n", error.c_str());
      return 1;
    }
  }
  long unwrittenShots = 0;
  auto shots = makeShotHook(*options, error, unwrittenShots);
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

  std::unique_ptr<TemporaryDirectory> freshData;
  if (options->dataDir.empty()) {
    freshData = TemporaryDirectory::create("tumbleroo-sim", error);
    if (!freshData) {
      std::fprintf(stderr, "tumbleroo-sim: %s\n", error.c_str());
      return 1;
    }
  }
  eng::FileUtils::shared()->setWritablePath(freshData ? freshData->path() : options->dataDir);
  eng::FileUtils::shared()->addSearchPath(tumbleroo::core::assetFolder(TUMBLEROO_DEFAULT_ASSET_DIR));
  if (options->jvm) startEmbeddedJvm({eng::FileUtils::shared()->getWritablePath(), "", ""});
  // The library's diagnostics would mix with the trace and the summary: keep them only on request.
  if (!std::getenv("TUMBLEROO_SIM_LOG"))
    eng::setLogSink([](eng::LogPriority, const std::string&, const std::string&) {});

  std::FILE* trace = nullptr;
  if (options->traceFile == "-") {
    trace = stdout;
    setHttpTraceStream(stderr);  // the trace stays JSON Lines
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
  std::unique_ptr<tumbleroo::replay::ReplaySession> replay;
  if (recording) {
    replay = tumbleroo::replay::ReplaySession::begin(std::move(*recording), runner.host(), error);
    if (!replay) {
      std::fprintf(stderr, "tumbleroo-sim: %s\n", error.c_str());
      return 1;
    }
  } else {
    // The personal-best stamp seeds the game's generator with the time: use simulated time, so
    // the same options give the same trace.
    tumbleroo::replay::pinStampClock(kSimulatedEpoch, runner.host());
  }
  const int status = runner.run(replay.get());
  const std::string drift = replay && replay->finished() ? replay->drift() : std::string();
  replay.reset();
  tumbleroo::replay::unpinStampClock();
  TXConnector::setPlatformAnswers(nullptr);
  // A trace cut short by a full disk or a closed stream is no trace: the run failed.
  errno = 0;
  bool traceWritten = true;
  if (trace == stdout) {
    traceWritten = std::fflush(stdout) == 0 && !std::ferror(stdout);
  } else if (trace) {
    traceWritten = !std::ferror(trace);
    traceWritten = std::fclose(trace) == 0 && traceWritten;
  }
  if (!traceWritten) {
    std::fprintf(stderr, "tumbleroo-sim: the trace could not be written to %s (%s)\n",
                 options->traceFile == "-" ? "standard output" : options->traceFile.c_str(),
                 errno != 0 ? std::strerror(errno) : "write error");
  }
  if (unwrittenShots > 0) {
    std::fprintf(stderr, "tumbleroo-sim: %ld screenshot(s) could not be written to %s\n", unwrittenShots,
                 options->shotsDir.c_str());
  }

  std::string scores;
  for (const int s : runner.scores()) {
    if (!scores.empty()) scores += ',';
    scores += std::to_string(s);
  }
  std::fprintf(stderr, "tumbleroo-sim: games %zu frames %ld scores %s\n", runner.scores().size(),
               runner.framesRun(), scores.empty() ? "-" : scores.c_str());
  if (!drift.empty()) std::fprintf(stderr, "tumbleroo-sim: %s\n", drift.c_str());
  // Settings or friend choices that did not reach the data folder are as lost as a trace.
  const std::size_t failedWrites = eng::FileUtils::failedWriteCount();
  if (failedWrites > 0) {
    std::fprintf(stderr, "tumbleroo-sim: %zu write(s) to the data folder %s failed\n", failedWrites,
                 eng::FileUtils::shared()->getWritablePath().c_str());
  }
  freshData.reset();
  endByStopSignal();
  if (status == 0 && (!traceWritten || unwrittenShots > 0 || failedWrites > 0)) return 1;
  return status;
}
