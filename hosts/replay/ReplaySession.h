#pragma once
// A replay's world: the game starts from what the recording found (the stores in the writable
// directory, the generator's state, the stamp clock, the platform's answers) and is handed the
// recorded input frame by frame through the host's own input door.
#include <memory>
#include <string>

#include "hosts/core/FrameDriver.h"
#include "hosts/core/GameInput.h"
#include "hosts/replay/Recording.h"
#include "hosts/replay/ReplayAnswers.h"

namespace tumbleroo::replay {

class ReplaySession {
 public:
  // Before the native init, with the writable directory already set (a fresh one: the stores are
  // written into it). None, with the reason in `error`, when they cannot be written. `frames`
  // counts the frames of the replay and must outlive the session.
  static std::unique_ptr<ReplaySession> begin(Recording recording, const core::FrameDriver& frames,
                                              std::string& error);
  ~ReplaySession();
  ReplaySession(const ReplaySession&) = delete;
  ReplaySession& operator=(const ReplaySession&) = delete;

  const Recording& recording() const { return recording_; }
  // Before each frame: the input recorded for it.
  void feed(core::GameInput& input);
  // Every recorded frame has run.
  bool finished() const;
  // After a replay to the end: one line when the game asked the platform other things, or at
  // other frames, than it did in the recording (the replay went its own way); else empty.
  std::string drift() const;

 private:
  ReplaySession(Recording recording, const core::FrameDriver& frames);

  Recording recording_;
  const core::FrameDriver& frames_;
  ReplayAnswers answers_;
  std::size_t next_ = 0;
};

}  // namespace tumbleroo::replay
