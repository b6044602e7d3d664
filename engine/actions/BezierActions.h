#pragma once
// Moves along a cubic Bezier curve from the node's position through two control points.
#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace eng {

struct BezierConfig {
  Point control1;
  Point control2;
  Point end;
};

// The curve's points are offsets from the node's position when the action starts.
class BezierBy : public IntervalAction {
 public:
  static BezierBy* create(float duration, const BezierConfig& config);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  BezierBy* clone() const override;
  // The same path backwards, ending where this one starts.
  BezierBy* reverse() const override;

 protected:
  BezierBy(float duration, const BezierConfig& config);
  BezierConfig config_;  // relative to start_ while running
  Point start_;
};

// The curve's points are positions in the parent's space.
class BezierTo : public BezierBy {
 public:
  static BezierTo* create(float duration, const BezierConfig& config);
  void startWithTarget(Node* target) override;
  BezierTo* clone() const override;
  BezierBy* reverse() const override { return nullptr; }

 private:
  BezierTo(float duration, const BezierConfig& config);
  BezierConfig absolute_;
};

}  // namespace eng
