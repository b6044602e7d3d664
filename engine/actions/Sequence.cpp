#include "engine/actions/Sequence.h"

#include "engine/actions/ActionArgs.h"

namespace eng {
namespace {

float totalDuration(const std::vector<Ref<FiniteTimeAction>>& actions) {
  double total = 0;
  for (const auto& action : actions) total += action->getDuration();
  return static_cast<float>(total);
}

}  // namespace

// The base is initialised first, so the durations are summed before the list is moved away.
Sequence::Sequence(std::vector<Ref<FiniteTimeAction>> actions)
    : CompositeAction(totalDuration(actions)), actions_(std::move(actions)) {}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  return finishCreate(new Sequence(checkedParts(actions, "Sequence")), true);
}

void Sequence::startWithTarget(Node* target) {
  CompositeAction::startWithTarget(target);
  current_ = 0;
  if (!actions_.empty()) actions_.front()->startWithTarget(target);
}

void Sequence::stop() {
  // Only the current part has been started and not yet stopped.
  if (!wasStopped() && current_ < actions_.size()) actions_[current_]->stop();
  CompositeAction::stop();
}

double Sequence::stepParts(double dt) {
  double left = dt;
  while (current_ < actions_.size()) {
    FiniteTimeAction* action = actions_[current_].get();
    left = action->advance(left);
    if (wasStopped() || left < 0) return left;
    action->stop();
    if (++current_ < actions_.size()) actions_[current_]->startWithTarget(target_);
  }
  return left;
}

Sequence* Sequence::clone() const {
  std::vector<FiniteTimeAction*> copies;
  copies.reserve(actions_.size());
  for (const auto& action : actions_) copies.push_back(action->clone());
  return create(copies);
}

Sequence* Sequence::reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  reversed.reserve(actions_.size());
  for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
    FiniteTimeAction* back = (*it)->reverse();
    // A partial reverse would not undo the whole, so one missing reverse gives up the lot.
    if (!back) return nullptr;
    reversed.push_back(back);
  }
  return create(reversed);
}

}  // namespace eng
