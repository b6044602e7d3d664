/*
 * Places a node on a cubic curve measured from where it stood at the start. Both kinds share one
 * update that works on offsets; the absolute kind converts its points into offsets at each start,
 * once the base class has recorded the position.
 */
#include "engine/actions/BezierActions.h"

#include "engine/actions/ActionArgs.h"
#include "engine/scene/Node.h"

namespace eng {
namespace {

// Cubic Bezier through 0, c1, c2, e at t in [0, 1].
float cubic(float c1, float c2, float e, float t) {
  // The curve starts at 0, so the term for the first point drops out.
  const float u = 1 - t;
  return 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * e;
}

}  // namespace

BezierBy::BezierBy(float duration, const BezierConfig& config)
    : IntervalAction(checkedDuration(duration, "BezierBy")), config_(config) {}

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
  return finishCreate(new BezierBy(duration, config), true);
}

void BezierBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  if (target_) start_ = target_->getPosition();
}

void BezierBy::update(float t) {
  if (!target_) return;
  const Point offset{cubic(config_.control1.x, config_.control2.x, config_.end.x, t),
                     cubic(config_.control1.y, config_.control2.y, config_.end.y, t)};
  // Computed from the start, not added to the current position, so rounding does not pile up, but
  // other moves made meanwhile are overwritten.
  target_->setPosition(start_ + offset);
}

BezierBy* BezierBy::clone() const {
  return create(duration_, config_);
}

BezierBy* BezierBy::reverse() const {
  const Point back{-config_.end.x, -config_.end.y};
  // Seen from the old end, the controls swap and all points shift by -end: x values 1, 3, 4 become
  // -1, -3, -4.
  return create(duration_, BezierConfig{config_.control2 + back, config_.control1 + back, back});
}

BezierTo::BezierTo(float duration, const BezierConfig& config)
    : BezierBy(checkedDuration(duration, "BezierTo"), config), absolute_(config) {}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
  return finishCreate(new BezierTo(duration, config), true);
}

void BezierTo::startWithTarget(Node* target) {
  BezierBy::startWithTarget(target);
  config_ = BezierConfig{absolute_.control1 - start_, absolute_.control2 - start_, absolute_.end - start_};
}

BezierTo* BezierTo::clone() const {
  // Copies the absolute points, since config_ holds offsets once the action has started.
  return create(duration_, absolute_);
}

}  // namespace eng
