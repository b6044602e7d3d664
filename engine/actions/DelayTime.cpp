/*
 * Builds a timed action with a checked duration; its clone takes the stored duration, not the
 * elapsed time.
 */
#include "engine/actions/DelayTime.h"

#include "engine/actions/ActionArgs.h"

namespace eng {

DelayTime::DelayTime(float duration) : IntervalAction(checkedDuration(duration, "DelayTime")) {}

DelayTime* DelayTime::create(float duration) {
  return finishCreate(new DelayTime(duration), true);
}

DelayTime* DelayTime::clone() const {
  return create(duration_);
}

}  // namespace eng
