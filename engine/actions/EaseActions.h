#pragma once
// Easing wrappers: they run an interval action with its progress bent by a curve.
#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace eng {

namespace easing {
// Starts slowly, ends fast: t^rate.
float in(float t, float rate);
// Starts fast, ends slowly: t^(1/rate).
float out(float t, float rate);
}  // namespace easing

// Common part of the wrappers: the inner action, started and stopped with the wrapper.
class EaseAction : public IntervalAction {
 public:
  void startWithTarget(Node* target) override;
  void stop() override;

 protected:
  EaseAction(IntervalAction* inner, float rate);
  Ref<IntervalAction> inner_;
  float rate_;
};

class EaseIn : public EaseAction {
 public:
  // Rate above 1 bends the curve; a missing action gives none.
  static EaseIn* create(IntervalAction* inner, float rate);
  void update(float t) override;
  EaseIn* clone() const override;

 private:
  using EaseAction::EaseAction;
};

class EaseOut : public EaseAction {
 public:
  static EaseOut* create(IntervalAction* inner, float rate);
  void update(float t) override;
  EaseOut* clone() const override;

 private:
  using EaseAction::EaseAction;
};

}  // namespace eng
