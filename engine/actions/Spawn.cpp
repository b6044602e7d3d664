#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/ActionArgs.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

namespace eng {
namespace {

float longestDuration(const std::vector<Ref<FiniteTimeAction>>& actions) {
  float longest = 0;
  for (const auto& action : actions) longest = std::max(longest, action->getDuration());
  return longest;
}

}  // namespace

Spawn::Spawn(std::vector<Ref<FiniteTimeAction>> actions)
    : CompositeAction(longestDuration(actions)),
      actions_(std::move(actions)),
      running_(actions_.size(), false) {}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  return finishCreate(new Spawn(checkedParts(actions, "Spawn")), true);
}

void Spawn::startWithTarget(Node* target) {
  CompositeAction::startWithTarget(target);
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    actions_[i]->startWithTarget(target);
    running_[i] = true;
  }
}

void Spawn::stop() {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    // The flags keep a part that ended in step from being stopped twice.
    if (running_[i]) actions_[i]->stop();
    running_[i] = false;
  }
  CompositeAction::stop();
}

double Spawn::stepParts(double dt) {
  // All parts get the same step, so the one that ends last leaves the least time over.
  double left = dt;
  double stillRunning = 0;
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (!running_[i]) continue;
    const double partLeft = actions_[i]->advance(dt);
    if (wasStopped()) return partLeft;
    if (partLeft < 0) {
      stillRunning = std::min(stillRunning, partLeft);
      continue;
    }
    running_[i] = false;
    actions_[i]->stop();
    left = std::min(left, partLeft);
  }
  return stillRunning < 0 ? stillRunning : left;
}

Spawn* Spawn::clone() const {
  std::vector<FiniteTimeAction*> copies;
  copies.reserve(actions_.size());
  for (const auto& action : actions_) copies.push_back(action->clone());
  return create(copies);
}

Spawn* Spawn::reverse() const {
  std::vector<FiniteTimeAction*> reversed;
  reversed.reserve(actions_.size());
  for (const auto& action : actions_) {
    FiniteTimeAction* back = action->reverse();
    if (!back) return nullptr;
    // In a 3 s spawn a 1 s part ended 2 s early, so its reverse waits 2 s first.
    const float lag = duration_ - action->getDuration();
    reversed.push_back(lag > 0 ? Sequence::create({DelayTime::create(lag), back}) : back);
  }
  return create(reversed);
}

}  // namespace eng
