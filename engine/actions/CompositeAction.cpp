/*
 * Converts part steps into the composite's own elapsed time, which update compares with to seek
 * forward.
 */
#include "engine/actions/CompositeAction.h"

#include <cmath>

namespace eng {

double CompositeAction::step(double dt) {
  if (wasStopped()) return 0;
  const double left = stepParts(dt);
  if (wasStopped()) {
    done_ = true;
    return 0;
  }
  if (left >= 0) {
    done_ = true;
    // Counts only time used: dt 0.5 with 0.2 left adds 0.3.
    elapsed_ += dt - left;
  } else {
    elapsed_ += dt;
  }
  return left;
}

void CompositeAction::update(float t) {
  if (!std::isfinite(duration_)) return;
  const double ahead = static_cast<double>(t) * duration_ - elapsed_;
  if (ahead > 0 || (t >= 1 && !done_)) advance(ahead > 0 ? ahead : 0);
}

}  // namespace eng
