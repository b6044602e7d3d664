#pragma once
// Runs actions at the same time; its duration is the longest of theirs, and it ends when all
// of them have ended.
#include <initializer_list>
#include <vector>

#include "engine/actions/CompositeAction.h"
#include "engine/base/Ref.h"

namespace eng {

class Spawn : public CompositeAction {
 public:
  // Null entries are logged and left out; an empty spawn ends on its first step.
  static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  void startWithTarget(Node* target) override;
  void stop() override;
  Spawn* clone() const override;
  // Each action reversed, the shorter ones delayed so that all end together; none when one of
  // the actions has no reverse.
  Spawn* reverse() const override;

 protected:
  double stepParts(double dt) override;

 private:
  explicit Spawn(std::vector<Ref<FiniteTimeAction>> actions);
  std::vector<Ref<FiniteTimeAction>> actions_;
  std::vector<bool> running_;  // started and not yet ended, per action
};

}  // namespace eng
