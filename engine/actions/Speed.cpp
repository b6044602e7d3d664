#include "engine/actions/Speed.h"

#include "engine/platform/Log.h"

namespace eng {

// The duration is the inner action's at normal pace.
Speed::Speed(IntervalAction* inner, float speed) : CompositeAction(inner->getDuration()), inner_(inner) {
  setSpeed(speed);
}

Speed* Speed::create(IntervalAction* inner, float speed) {
  if (!inner) {
    logTagged(LogPriority::Warn, kEngineLogTag, "Speed: no action to run");
    return nullptr;
  }
  return finishCreate(new Speed(inner, speed), true);
}

void Speed::setSpeed(float speed) {
  if (speed >= 0) {
    speed_ = speed;
    return;
  }
  logTagged(LogPriority::Warn, kEngineLogTag, "Speed: bad factor %f, using 0", static_cast<double>(speed));
  speed_ = 0;
}

void Speed::startWithTarget(Node* target) {
  CompositeAction::startWithTarget(target);
  inner_->startWithTarget(target);
}

void Speed::stop() {
  if (!wasStopped()) inner_->stop();
  CompositeAction::stop();
}

double Speed::stepParts(double dt) {
  if (speed_ == 0) return -1;
  // The inner action's left-over time is its own; at this pace it is worth less or more.
  return inner_->advance(dt * speed_) / speed_;
}

// The copy of an interval action is an interval action of the same kind.
Speed* Speed::clone() const {
  return create(static_cast<IntervalAction*>(inner_->clone()), speed_);
}

}  // namespace eng
