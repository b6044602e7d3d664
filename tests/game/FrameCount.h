#pragma once
// Frames of 1/60 s that a span of scheduler time takes at the normal time scale.
#include <cmath>

namespace tumbleroo::test {

inline int framesFor(double seconds) {
  return static_cast<int>(std::lround(seconds * 60));
}

}  // namespace tumbleroo::test
