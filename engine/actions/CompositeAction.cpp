#include "engine/actions/CompositeAction.h"

#include <cmath>

namespace eng {

void CompositeAction::update(float t) {
  if (!std::isfinite(duration_)) return;
  const double ahead = static_cast<double>(t) * duration_ - elapsed_;
  if (ahead > 0 || (t >= 1 && !done_)) advance(ahead > 0 ? ahead : 0);
}

}  // namespace eng
