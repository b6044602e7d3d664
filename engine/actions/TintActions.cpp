#include "engine/actions/TintActions.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionArgs.h"
#include "engine/scene/Node.h"

namespace eng {
namespace {

// Clamps before narrowing: 200 with delta 100 gives 250 at t = 0.5 and 255 at t = 1, where a bare
// cast of 300 would wrap to 44.
std::uint8_t channel(int from, int delta, float t) {
  const long value = std::lround(static_cast<float>(from) + static_cast<float>(delta) * t);
  return static_cast<std::uint8_t>(std::clamp(value, 0L, 255L));
}

}  // namespace

TintBy::TintBy(float duration, int deltaR, int deltaG, int deltaB)
    : IntervalAction(checkedDuration(duration, "TintBy")), delta_{deltaR, deltaG, deltaB} {}

TintBy* TintBy::create(float duration, int deltaR, int deltaG, int deltaB) {
  return finishCreate(new TintBy(duration, deltaR, deltaG, deltaB), true);
}

void TintBy::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  if (!target_) return;
  const Color3B c = target_->getColor();
  from_[0] = c.r;
  from_[1] = c.g;
  from_[2] = c.b;
}

void TintBy::update(float t) {
  if (!target_) return;
  target_->setColor(Color3B{channel(from_[0], delta_[0], t), channel(from_[1], delta_[1], t),
                            channel(from_[2], delta_[2], t)});
}

TintBy* TintBy::clone() const {
  return create(duration_, delta_[0], delta_[1], delta_[2]);
}

TintBy* TintBy::reverse() const {
  return create(duration_, -delta_[0], -delta_[1], -delta_[2]);
}

TintTo::TintTo(float duration, Color3B color)
    : TintBy(checkedDuration(duration, "TintTo"), 0, 0, 0), to_(color) {}

TintTo* TintTo::create(float duration, Color3B color) {
  return finishCreate(new TintTo(duration, color), true);
}

void TintTo::startWithTarget(Node* target) {
  TintBy::startWithTarget(target);
  // The difference is signed: from 200 to 55 gives -145. It needs from_ as set by the base call.
  delta_[0] = to_.r - from_[0];
  delta_[1] = to_.g - from_[1];
  delta_[2] = to_.b - from_[2];
}

TintTo* TintTo::clone() const {
  return create(duration_, to_);
}

}  // namespace eng
