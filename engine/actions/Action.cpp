/*
 * Starting an action binds its node and clears progress; interval steps then turn summed time into
 * update(t), while instant ones run execute once per start.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace eng {

void Action::startWithTarget(Node* target) {
  target_ = target;
  originalTarget_ = target;
}

void IntervalAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  done_ = false;
}

double IntervalAction::step(double dt) {
  elapsed_ += dt;
  // Tested before the division, so a zero duration finishes here; 0.5 s elapsed of 0.4 hands back
  // 0.1.
  if (elapsed_ + kTimeEpsilon >= duration_) {
    update(1.0f);
    done_ = true;
    return std::max(0.0, elapsed_ - duration_);
  }
  update(static_cast<float>(elapsed_ / duration_));
  return -1;
}

void InstantAction::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  done_ = false;
}

double InstantAction::advance(double dt) {
  if (!done_) {
    done_ = true;
    execute();
  }
  return dt;
}

}  // namespace eng
