#pragma once
// Straight moves of a node's position (design points in the parent's space).
#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace eng {

// Moves by a fixed offset from wherever the node is when the action starts.
class MoveBy : public IntervalAction {
 public:
  static MoveBy* create(float duration, Point delta);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  MoveBy* clone() const override;
  MoveBy* reverse() const override;

 protected:
  MoveBy(float duration, Point delta);
  Point delta_;
  Point start_;
};

// Moves to a fixed position.
class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, Point position);
  void startWithTarget(Node* target) override;
  MoveTo* clone() const override;
  MoveBy* reverse() const override { return nullptr; }

 private:
  MoveTo(float duration, Point position);
  Point end_;
};

}  // namespace eng
