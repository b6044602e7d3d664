#pragma once
// Rotations of a node in degrees, positive clockwise.
#include "engine/actions/Action.h"

namespace eng {

// Turns by a fixed angle from the node's rotation when the action starts.
class RotateBy : public IntervalAction {
 public:
  static RotateBy* create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  RotateBy* clone() const override;
  RotateBy* reverse() const override;

 protected:
  RotateBy(float duration, float degrees);
  float delta_;
  float start_ = 0;
};

// Turns to an absolute angle the straight way, without wrapping to the shorter turn: from 0 to
// 720 it turns twice, from -30 to 0 it turns 30 degrees back.
class RotateTo : public RotateBy {
 public:
  static RotateTo* create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  RotateTo* clone() const override;
  RotateBy* reverse() const override { return nullptr; }

 private:
  RotateTo(float duration, float degrees);
  float end_;
};

}  // namespace eng
