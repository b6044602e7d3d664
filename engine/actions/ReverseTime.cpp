#include "engine/actions/ReverseTime.h"

#include "engine/platform/Log.h"

namespace eng {

ReverseTime::ReverseTime(IntervalAction* inner) : IntervalAction(inner->getDuration()), inner_(inner) {}

ReverseTime* ReverseTime::create(IntervalAction* inner) {
  if (!inner) {
    logTagged(LogPriority::Warn, kEngineLogTag, "ReverseTime: no action to reverse");
    return nullptr;
  }
  return finishCreate(new ReverseTime(inner), true);
}

void ReverseTime::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ReverseTime::stop() {
  // Must come before the base stop, while target_ still tells whether the action runs.
  if (target_) inner_->stop();
  IntervalAction::stop();
}

void ReverseTime::update(float t) {
  inner_->update(1 - t);
}

// The copy of an interval action is an interval action of the same kind.
ReverseTime* ReverseTime::clone() const {
  return create(static_cast<IntervalAction*>(inner_->clone()));
}

}  // namespace eng
