/*
 * Ties a recording's writer to the running game: begin writes the start block and then hooks the
 * clock, the platform's answers and the input listener, and stop takes the three hooks off again.
 * Whatever the hooks catch in between goes to the one writer that the session owns. finish unhooks
 * first and then has the writer close the recording.
 */
#include "hosts/replay/RecordSession.h"

#include <ctime>

#include "TXLibrary/bridge/TXConnector.h"
#include "hosts/replay/GeneratorState.h"
#include "hosts/replay/PinnedStampClock.h"
#include "hosts/replay/StoreFiles.h"

namespace tumbleroo::replay {

// answers_ keeps a reference to *writer_, so writer_ must stay declared before it.
RecordSession::RecordSession(std::unique_ptr<RecordingWriter> writer, const core::FrameDriver& frames,
                             core::GameInput& input)
    : writer_(std::move(writer)), frames_(frames), input_(input), answers_(*writer_, frames) {}

std::unique_ptr<RecordSession> RecordSession::begin(const std::string& path, int surfaceWidth,
                                                    int surfaceHeight, const core::FrameDriver& frames,
                                                    core::GameInput& input, std::string& error) {
  Recording start;
  auto files = readStoreFiles(error);
  if (!files) return nullptr;
  start.files = std::move(*files);
  start.generator = currentGeneratorState();
  start.clock = std::time(nullptr);
  start.surfaceWidth = surfaceWidth;
  start.surfaceHeight = surfaceHeight;
  auto writer = RecordingWriter::create(path, error);
  if (!writer) return nullptr;
  writer->writeStart(start);

  // Both steps that can fail are behind us, so an early return never leaves a hook in place.
  std::unique_ptr<RecordSession> session(new RecordSession(std::move(writer), frames, input));
  pinStampClock(start.clock, frames);
  TXConnector::setPlatformAnswers(&session->answers_);
  input.setListener([out = session->writer_.get()](const core::InputEvent& event) { out->write(event); });
  return session;
}

void RecordSession::stop() {
  // finish and the destructor both come here; the second call must not clear hooks a later session
  // may have set.
  if (stopped_) return;
  stopped_ = true;
  input_.setListener(nullptr);
  TXConnector::setPlatformAnswers(nullptr);
  unpinStampClock();
}

RecordSession::~RecordSession() {
  stop();
}

bool RecordSession::finish(std::string& error) {
  stop();
  if (writer_->finish(static_cast<long>(frames_.framesRun()))) return true;
  error = "the recording " + writer_->path() + " could not be written whole";
  return false;
}

}  // namespace tumbleroo::replay
