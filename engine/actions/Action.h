#pragma once
// Base classes of actions. Time is seconds of scheduler time. An action advances by a step and
// hands back the part of the step it did not use once it is done, so chains end exactly on
// fixed steps and never drift.
#include <algorithm>
#include <cstdint>

#include "engine/base/Object.h"

namespace eng {

class Node;

class Action : public Object {
 public:
  // Which base class's advance the action runs, so that the loops stepping many actions (the
  // action manager, composites stepping their parts) call the common ones directly, inlined,
  // rather than through the virtual call. A class that overrides advance itself is Own.
  enum class Advancing : std::uint8_t { Own, Interval, Composite };
  Advancing advancing() const { return advancing_; }

  // Binds the action to its node and resets its progress.
  virtual void startWithTarget(Node* target);
  // Called once when the action ends or is removed.
  virtual void stop() { target_ = nullptr; }
  // Advances by dt; returns the left-over time (>= 0) when this step finished the action, or a
  // negative value while it is still running.
  virtual double advance(double dt) = 0;
  virtual bool isDone() const = 0;

  Node* getTarget() const { return target_; }
  // The node the action was started on; stays set after stop (for reverse and repeat).
  Node* getOriginalTarget() const { return originalTarget_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Node* target_ = nullptr;  // not owned: the action manager drops actions of a node that goes
  Node* originalTarget_ = nullptr;
  int tag_ = -1;
  Advancing advancing_ = Advancing::Own;
};

class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  // A new (autoreleased) action that plays this one backwards, or none when it has no reverse.
  virtual FiniteTimeAction* reverse() const { return nullptr; }
  // A fresh (autoreleased) copy with the same settings, not started.
  virtual FiniteTimeAction* clone() const = 0;

 protected:
  explicit FiniteTimeAction(float duration) : duration_(duration) {}
  float duration_ = 0;
};

// An action spread over its duration; subclasses implement update(t) for t in [0, 1].
class IntervalAction : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  // advanceAction calls this one directly for every interval action but the composites: a
  // subclass that steps otherwise sets advancing_ to Own in its constructor.
  double advance(double dt) override {
    if (done_) return dt;
    elapsed_ += dt;
    if (elapsed_ + kTimeEpsilon >= duration_) {
      update(1.0f);
      done_ = true;
      return std::max(0.0, elapsed_ - duration_);
    }
    update(static_cast<float>(elapsed_ / duration_));
    return -1;
  }
  bool isDone() const override { return done_; }
  double getElapsed() const { return elapsed_; }
  virtual void update(float t) = 0;

  // Tolerance for deciding that accumulated float steps reached the duration.
  static constexpr double kTimeEpsilon = 1e-6;

 protected:
  explicit IntervalAction(float duration) : FiniteTimeAction(duration) { advancing_ = Advancing::Interval; }
  double elapsed_ = 0;
  bool done_ = false;
};

// An action that completes on its first step.
class InstantAction : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  double advance(double dt) override;
  bool isDone() const override { return done_; }
  virtual void execute() = 0;

 protected:
  InstantAction() : FiniteTimeAction(0) {}
  bool done_ = false;
};

}  // namespace eng
