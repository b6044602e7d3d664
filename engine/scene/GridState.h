#pragma once
// A node's grid distortion: (gridX + 1) × (gridY + 1) vertex offsets in the node's content space.
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

struct GridState {
  int gridX = 0;
  int gridY = 0;
  bool active = false;
  std::vector<Point> offsets;  // row-major, y outer, x inner

  GridState(int x, int y) : gridX(x), gridY(y), offsets(static_cast<std::size_t>((x + 1) * (y + 1))) {}
  Point& offset(int i, int j) { return offsets[static_cast<std::size_t>(j * (gridX + 1) + i)]; }
};

}  // namespace eng
