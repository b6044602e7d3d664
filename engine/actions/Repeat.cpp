#include "engine/actions/Repeat.h"

#include <limits>

#include "engine/actions/DelayTime.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {

// A missing action is logged and replaced by a wait of no length, so callers keep a valid action.
FiniteTimeAction* orNothing(FiniteTimeAction* action, const char* who) {
  if (action) return action;
  logTagged(LogPriority::Warn, kEngineLogTag, "%s: no action to repeat", who);
  return DelayTime::create(0);
}

}  // namespace

// Reads the action's duration at once, so create must replace a null action first.
Repeat::Repeat(FiniteTimeAction* action, unsigned times)
    : CompositeAction(static_cast<float>(static_cast<double>(action->getDuration()) * times)),
      action_(action),
      times_(times) {}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  return finishCreate(new Repeat(orNothing(action, "Repeat"), times), true);
}

void Repeat::startWithTarget(Node* target) {
  CompositeAction::startWithTarget(target);
  rounds_ = 0;
  // With no rounds the action is never started, and step hands back all of dt.
  if (times_ > 0) action_->startWithTarget(target);
}

void Repeat::stop() {
  // After the last round step has already stopped the action, so it must not be stopped again
  // here.
  if (!wasStopped() && rounds_ < times_) action_->stop();
  CompositeAction::stop();
}

double Repeat::stepParts(double dt) {
  double left = dt;
  while (rounds_ < times_) {
    left = action_->advance(left);
    if (wasStopped() || left < 0) return left;
    action_->stop();
    if (++rounds_ < times_) action_->startWithTarget(target_);
  }
  return left;
}

Repeat* Repeat::clone() const {
  return create(action_->clone(), times_);
}

RepeatForever::RepeatForever(FiniteTimeAction* action)
    : CompositeAction(std::numeric_limits<float>::infinity()), action_(action) {}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
  return finishCreate(new RepeatForever(orNothing(action, "RepeatForever")), true);
}

void RepeatForever::startWithTarget(Node* target) {
  CompositeAction::startWithTarget(target);
  action_->startWithTarget(target);
}

void RepeatForever::stop() {
  if (!wasStopped()) action_->stop();
  CompositeAction::stop();
}

double RepeatForever::stepParts(double dt) {
  double left = dt;
  for (;;) {
    const double before = left;
    left = action_->advance(left);
    if (wasStopped() || left < 0) return left;
    action_->stop();
    action_->startWithTarget(target_);
    // A round that used no time would spin for ever within this step.
    if (left >= before) return -1;
  }
}

RepeatForever* RepeatForever::clone() const {
  return create(action_->clone());
}

}  // namespace eng
