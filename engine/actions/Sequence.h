#pragma once
// Runs actions one after the other; its duration is the sum of theirs.
#include <initializer_list>
#include <vector>

#include "engine/actions/CompositeAction.h"
#include "engine/base/Ref.h"

namespace eng {

class Sequence : public CompositeAction {
 public:
  // Null entries are logged and left out; an empty sequence ends on its first step.
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  void startWithTarget(Node* target) override;
  void stop() override;
  Sequence* clone() const override;
  // The reverses in the opposite order; none when one of the actions has no reverse.
  Sequence* reverse() const override;

 protected:
  double stepParts(double dt) override;

 private:
  explicit Sequence(std::vector<Ref<FiniteTimeAction>> actions);
  std::vector<Ref<FiniteTimeAction>> actions_;
  std::size_t current_ = 0;  // the part now running; actions_.size() once all have run
};

}  // namespace eng
