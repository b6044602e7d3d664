#pragma once
// Colour changes of a node; each channel stays within 0 to 255.
#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace eng {

// Tints by a signed amount per channel from the node's colour when the action starts.
class TintBy : public IntervalAction {
 public:
  static TintBy* create(float duration, int deltaR, int deltaG, int deltaB);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  TintBy* clone() const override;
  TintBy* reverse() const override;

 protected:
  TintBy(float duration, int deltaR, int deltaG, int deltaB);
  int delta_[3];
  int from_[3] = {255, 255, 255};
};

// Tints to a fixed colour.
class TintTo : public TintBy {
 public:
  static TintTo* create(float duration, Color3B color);
  void startWithTarget(Node* target) override;
  TintTo* clone() const override;
  TintBy* reverse() const override { return nullptr; }

 private:
  TintTo(float duration, Color3B color);
  Color3B to_;
};

}  // namespace eng
