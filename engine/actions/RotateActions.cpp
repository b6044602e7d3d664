#include "engine/actions/RotateActions.h"

#include "engine/actions/ActionArgs.h"
#include "engine/scene/Node.h"

namespace eng {

RotateBy::RotateBy(float duration, float degrees)
    : IntervalAction(checkedDuration(duration, "RotateBy")), delta_(degrees) {}

RotateBy* RotateBy::create(float duration, float degrees) {
  return finishCreate(new RotateBy(duration, degrees), true);
}

void RotateBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  if (target_) start_ = target_->getRotation();
}

// Start 30 and delta 90 give 75 at t = 0.5.
void RotateBy::update(float t) {
  if (target_) target_->setRotation(start_ + delta_ * t);
}

RotateBy* RotateBy::clone() const {
  return create(duration_, delta_);
}

RotateBy* RotateBy::reverse() const {
  return create(duration_, -delta_);
}

RotateTo::RotateTo(float duration, float degrees)
    : RotateBy(checkedDuration(duration, "RotateTo"), 0), end_(degrees) {}

RotateTo* RotateTo::create(float duration, float degrees) {
  return finishCreate(new RotateTo(duration, degrees), true);
}

void RotateTo::startWithTarget(Node* target) {
  RotateBy::startWithTarget(target);
  // Relies on start_ from the base call; on a second run from the end angle the turn is 0.
  delta_ = end_ - start_;
}

RotateTo* RotateTo::clone() const {
  return create(duration_, end_);
}

}  // namespace eng
