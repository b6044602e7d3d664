#include "hosts/web/FrameReport.h"

#include <emscripten/emscripten.h>

namespace tumbleroo::web {

namespace {
EM_JS(void, recordFrame, (int steps, double milliseconds),
      { Module.tumblerooFrames.record(steps, milliseconds); });
EM_JS(int, stepsAllowedAfter, (double stepsRun), {
  var hold = Module.tumblerooFrames.holdAtStep;
  return hold == null ? -1 : Math.max(0, hold - stepsRun);
});
}  // namespace

int stepsAllowed(std::uint64_t stepsRun) {
  return stepsAllowedAfter(static_cast<double>(stepsRun));
}

void reportFrame(int steps, double milliseconds) {
  recordFrame(steps, milliseconds);
}

}  // namespace tumbleroo::web
