/*
 * Keeps the time of the next due step and moves it on by whole steps, so fractions carry over
 * between calls.
 */
#include "hosts/sdl/FramePacer.h"

#include <algorithm>

namespace tumbleroo::sdl {

void FramePacer::restart(double now) {
  next_ = now;
  started_ = true;
}

int FramePacer::due(double now) {
  if (!started_) restart(now);
  int steps = 0;
  // With the defaults and next_ at 0, a `now` of 0.04 gives 3 steps; a `now` of 1 gives 4 and
  // drops the rest.
  while (next_ <= now && steps < maxCatchUp_) {
    next_ += step_;
    ++steps;
  }
  if (next_ <= now) next_ = now + step_;  // too far behind: start again from here
  return steps;
}

double FramePacer::untilNext(double now) const {
  return started_ ? std::max(0.0, next_ - now) : 0.0;
}

}  // namespace tumbleroo::sdl
