#include "engine/actions/Action.h"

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
