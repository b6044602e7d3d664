#pragma once
// Triangles cut to a rectangle before they reach GL. Mesa's software pipeline sends every batch
// that has a vertex outside the viewport down its clipping path, which costs more than this cut
// of the few triangles that cross the edge; what is kept draws the same pixels.
#include <vector>

#include "hosts/render/WarpVertex.h"

namespace tumbleroo::render {

// [x0, x1] × [y0, y1], in the vertices' own space.
struct ClipBox {
  float x0, y0, x1, y1;
};

// Triangles that stay after cutting `indices` (triples into `vertices`) to `box`, appended to
// `kept`: those inside as they were, those across an edge as the fan of their cut (its new
// corners appended to `vertices`, texture coordinates and colour interpolated), those outside none.
void clipTriangles(std::vector<WarpVertex>& vertices, const std::vector<int>& indices, const ClipBox& box,
                   std::vector<int>& kept);

}  // namespace tumbleroo::render
