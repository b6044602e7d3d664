#pragma once
// Runs an action faster or slower; the factor may change at any moment without a restart.
#include "engine/actions/CompositeAction.h"
#include "engine/base/Ref.h"

namespace eng {

class Speed : public CompositeAction {
 public:
  // Factor 1 is normal pace, 2 twice as fast, 0 freezes the action where it is. A missing
  // action gives none.
  static Speed* create(IntervalAction* inner, float speed);
  void startWithTarget(Node* target) override;
  void stop() override;
  Speed* clone() const override;

  float getSpeed() const { return speed_; }
  // A negative or not-a-number factor is logged and taken as 0.
  void setSpeed(float speed);

 protected:
  double stepParts(double dt) override;

 private:
  Speed(IntervalAction* inner, float speed);
  Ref<IntervalAction> inner_;
  float speed_ = 1;
};

}  // namespace eng
