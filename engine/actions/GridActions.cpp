#include "engine/actions/GridActions.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/actions/ActionArgs.h"
#include "engine/actions/ReverseTime.h"
#include "engine/base/RandomPairs.h"
#include "engine/platform/Log.h"
#include "engine/scene/GridState.h"
#include "engine/scene/Node.h"

namespace eng {
namespace {

// Enough cells for any screen effect, and a bound on the vertex count.
constexpr int kMaxGridCells = 256;

// Clamps to the nearest bound: 0 becomes 1 and 300 becomes 256.
int checkedCells(int cells) {
  if (cells >= 1 && cells <= kMaxGridCells) return cells;
  logTagged(LogPriority::Warn, kEngineLogTag, "Shaky3D: bad grid size %d, using %d", cells,
            std::clamp(cells, 1, kMaxGridCells));
  return std::clamp(cells, 1, kMaxGridCells);
}

}  // namespace

// A negative range becomes 0, as the random bounds -range_ and range_ would otherwise be swapped.
Shaky3D::Shaky3D(float duration, int gridX, int gridY, int range, bool shakeZ)
    : IntervalAction(checkedDuration(duration, "Shaky3D")),
      gridX_(checkedCells(gridX)),
      gridY_(checkedCells(gridY)),
      range_(std::max(range, 0)),
      shakeZ_(shakeZ) {}

Shaky3D* Shaky3D::create(float duration, int gridX, int gridY, int range, bool shakeZ) {
  return finishCreate(new Shaky3D(duration, gridX, gridY, range, shakeZ), true);
}

void Shaky3D::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  if (!target_) return;
  const GridState* grid = target_->grid();
  if (!grid || grid->gridX != gridX_ || grid->gridY != gridY_)
    target_->setGrid(std::make_unique<GridState>(gridX_, gridY_));
  target_->grid()->active = true;
}

void Shaky3D::update(float t) {
  (void)t;  // the shaking does not depend on progress
  if (!target_ || !target_->grid()) return;
  // x then y of each vertex in turn, as in a plain loop of draws.
  std::vector<Point>& offsets = target_->grid()->offsets;
  RandomPairs::between(Random::shared(), -range_, range_, offsets.size(),
                       [&offsets](std::size_t i, int x, int y) {
                         offsets[i] = {static_cast<float>(x), static_cast<float>(y)};
                       });
}

Shaky3D* Shaky3D::clone() const {
  return create(duration_, gridX_, gridY_, range_, shakeZ_);
}

IntervalAction* Shaky3D::reverse() const {
  return ReverseTime::create(clone());
}

StopGrid* StopGrid::create() {
  return finishCreate(new StopGrid(), true);
}

void StopGrid::execute() {
  // Only the flag changes; the grid stays on the node for a later effect to reuse.
  if (target_ && target_->grid()) target_->grid()->active = false;
}

}  // namespace eng
