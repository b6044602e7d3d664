#pragma once
// Base classes of actions. Time is seconds of scheduler time. An action advances by a step and
// hands back the part of the step it did not use once it is done, so chains end exactly on
// fixed steps and never drift.
#include "engine/base/Object.h"

namespace eng {

class Node;

class Action : public Object {
 public:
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
  // Final, so that every interval action is stepped through here: a subclass that moves on
  // otherwise than by update(t), as a composite steps its parts by time, overrides step.
  double advance(double dt) final {
    if (done_) return dt;
    return step(dt);
  }
  bool isDone() const override { return done_; }
  double getElapsed() const { return elapsed_; }
  virtual void update(float t) = 0;

  // Tolerance for deciding that accumulated float steps reached the duration.
  static constexpr double kTimeEpsilon = 1e-6;

 protected:
  explicit IntervalAction(float duration) : FiniteTimeAction(duration) {}
  // One step of dt seconds of the running action, with advance's return convention. Here the
  // time runs on and update(t) shows where it stands.
  virtual double step(double dt);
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
