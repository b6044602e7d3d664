/*
 * Passes frame costs to the page's tumblerooFrames object and asks it how many more steps may run.
 */
#include "hosts/web/FrameReport.h"

#include <emscripten/emscripten.h>

namespace tumbleroo::web {

namespace {
EM_JS(void, recordFrame, (int steps, double stepMilliseconds, double drawMilliseconds),
      { Module.tumblerooFrames.record(steps, stepMilliseconds, drawMilliseconds); });
// With holdAtStep at 100 and 97 steps run, 3 remain; from step 100 on the answer stays 0. An unset
// hold gives -1, which must stay distinct from 0.
EM_JS(int, stepsAllowedAfter, (double stepsRun), {
  var hold = Module.tumblerooFrames.holdAtStep;
  return hold == null ? -1 : Math.max(0, hold - stepsRun);
});
}  // namespace

int stepsAllowed(std::uint64_t stepsRun) {
  return stepsAllowedAfter(static_cast<double>(stepsRun));
}

void reportFrame(int steps, double stepMilliseconds, double drawMilliseconds) {
  recordFrame(steps, stepMilliseconds, drawMilliseconds);
}

}  // namespace tumbleroo::web
