#pragma once
// Runs an action again and again; each round starts with the time the last one left over.
#include "engine/actions/CompositeAction.h"
#include "engine/base/Ref.h"

namespace eng {

// A fixed number of rounds; its duration is rounds × the action's duration.
class Repeat : public CompositeAction {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  void startWithTarget(Node* target) override;
  void stop() override;
  Repeat* clone() const override;

 protected:
  double stepParts(double dt) override;

 private:
  Repeat(FiniteTimeAction* action, unsigned times);
  Ref<FiniteTimeAction> action_;
  unsigned times_;
  unsigned rounds_ = 0;
};

// Rounds without end; its duration is infinite, so it never ends by itself. A round of an
// action without duration is run once per step.
class RepeatForever : public CompositeAction {
 public:
  static RepeatForever* create(FiniteTimeAction* action);
  void startWithTarget(Node* target) override;
  void stop() override;
  RepeatForever* clone() const override;

 protected:
  double stepParts(double dt) override;

 private:
  explicit RepeatForever(FiniteTimeAction* action);
  Ref<FiniteTimeAction> action_;
};

}  // namespace eng
