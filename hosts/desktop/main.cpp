// tumbleroo: the game in a desktop window, started the way the app starts the library.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/NativeInit.h"
#include "app/Version.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SoundEngine.h"
#include "hosts/core/InstalledData.h"
#include "hosts/core/TemporaryDirectory.h"
#include "hosts/desktop/DesktopOptions.h"
#include "hosts/replay/RecordSession.h"
#include "hosts/replay/RecordingReader.h"
#include "hosts/replay/ReplaySession.h"
#include "hosts/sdl/MixerSoundEngine.h"
#include "hosts/sdl/SdlHost.h"
#include "hosts/standin/EmbeddedJvm.h"
#include "hosts/standin/StandInNotices.h"
#include "hosts/trace/WindowTrace.h"

using namespace tumbleroo::desktop;
using namespace tumbleroo::replay;
using tumbleroo::core::TemporaryDirectory;
using tumbleroo::sdl::MixerSoundEngine;
using tumbleroo::sdl::SdlHost;
using tumbleroo::standin::startEmbeddedJvm;
using tumbleroo::standin::takeStandInNotice;
using tumbleroo::trace::WindowTrace;

namespace {
// Prints and hands back 1 in one go, so a setup step can return it at once while the shutdown code
// stores it in status and carries on.
int fail(const std::string& error) {
  std::fprintf(stderr, "tumbleroo: %s\n", error.c_str());
  return 1;
}
}  // namespace

// The data paths, host, trace and recorder or replay are in place before tumblerooNativeInit, so
// they are there for whatever the library does as it starts. Returns 2 for bad options, 1 when a
// setup step or an output file fails, otherwise what the host's run gave.
int main(int argc, char** argv) {
  std::string error;
  const auto options = parseDesktopOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "tumbleroo: %s\n", error.c_str());
    return 2;
  }
  // With both flags given, the usage wins.
  if (options->help || options->version) {
    const std::string version = std::string("tumbleroo ") + tumblerooVersion() + "\n";
    std::fputs((options->help ? desktopUsage() : version).c_str(), stdout);
    // stdout is buffered, so a failed write, as on a full disk, may show only at the flush.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
  }
  std::optional<Recording> recording;
  // Declared outside the branch so that the directory object lives until main ends, longer than
  // the game that plays on it.
  std::unique_ptr<TemporaryDirectory> replayData;
  if (!options->replayFile.empty()) {
    recording = loadRecording(options->replayFile, error);
    if (!recording) return fail(error);
    // A replay plays on copies of the recorded stores and never touches the player's own.
    replayData = TemporaryDirectory::create("tumbleroo-replay", error);
    if (!replayData) return fail(error);
    eng::FileUtils::shared()->setWritablePath(replayData->path());
  }
  eng::FileUtils::shared()->addSearchPath(tumbleroo::core::assetFolder(TUMBLEROO_DEFAULT_ASSET_DIR));

  auto host = SdlHost::create(error);
  if (!host) return fail(error);
  std::fprintf(stderr, "tumbleroo %s: %s\n", tumblerooVersion(), host->describe().c_str());
  eng::SoundEngine::install(std::make_unique<MixerSoundEngine>());
  host->setShowAdArea(options->showAdArea);

  std::unique_ptr<WindowTrace> trace;
  if (!options->traceFile.empty()) {
    trace = WindowTrace::open(options->traceFile, error);
    if (!trace) return fail(error);
    // The host gets a plain pointer and no ownership, so the trace has to outlive the run.
    host->setSceneTrace(&trace->scenes());
  }
  std::unique_ptr<ReplaySession> replay;
  std::unique_ptr<RecordSession> record;
  // A live game takes the window's surface size. A replay puts the recorded size in its place,
  // read before the recording is moved into the session.
  int width = host->surfaceWidth(), height = host->surfaceHeight();
  if (recording) {
    width = recording->surfaceWidth;
    height = recording->surfaceHeight;
    // The recorded answers stand in for Java, so no VM is started.
    replay = ReplaySession::begin(std::move(*recording), host->frames(), error);
    if (!replay) return fail(error);
    host->setReplay(replay.get());
  } else {
    if (!options->recordFile.empty()) {
      record = RecordSession::begin(options->recordFile, width, height, host->frames(), host->input(), error);
      if (!record) return fail(error);
    }
    // As in the app, the library reaches its Java part from the first connector call on.
    JavaVM* vm = startEmbeddedJvm({eng::FileUtils::shared()->getWritablePath(), "", ""});
    // What a phone would have opened, the stand-in tells the window.
    if (vm) host->setNoticeSource([vm] { return takeStandInNotice(vm); });
  }
  tumblerooNativeInit(width, height);
  int status = host->run(options->autoplayFrames);
  if (options->autoplayFrames) {
    std::fprintf(stderr, "tumbleroo: autoplay done: %ld frames, %d taps\n", *options->autoplayFrames,
                 host->autoplayTaps());
  }
  // Runs whatever status the game ended with; a failure here replaces that status.
  if (record && !record->finish(error)) status = fail(error);
  if (replay) {
    std::fprintf(stderr, "tumbleroo: replay shown: %llu frames\n",
                 static_cast<unsigned long long>(host->frames().framesRun()));
    // Drift is reported only for a replay that reached its end, and it is a message alone: the
    // status stays as it was.
    if (replay->finished() && !replay->drift().empty())
      std::fprintf(stderr, "tumbleroo: %s\n", replay->drift().c_str());
  }
  if (trace && !trace->close())
    status = fail("the trace " + options->traceFile + " could not be written whole");

  // The audio device closes before SDL does.
  eng::SoundEngine::install(nullptr);
  // Left to its scope, the host would be destroyed after SDL_Quit, when main returns, so it is
  // released by hand first.
  host.reset();
  SDL_Quit();
  return status;
}
