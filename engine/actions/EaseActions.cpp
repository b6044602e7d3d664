/*
 * Reshapes progress with a power curve and passes it to a wrapped action's update. The wrapper
 * keeps the time; the inner action is started and stopped with it, but its own advance is not
 * called here.
 */
#include "engine/actions/EaseActions.h"

#include <cmath>

#include "engine/platform/Log.h"

namespace eng {

float easing::in(float t, float rate) {
  return std::pow(t, rate);
}

float easing::out(float t, float rate) {
  // With rate 2, t = 0.25 gives 0.5 here and 0.0625 from in.
  return std::pow(t, 1 / rate);
}

namespace {

float checkedRate(float rate) {
  // Zero must not pass, because out divides by the rate; not-a-number fails the first comparison.
  if (rate > 0 && std::isfinite(rate)) return rate;
  logTagged(LogPriority::Warn, kEngineLogTag, "ease: bad rate %f, using 1", static_cast<double>(rate));
  return 1;
}

bool hasInner(const IntervalAction* inner) {
  if (inner) return true;
  logTagged(LogPriority::Warn, kEngineLogTag, "ease: no action to ease");
  return false;
}

}  // namespace

EaseAction::EaseAction(IntervalAction* inner, float rate)
    : IntervalAction(inner->getDuration()), inner_(inner), rate_(rate) {}

void EaseAction::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  inner_->startWithTarget(target);
}

void EaseAction::stop() {
  // Must run before the base stop clears target_; the test also keeps a second stop from reaching
  // the inner action.
  if (target_) inner_->stop();
  IntervalAction::stop();
}

EaseIn* EaseIn::create(IntervalAction* inner, float rate) {
  // The null check comes first because the constructor reads the inner action's duration.
  return hasInner(inner) ? finishCreate(new EaseIn(inner, checkedRate(rate)), true) : nullptr;
}

void EaseIn::update(float t) {
  inner_->update(easing::in(t, rate_));
}

// The copy of an interval action is an interval action of the same kind.
EaseIn* EaseIn::clone() const {
  return create(static_cast<IntervalAction*>(inner_->clone()), rate_);
}

EaseOut* EaseOut::create(IntervalAction* inner, float rate) {
  return hasInner(inner) ? finishCreate(new EaseOut(inner, checkedRate(rate)), true) : nullptr;
}

void EaseOut::update(float t) {
  inner_->update(easing::out(t, rate_));
}

EaseOut* EaseOut::clone() const {
  return create(static_cast<IntervalAction*>(inner_->clone()), rate_);
}

}  // namespace eng
