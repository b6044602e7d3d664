#pragma once
// Geometry drawn through a grid effect without a picture in between: every convex polygon is
// cut along the grid's cells and the cells' diagonals, and the corners of the pieces are moved
// by the grid's offsets. Each piece lies within one triangle of the grid's mesh, where the
// motion is affine, so the pieces land exactly where drawing into a picture and drawing that
// picture through the mesh would have put their pixels; whole cells cost two triangles.
#include <vector>

#include "engine/base/Geometry.h"
#include "hosts/render/TextureCoverage.h"

namespace tumbleroo::render {

// A vertex in design points with its texture coordinates and colour (channels 0..255).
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

// Appends the pieces of the convex polygon corners[0, count), in order around it, with its
// texture coordinates and colour affine over it, through `grid`: triangles as index triples into
// `vertices`. What lies outside the grid's rectangle is dropped, as a picture of it would be, and
// so is every piece over texels that are all transparent in `texture` (when given): it would draw
// nothing.
void warpPolygon(const WarpVertex* corners, int count, const WarpGrid& grid, std::vector<WarpVertex>& vertices,
                 std::vector<int>& indices, const TextureCoverage* texture = nullptr);

}  // namespace tumbleroo::render
