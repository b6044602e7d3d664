#pragma once
// Opacity changes of a node (0 transparent to 255 opaque); opacity cascades to the children.
#include <cstdint>

#include "engine/actions/Action.h"

namespace eng {

// Fades from the node's opacity at the start to a fixed opacity.
class FadeTo : public IntervalAction {
 public:
  static FadeTo* create(float duration, std::uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  FadeTo* clone() const override;

 protected:
  FadeTo(float duration, std::uint8_t opacity);
  float from_ = 0;
  float to_;
};

// Fades from fully transparent to opaque, whatever the opacity at the start.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  void startWithTarget(Node* target) override;
  FadeIn* clone() const override;
  FadeTo* reverse() const override;

 private:
  explicit FadeIn(float duration);
};

// Fades from opaque to fully transparent, whatever the opacity at the start; a duration of 0
// makes the node transparent on the first step.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  void startWithTarget(Node* target) override;
  FadeOut* clone() const override;
  FadeTo* reverse() const override;

 private:
  explicit FadeOut(float duration);
};

}  // namespace eng
