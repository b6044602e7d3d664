#include "engine/actions/FadeActions.h"

#include <cmath>

#include "engine/actions/ActionArgs.h"
#include "engine/scene/Node.h"

namespace eng {

FadeTo::FadeTo(float duration, std::uint8_t opacity)
    : IntervalAction(checkedDuration(duration, "FadeTo")), to_(opacity) {}

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
  return finishCreate(new FadeTo(duration, opacity), true);
}

void FadeTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  if (target_) from_ = target_->getOpacity();
}

void FadeTo::update(float t) {
  // Rounds to the nearest step: from 0 to 255 at t = 0.5 gives 127.5, set as 128. Both ends lie in
  // 0 to 255, so for t in [0, 1] the result fits the byte.
  if (target_) target_->setOpacity(static_cast<std::uint8_t>(std::lround(from_ + (to_ - from_) * t)));
}

FadeTo* FadeTo::clone() const {
  return create(duration_, static_cast<std::uint8_t>(to_));
}

FadeIn::FadeIn(float duration) : FadeTo(duration, 255) {}

FadeIn* FadeIn::create(float duration) {
  return finishCreate(new FadeIn(duration), true);
}

void FadeIn::startWithTarget(Node* target) {
  FadeTo::startWithTarget(target);
  // Must follow the base start, which would overwrite it with the node's current opacity.
  from_ = 0;
}

FadeIn* FadeIn::clone() const {
  return create(duration_);
}

FadeTo* FadeIn::reverse() const {
  return FadeOut::create(duration_);
}

FadeOut::FadeOut(float duration) : FadeTo(duration, 0) {}

FadeOut* FadeOut::create(float duration) {
  return finishCreate(new FadeOut(duration), true);
}

void FadeOut::startWithTarget(Node* target) {
  FadeTo::startWithTarget(target);
  // Set after the base start too, so a half-transparent node jumps to nearly opaque on the first
  // short step of a long fade.
  from_ = 255;
}

FadeOut* FadeOut::clone() const {
  return create(duration_);
}

FadeTo* FadeOut::reverse() const {
  return FadeIn::create(duration_);
}

}  // namespace eng
