#pragma once
// Geometry drawn through a grid effect without a picture in between: every convex polygon is
// cut along the grid's cells and the cells' diagonals, and the corners of the pieces are moved
// by the grid's offsets. Each piece lies within one triangle of the grid's mesh, where the
// motion is affine, so the pieces land exactly where drawing into a picture and drawing that
// picture through the mesh would have put their pixels; whole cells cost two triangles.
#include <cstdint>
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

class HiddenCells;

// What the pieces of a polygon may leave out, since it would not show.
struct WarpSkips {
  const TextureCoverage* texture = nullptr;  // pieces over texels that are all transparent
  const HiddenCells* hidden = nullptr;       // pieces in cells that a later quad covers
  std::uint32_t quad = 0;                    // the polygon's quad, in drawing order
};

// Appends the pieces of the convex polygon corners[0, count), in order around it, with its
// texture coordinates and colour affine over it, through `grid`: triangles as index triples into
// `vertices`. What lies outside the grid's rectangle is dropped, as a picture of it would be,
// and so is what `skips` says would not show.
void warpPolygon(const WarpVertex* corners, int count, const WarpGrid& grid, std::vector<WarpVertex>& vertices,
                 std::vector<int>& indices, const WarpSkips& skips = {});

// The cells of a grid that opaque quads cover whole, each with the last such quad in drawing
// order. Whatever is drawn in such a cell before that quad is overdrawn by it pixel for pixel,
// since both move with the same points of the grid.
class HiddenCells {
 public:
  // None covered, on a grid of this many cells.
  void clear(const WarpGrid& grid);
  // Marks the cells that the convex polygon corners[0, count) covers whole over texels of
  // `texture` that are all opaque as covered by quad `quad`. The polygon's colour must be at
  // full alpha throughout and it must be drawn with alpha blending.
  void cover(const WarpVertex* corners, int count, const WarpGrid& grid, const TextureCoverage& texture,
             std::uint32_t quad);
  // Whether a quad drawn after `quad` covers cell (i, j).
  bool hiddenAfter(int i, int j, std::uint32_t quad) const {
    const std::size_t cell = static_cast<std::size_t>(j) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(i);
    return cell < lastCover_.size() && lastCover_[cell] > quad + 1;
  }
  void markCovered(int i, int j, std::uint32_t quad) {
    lastCover_[static_cast<std::size_t>(j) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(i)] = quad + 1;
  }

 private:
  int columns_ = 0;
  std::vector<std::uint32_t> lastCover_;  // 1 + the last covering quad, by cell; 0 for none
  // Where the cutter would put pieces; covering only marks cells and leaves them empty.
  std::vector<WarpVertex> cornerScratch_;
  std::vector<int> indexScratch_;
};

}  // namespace tumbleroo::render
