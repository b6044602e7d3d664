/*
 * Sets up the process-wide state a replay needs, then feeds it input. begin writes the stores,
 * seeds the generator, pins the clock and installs the answers; the destructor takes back the last
 * two. In between, feed runs before each frame until finished says so, and drift sums up the
 * mismatches that the answers counted.
 */
#include "hosts/replay/ReplaySession.h"

#include "TXLibrary/bridge/TXConnector.h"
#include "engine/platform/FileUtils.h"
#include "hosts/replay/GeneratorState.h"
#include "hosts/replay/PinnedStampClock.h"
#include "hosts/replay/StoreFiles.h"

namespace tumbleroo::replay {

// The answers are copied from the member, because the parameter has been moved from by then; this
// relies on recording_ being declared before answers_.
ReplaySession::ReplaySession(Recording recording, const core::FrameDriver& frames)
    : recording_(std::move(recording)), frames_(frames), answers_(recording_.answers, frames) {}

std::unique_ptr<ReplaySession> ReplaySession::begin(Recording recording, const core::FrameDriver& frames,
                                                    std::string& error) {
  // Comes first because it can fail: at this point no clock is pinned and no answers are installed
  // that would need undoing.
  if (!writeStoreFiles(recording.files, eng::FileUtils::shared()->getWritablePath(), error)) return nullptr;
  std::unique_ptr<ReplaySession> session(new ReplaySession(std::move(recording), frames));
  setGeneratorState(session->recording_.generator);
  pinStampClock(session->recording_.clock, frames);
  TXConnector::setPlatformAnswers(&session->answers_);
  return session;
}

ReplaySession::~ReplaySession() {
  TXConnector::setPlatformAnswers(nullptr);
  unpinStampClock();
}

void ReplaySession::feed(core::GameInput& input) {
  const auto now = static_cast<long>(frames_.framesRun());
  // Takes everything up to the current frame, so several events of one frame go in together, in
  // recorded order.
  while (next_ < recording_.inputs.size() && recording_.inputs[next_].frame <= now) {
    input.apply(recording_.inputs[next_++]);
  }
}

bool ReplaySession::finished() const {
  return static_cast<long>(frames_.framesRun()) >= recording_.frames;
}

std::string ReplaySession::drift() const {
  const long elsewhere = answers_.askedElsewhere();
  const long left = answers_.leftOver();
  if (elsewhere == 0 && left == 0) return {};
  return "the replay went its own way: " + std::to_string(elsewhere) +
         " platform answers asked at other frames than recorded or beyond the recording, " +
         std::to_string(left) + " recorded answers never asked for";
}

}  // namespace tumbleroo::replay
