#pragma once
// Plays an interval action backwards in time (its progress runs from 1 to 0).
#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace eng {

class ReverseTime : public IntervalAction {
 public:
  // A missing action gives none.
  static ReverseTime* create(IntervalAction* inner);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  ReverseTime* clone() const override;

 private:
  explicit ReverseTime(IntervalAction* inner);
  Ref<IntervalAction> inner_;
};

}  // namespace eng
