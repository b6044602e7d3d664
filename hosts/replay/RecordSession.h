#pragma once
// A recorded run: its start (the generator's state, the stamp clock, the surface, the stores as
// the game finds them) is written before the native init, then every input through the host's
// door and every answer of the platform as it reaches the game, then the end line.
#include <memory>
#include <string>

#include "hosts/core/FrameDriver.h"
#include "hosts/core/GameInput.h"
#include "hosts/replay/RecordingAnswers.h"
#include "hosts/replay/RecordingWriter.h"

namespace tumbleroo::replay {

class RecordSession {
 public:
  // Before the native init, which will be given the surface (pixels). None, with the reason in
  // `error`, when the file cannot be made or a store cannot be read. `frames` and `input` must
  // outlive the session.
  static std::unique_ptr<RecordSession> begin(const std::string& path, int surfaceWidth, int surfaceHeight,
                                              const core::FrameDriver& frames, core::GameInput& input,
                                              std::string& error);
  ~RecordSession();
  RecordSession(const RecordSession&) = delete;
  RecordSession& operator=(const RecordSession&) = delete;

  // Writes the end line with the frames run; false, with the reason, when the recording could
  // not be written whole.
  bool finish(std::string& error);

 private:
  RecordSession(std::unique_ptr<RecordingWriter> writer, const core::FrameDriver& frames,
                core::GameInput& input);
  void stop();

  std::unique_ptr<RecordingWriter> writer_;
  const core::FrameDriver& frames_;
  core::GameInput& input_;
  RecordingAnswers answers_;
  bool stopped_ = false;
};

}  // namespace tumbleroo::replay
