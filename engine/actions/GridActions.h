#pragma once
// Grid effects: distortions of the node's picture through a grid of vertex offsets (GridState).
// The grid stays active after an effect ends, so effects can follow each other; StopGrid
// turns it off.
#include "engine/actions/Action.h"

namespace eng {

// Every step gives each vertex a new offset within ±range points in x and y, drawn from the
// engine's own generator.
class Shaky3D : public IntervalAction {
 public:
  // gridX × gridY cells (each at least 1); range in points. Our grid is flat, so shakeZ (depth
  // shaking) has nothing to move and only travels with copies.
  static Shaky3D* create(float duration, int gridX, int gridY, int range, bool shakeZ);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  Shaky3D* clone() const override;
  // The same effect played backwards in time.
  IntervalAction* reverse() const override;

 private:
  Shaky3D(float duration, int gridX, int gridY, int range, bool shakeZ);
  int gridX_, gridY_, range_;
  bool shakeZ_;
};

// Turns off the node's grid effect at once.
class StopGrid : public InstantAction {
 public:
  static StopGrid* create();
  void execute() override;
  StopGrid* clone() const override { return create(); }

 private:
  StopGrid() = default;
};

}  // namespace eng
