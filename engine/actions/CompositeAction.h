#pragma once
// An interval action built of other actions. It steps its parts by time, so the time a part
// leaves over flows into the next part within the same step and long chains never drift.
#include "engine/actions/Action.h"

namespace eng {

class CompositeAction : public IntervalAction {
 public:
  // Seeks to t × duration by stepping the parts; an earlier time than reached is ignored, so
  // only forward-moving wrappers (easings) should drive a composite through update.
  void update(float t) override;

 protected:
  explicit CompositeAction(float duration) : IntervalAction(duration) {}
  // Steps the parts, and counts the time they used for the composite.
  double step(double dt) final;
  // Steps the parts by dt seconds; the same return convention as advance.
  virtual double stepParts(double dt) = 0;
  // True when a part's step stopped this action (its node went, or a call-back stopped it):
  // the caller must then touch neither the parts nor the node again.
  bool wasStopped() const { return target_ == nullptr; }
};

}  // namespace eng
