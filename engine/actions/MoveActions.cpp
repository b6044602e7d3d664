#include "engine/actions/MoveActions.h"

#include "engine/actions/ActionArgs.h"
#include "engine/scene/Node.h"

namespace eng {

MoveBy::MoveBy(float duration, Point delta)
    : IntervalAction(checkedDuration(duration, "MoveBy")), delta_(delta) {}

MoveBy* MoveBy::create(float duration, Point delta) {
  return finishCreate(new MoveBy(duration, delta), true);
}

void MoveBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  if (target_) start_ = target_->getPosition();
}

// Computed from start_, not from the last position: start 10 and delta 100 give 35 at t = 0.25.
void MoveBy::update(float t) {
  if (target_) target_->setPosition(start_ + delta_ * t);
}

MoveBy* MoveBy::clone() const {
  return create(duration_, delta_);
}

MoveBy* MoveBy::reverse() const {
  return create(duration_, Point{-delta_.x, -delta_.y});
}

MoveTo::MoveTo(float duration, Point position)
    : MoveBy(checkedDuration(duration, "MoveTo"), Point{}), end_(position) {}

MoveTo* MoveTo::create(float duration, Point position) {
  return finishCreate(new MoveTo(duration, position), true);
}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  // Needs the start_ that the base call has just read.
  delta_ = end_ - start_;
}

MoveTo* MoveTo::clone() const {
  return create(duration_, end_);
}

}  // namespace eng
