#pragma once
// Follows the running scene for a trace: names it ("game", "main" with its mode, "pause",
// "other"), writes a scene line when one enters, and stamps every line with the frames run
// since the current scene entered. The sim and a tracing window share it, so their traces of
// the same run are the same bytes.
#include <string>

#include "hosts/trace/TraceWriter.h"

namespace eng {
class Scene;
}

namespace tumbleroo::trace {

class SceneTrace {
 public:
  explicit SceneTrace(TraceWriter& trace) : trace_(trace) {}

  // From the director's running-scene listener.
  void sceneEntered(eng::Scene* scene);
  // Around each director frame.
  void beforeFrame() { trace_.setFrame(frame_); }
  void afterFrame() {
    ++frame_;
    trace_.setFrame(frame_);
  }

  long frame() const { return frame_; }  // frames since the current scene entered
  const std::string& name() const { return name_; }
  int mode() const { return mode_; }  // the main scene's mode; -1 for other scenes

 private:
  TraceWriter& trace_;
  long frame_ = 0;
  std::string name_;
  int mode_ = -1;
};

}  // namespace tumbleroo::trace
