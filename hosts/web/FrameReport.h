#pragma once
// What the page learns of the frames (page/frames.js keeps it for the tests and the benchmark):
// the time of the first drawn frame and the cost of each turn that stepped and drew; and what
// the page lets the game do: a page that holds the game at a step (for a picture of exactly
// that moment) gets no further.
#include <cstdint>

namespace tumbleroo::web {

// steps: director steps run this turn (with the events before them); the milliseconds they took
// and those of the draw that followed, on the page's clock.
void reportFrame(int steps, double stepMilliseconds, double drawMilliseconds);
// How many more director steps the page allows after stepsRun; -1 for no limit.
int stepsAllowed(std::uint64_t stepsRun);

}  // namespace tumbleroo::web
