/*
 * Takes the place of the log sink while it lives and hands the earlier one back at the end, so
 * nested captures must end in reverse order.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>
#include <utility>

namespace tumbleroo::test {

// The sink holds `this`, so the object must stay where it was built.
LogCapture::LogCapture()
    : previous_(eng::setLogSink(
          [this](eng::LogPriority priority, const std::string& tag, const std::string& message) {
            lines_.push_back({priority, tag, message});
          })) {}

LogCapture::~LogCapture() {
  eng::setLogSink(std::move(previous_));
}

std::size_t LogCapture::count(const std::string& part) const {
  // A line with the text twice counts once.
  return static_cast<std::size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& line) {
    return line.text().find(part) != std::string::npos;
  }));
}

std::string LogCapture::dump() const {
  std::string out;
  for (const Line& line : lines_) out += line.text() + "\n";
  return out;
}

}  // namespace tumbleroo::test
