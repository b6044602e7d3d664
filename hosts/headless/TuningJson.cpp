/*
 * Builds the tuning object by plain string joining, with floats written through std::to_chars,
 * which ignores the locale.
 */
#include "hosts/headless/TuningJson.h"

#include <charconv>

#include "game/GameTuning.h"

namespace tumbleroo::headless {

namespace {
// The shortest text that reads back to the same float (3.8, not 3.79999995).
std::string shortest(float value) {
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  return std::string(buf, end);
}
}  // namespace

std::string tuningJson() {
  std::string bounds;
  // Every divided bound brings its own comma; the undivided window, added below, closes the list.
  for (const float divisor : kGradeDivisors) bounds += shortest(kJudgeWindow / divisor) + ",";
  return "{\"frames_per_second\":" + std::to_string(kFramesPerSecond) +
         ",\"lane_speed\":" + shortest(kLaneSpeed) + ",\"lane_slowdown\":" + shortest(kLaneSlowdown) +
         ",\"grade_bounds\":[" + bounds + shortest(kJudgeWindow) + "]}\n";
}

}  // namespace tumbleroo::headless
