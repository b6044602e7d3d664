#pragma once
// Geometry drawn through a grid effect without a picture in between: every convex polygon is
// cut along the grid's cells and the cells' diagonals, and the corners of the pieces are moved
// by the grid's offsets. Each piece lies within one triangle of the grid's mesh, where the
// motion is affine, so the pieces land exactly where drawing into a picture and drawing that
// picture through the mesh would have put their pixels; whole cells cost two triangles.
#include <cstdint>
#include <vector>

#include "hosts/render/TextureCoverage.h"
#include "hosts/render/WarpVertex.h"

namespace tumbleroo::render {

class HiddenCells;

// What the pieces of a polygon may leave out, since it would not show.
struct WarpSkips {
  const TextureCoverage* texture = nullptr;  // pieces over texels that are all transparent
  const HiddenCells* hidden = nullptr;       // pieces in cells that a later quad covers
  std::uint32_t quad = 0;                    // the polygon's quad, in drawing order
};

// Appends the pieces of the convex polygon corners[0, count), a triangle or a quad (3 or 4
// corners, in order around it; others are refused), with its texture coordinates and colour
// affine over it, through `grid`: triangles as index triples into `vertices`. What lies outside
// the grid's rectangle is dropped, as a picture of it would be, and so is what `skips` says
// would not show.
void warpPolygon(const WarpVertex* corners, int count, const WarpGrid& grid,
                 std::vector<WarpVertex>& vertices, std::vector<int>& indices, const WarpSkips& skips = {});

}  // namespace tumbleroo::render
