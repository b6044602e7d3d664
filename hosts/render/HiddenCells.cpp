/*
 * Records, cell by cell, the last opaque quad covering it whole; clear must size the table for a
 * grid before cover can mark its cells.
 */
#include "hosts/render/HiddenCells.h"

#include "hosts/render/GridCells.h"

namespace tumbleroo::render {

void HiddenCells::clear(const WarpGrid& grid) {
  columns_ = std::max(grid.columns, 0);
  rows_ = std::max(grid.rows, 0);
  lastCover_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
}

void HiddenCells::cover(const WarpVertex* corners, int count, const WarpGrid& grid,
                        const TextureCoverage& texture, std::uint32_t quad) {
  if (grid.columns != columns_ || grid.rows != rows_) return;
  const GridPolygon polygon(corners, count, grid);
  // Only whole cells cover; the parts cut out of the others are no cover.
  walkRows(
      polygon,
      [&](int i, int j) {
        if (!texture.opaqueOver(polygon.cellTexture(i, j))) return;
        // Overwriting keeps the last cover only if quads arrive in drawing order. Quad 4 stores 5,
        // so hiddenAfter is true for quad 3 (5 > 4) but not for quad 4 itself.
        lastCover_[static_cast<std::size_t>(j) * static_cast<std::size_t>(columns_) +
                   static_cast<std::size_t>(i)] = quad + 1;
      },
      [](const GridCorners&, int, int, int) {});
}

}  // namespace tumbleroo::render
