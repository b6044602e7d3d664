/*
 * A wait is an interval action with an empty update, so only the elapsed time counted by
 * IntervalAction matters.
 */
#pragma once
// Waits; useful in sequences.
#include "engine/actions/Action.h"

namespace eng {

class DelayTime : public IntervalAction {
 public:
  static DelayTime* create(float duration);
  void update(float t) override { (void)t; }
  DelayTime* clone() const override;
  // Waiting is the same in both directions.
  DelayTime* reverse() const override { return clone(); }

 private:
  explicit DelayTime(float duration);
};

}  // namespace eng
