#pragma once
// The cells of a grid that opaque quads cover whole, each with the last such quad in drawing
// order. Whatever is drawn in such a cell before that quad is overdrawn by it pixel for pixel,
// since both move with the same points of the grid.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "hosts/render/TextureCoverage.h"
#include "hosts/render/WarpVertex.h"

namespace tumbleroo::render {

class HiddenCells {
 public:
  // None covered, on a grid of this many cells.
  void clear(const WarpGrid& grid);
  // Marks the cells that the convex polygon corners[0, count) (3 or 4 corners) covers whole over
  // texels of `texture` that are all opaque as covered by quad `quad`. The polygon's colour must
  // be at full alpha throughout and it must be drawn with alpha blending.
  void cover(const WarpVertex* corners, int count, const WarpGrid& grid, const TextureCoverage& texture,
             std::uint32_t quad);
  // Whether a quad drawn after `quad` covers cell (i, j).
  bool hiddenAfter(int i, int j, std::uint32_t quad) const {
    const std::size_t cell =
        static_cast<std::size_t>(j) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(i);
    return cell < lastCover_.size() && lastCover_[cell] > quad + 1;
  }

 private:
  int columns_ = 0, rows_ = 0;
  std::vector<std::uint32_t> lastCover_;  // 1 + the last covering quad, by cell; 0 for none
};

}  // namespace tumbleroo::render
