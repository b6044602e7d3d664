#pragma once
// Call-backs as actions, run on the action's first step (inside sequences: when reached).
#include <functional>

#include "engine/actions/Action.h"

namespace eng {

class CallFunc : public InstantAction {
 public:
  static CallFunc* create(std::function<void()> fn);
  void execute() override;
  CallFunc* clone() const override;

 private:
  explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
  std::function<void()> fn_;
};

// Hands the call-back the node the action runs on (the sender).
class CallFuncN : public InstantAction {
 public:
  static CallFuncN* create(std::function<void(Node*)> fn);
  void execute() override;
  CallFuncN* clone() const override;

 private:
  explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
  std::function<void(Node*)> fn_;
};

}  // namespace eng
