#pragma once
// Collects the engine's log lines while it lives; the sink it replaced comes back afterwards.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace tumbleroo::test {

class LogCapture {
 public:
  struct Line {
    eng::LogPriority priority;
    std::string tag;
    std::string message;
    std::string text() const { return tag + ": " + message; }
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  // Lines whose "tag: message" text contains the part.
  std::size_t count(const std::string& part) const;
  bool contains(const std::string& part) const { return count(part) > 0; }
  // Every line as "tag: message", one per line (for failure messages).
  std::string dump() const;
  void clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  eng::LogSink previous_;
};

}  // namespace tumbleroo::test
