#pragma once
// The trace of a game played in a window (tumbleroo --trace FILE, the page's ?trace): the game's
// events as the sim writes them, so the trace of a played game and that of its replay can be
// compared line by line.
#include <cstdio>
#include <memory>
#include <string>

#include "hosts/trace/SceneTrace.h"
#include "hosts/trace/TraceWriter.h"

namespace tumbleroo::trace {

class WindowTrace {
 public:
  // Opens the file and starts following the game (before the native init); none, with the
  // reason in `error`, when the file cannot be made.
  static std::unique_ptr<WindowTrace> open(const std::string& path, std::string& error);
  ~WindowTrace();
  WindowTrace(const WindowTrace&) = delete;
  WindowTrace& operator=(const WindowTrace&) = delete;

  SceneTrace& scenes() { return scenes_; }
  // Stops following and closes the file; false when it could not be written whole.
  bool close();

 private:
  explicit WindowTrace(std::FILE* file);

  std::FILE* file_;
  TraceWriter writer_;
  SceneTrace scenes_;
};

}  // namespace tumbleroo::trace
