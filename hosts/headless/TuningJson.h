#pragma once
// What tumbleroo-sim --tuning prints: the game's tuning numbers that the balance report needs,
// as one JSON object on a line.
#include <string>

namespace tumbleroo::headless {

// {"frames_per_second":60,"lane_speed":6,"lane_slowdown":3.8,"grade_bounds":[10,...,50]}: the
// speeds in points per frame, the bounds in points (grade g takes distances below the g-th).
std::string tuningJson();

}  // namespace tumbleroo::headless
