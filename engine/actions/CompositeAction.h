#pragma once
// An interval action built of other actions. It steps its parts by time, so the time a part
// leaves over flows into the next part within the same step and long chains never drift.
#include "engine/actions/Action.h"

namespace eng {

class CompositeAction : public IntervalAction {
 public:
  double advance(double dt) final {
    if (done_) return dt;
    if (wasStopped()) return 0;
    const double left = step(dt);
    if (wasStopped()) {
      done_ = true;
      return 0;
    }
    if (left >= 0) {
      done_ = true;
      elapsed_ += dt - left;
    } else {
      elapsed_ += dt;
    }
    return left;
  }
  // Seeks to t × duration by stepping the parts; an earlier time than reached is ignored, so
  // only forward-moving wrappers (easings) should drive a composite through update.
  void update(float t) override;

 protected:
  explicit CompositeAction(float duration) : IntervalAction(duration) { advancing_ = Advancing::Composite; }
  // Steps the parts by dt seconds; the same return convention as advance.
  virtual double step(double dt) = 0;
  // True when a part's step stopped this action (its node went, or a call-back stopped it):
  // the caller must then touch neither the parts nor the node again.
  bool wasStopped() const { return target_ == nullptr; }
};

}  // namespace eng
