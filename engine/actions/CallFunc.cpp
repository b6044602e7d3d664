/*
 * Wraps functions as instant actions; an empty function does nothing, yet the action still
 * completes.
 */
#include "engine/actions/CallFunc.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> fn) {
  return finishCreate(new CallFunc(std::move(fn)), true);
}

void CallFunc::execute() {
  if (fn_) fn_();
}

CallFunc* CallFunc::clone() const {
  return create(fn_);
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
  return finishCreate(new CallFuncN(std::move(fn)), true);
}

void CallFuncN::execute() {
  // The node is passed as a bare pointer, so a missing target skips the call.
  if (fn_ && target_) fn_(target_);
}

CallFuncN* CallFuncN::clone() const {
  return create(fn_);
}

}  // namespace eng
