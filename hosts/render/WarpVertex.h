#pragma once
// The vertices the passes cut and move, and the grid effects they move them by.
#include "engine/base/Geometry.h"

namespace tumbleroo::render {

// A vertex with its texture coordinates and colour (channels 0..255), in design points until the
// passes map it to pixels.
struct WarpVertex {
  float x, y;
  float u, v;
  float r, g, b, a;
};

// A grid of columns × rows cells over `rect` (design points), moving each of its
// (columns + 1) × (rows + 1) points (row-major, bottom row first) by its offset in design points.
struct WarpGrid {
  eng::Rect rect;
  int columns = 0;
  int rows = 0;
  const eng::Point* offsets = nullptr;
};

}  // namespace tumbleroo::render
