#include "engine/actions/ScaleActions.h"

#include "engine/actions/ActionArgs.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace eng {

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY)
    : IntervalAction(checkedDuration(duration, "ScaleTo")), endX_(scaleX), endY_(scaleY) {}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  return finishCreate(new ScaleTo(duration, scaleX, scaleY), true);
}

void ScaleTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  if (!target_) return;
  startX_ = target_->getScaleX();
  startY_ = target_->getScaleY();
}

void ScaleTo::update(float t) {
  if (!target_) return;
  target_->setScaleX(startX_ + (endX_ - startX_) * t);
  target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

ScaleTo* ScaleTo::clone() const {
  return create(duration_, endX_, endY_);
}

// The factors passed to the base only fill the end scales until startWithTarget sets the real
// ones.
ScaleBy::ScaleBy(float duration, float factorX, float factorY)
    : ScaleTo(duration, factorX, factorY), factorX_(factorX), factorY_(factorY) {}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
  return finishCreate(new ScaleBy(duration, factorX, factorY), true);
}

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // Starting at 2 with factor 3 ends at 6; a repeated run starts at 6 and ends at 18.
  endX_ = startX_ * factorX_;
  endY_ = startY_ * factorY_;
}

ScaleBy* ScaleBy::clone() const {
  return create(duration_, factorX_, factorY_);
}

ScaleBy* ScaleBy::reverse() const {
  // Checked before dividing, since 1 / 0 would give an infinite factor. Otherwise 4 reverses to
  // 0.25.
  if (factorX_ == 0 || factorY_ == 0) {
    logTagged(LogPriority::Warn, kEngineLogTag, "ScaleBy: a factor of 0 has no reverse");
    return nullptr;
  }
  return create(duration_, 1 / factorX_, 1 / factorY_);
}

}  // namespace eng
