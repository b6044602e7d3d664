#pragma once
// Scale changes of a node (factors; x and y may differ).
#include "engine/actions/Action.h"

namespace eng {

// Scales to fixed factors.
class ScaleTo : public IntervalAction {
 public:
  static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  ScaleTo* clone() const override;

 protected:
  ScaleTo(float duration, float scaleX, float scaleY);
  float endX_, endY_;
  float startX_ = 1, startY_ = 1;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
  static ScaleBy* create(float duration, float factorX, float factorY);
  void startWithTarget(Node* target) override;
  ScaleBy* clone() const override;
  // None when a factor is 0 (a collapse cannot be undone by a factor).
  ScaleBy* reverse() const override;

 private:
  ScaleBy(float duration, float factorX, float factorY);
  float factorX_, factorY_;
};

}  // namespace eng
