#pragma once
// What cutting through a grid effect shares, for the pieces it draws (GridWarp) and for the cells
// that later quads hide (HiddenCells): a polygon in the grid's units, cell (i, j) spanning
// [i, i + 1] × [j, j + 1], with its texture coordinates and colour as affine functions there, and
// a walk over the rows of its part on the grid that tells whole cells from the parts cut out of
// the others.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "hosts/render/ConvexPolygon.h"
#include "hosts/render/TextureCoverage.h"
#include "hosts/render/WarpVertex.h"

namespace tumbleroo::render {

struct GridPoint {
  float x, y;
};

// The most corners a polygon handed to the cutters has (a quad), and the most any part of it can
// have: every part lies within a cell's rectangle, or a row's, whose four edges add four.
inline constexpr int kMostCutCorners = 4;
inline constexpr int kMostPartCorners = kMostCutCorners + 4;
// Twice that, as room for a part that rounding has bent.
using GridCorners = ConvexPolygon<GridPoint, 2 * kMostPartCorners>;
static_assert(GridCorners::kRoom >= kMostPartCorners);

// Splits along the column line at x, the row line at y, each crossing put exactly on the line;
// and along the diagonal x + y == d of a cell.
void splitAtX(const GridCorners& in, float x, GridCorners* left, GridCorners* right);
void splitAtY(const GridCorners& in, float y, GridCorners* lower, GridCorners* upper);
void splitAtDiagonal(const GridCorners& in, float d, GridCorners* lower, GridCorners* upper);

// A convex polygon of 3 to kMostCutCorners corners, in order around it, with its texture
// coordinates and colour affine over it, in a grid's units.
class GridPolygon {
 public:
  GridPolygon(const WarpVertex* corners, int count, const WarpGrid& grid);

  // False for a polygon of no area, which shows nothing, and for a grid of no cells.
  bool drawable() const { return drawable_; }
  const GridCorners& corners() const { return corners_; }
  const WarpGrid& grid() const { return grid_; }

  // The vertex at grid point p, moved by `offset` (design points). Inline, with the rest of what
  // the cutters ask for every corner and cell.
  WarpVertex vertexAt(GridPoint p, eng::Point offset) const {
    const Along a = along(p);
    return {grid_.rect.minX() + p.x * cellWidth_ + offset.x,
            grid_.rect.minY() + p.y * cellHeight_ + offset.y,
            a.mix(base_.u, along1_.u, along2_.u),
            a.mix(base_.v, along1_.v, along2_.v),
            a.mix(base_.r, along1_.r, along2_.r),
            a.mix(base_.g, along1_.g, along2_.g),
            a.mix(base_.b, along1_.b, along2_.b),
            a.mix(base_.a, along1_.a, along2_.a)};
  }
  // The texture coordinates over cell (i, j): those at its corners, as they are affine.
  TextureSpan cellTexture(int i, int j) const {
    const auto at = [this](int ci, int cj) {
      const Along a = along({static_cast<float>(ci), static_cast<float>(cj)});
      return std::pair{a.mix(base_.u, along1_.u, along2_.u), a.mix(base_.v, along1_.v, along2_.v)};
    };
    const auto [u, v] = at(i, j);
    TextureSpan span = TextureSpan::at(u, v);
    for (const auto& [ci, cj] : {std::pair{i + 1, j}, std::pair{i, j + 1}, std::pair{i + 1, j + 1}}) {
      const auto [cu, cv] = at(ci, cj);
      span.add(cu, cv);
    }
    return span;
  }

 private:
  GridPoint toGrid(const WarpVertex& v) const {
    return {(v.x - grid_.rect.minX()) / cellWidth_, (v.y - grid_.rect.minY()) / cellHeight_};
  }
  // How far grid point p lies along the two edges the attributes were taken from.
  struct Along {
    float l1, l2;
    float mix(float base, float d1, float d2) const { return base + l1 * d1 + l2 * d2; }
  };
  Along along(GridPoint p) const {
    const float dx = p.x - origin_.x, dy = p.y - origin_.y;
    return {inverse_[0] * dx + inverse_[1] * dy, inverse_[2] * dx + inverse_[3] * dy};
  }

  const WarpGrid& grid_;
  float cellWidth_ = 1, cellHeight_ = 1;
  GridCorners corners_;
  bool drawable_ = false;
  GridPoint origin_{0, 0};
  std::array<float, 4> inverse_{};
  WarpVertex base_{}, along1_{}, along2_{};
};

// The left and right ends of the polygon's cut along the line at height y; false when the line
// misses it.
bool spanAt(const GridCorners& poly, float y, float& left, float& right);

// The cells [first, last] of a row or column of `cells` that the polygon's extent along
// `coordinate` touches.
template <class Coordinate>
void cellRange(const GridCorners& poly, Coordinate coordinate, int cells, int& first, int& last) {
  float low = INFINITY, high = -INFINITY;
  for (int k = 0; k < poly.count(); ++k) {
    low = std::min(low, coordinate(poly[k]));
    high = std::max(high, coordinate(poly[k]));
  }
  first = std::clamp(static_cast<int>(std::floor(low)), 0, cells - 1);
  last = std::clamp(static_cast<int>(std::ceil(high)) - 1, first, cells - 1);
}

// Hands the polygon's parts in bands [k, k + 1] for k from first to last to each(band, k), cutting
// them off one after the other with split(rest, k + 1, band, remainder).
template <class Split, class Each>
void peel(const GridCorners& poly, int first, int last, Split split, Each each) {
  GridCorners rest = poly, band, remainder;
  for (int k = first; k < last; ++k) {
    split(rest, static_cast<float>(k + 1), &band, &remainder);
    each(band, k);
    rest = remainder;
  }
  each(rest, last);
}

// Walks the rows of the polygon's part on the grid's rectangle, bottom row first: in each row,
// the cells inside the polygon along both of the row's edges are whole, handed to whole(i, j) in
// order, between the parts of the row left and right of them (or the whole row when it has
// none), handed to cut(part, j, first, last) with the cells they span.
template <class Whole, class Cut>
void walkRows(const GridPolygon& polygon, Whole whole, Cut cut) {
  if (!polygon.drawable()) return;
  const WarpGrid& grid = polygon.grid();
  GridCorners inside, next;
  splitAtX(polygon.corners(), 0, nullptr, &inside);
  splitAtX(inside, static_cast<float>(grid.columns), &next, nullptr);
  splitAtY(next, 0, nullptr, &inside);
  splitAtY(inside, static_cast<float>(grid.rows), &next, nullptr);
  if (next.empty()) return;
  int firstRow = 0, lastRow = 0;
  cellRange(
      next, [](GridPoint p) { return p.y; }, grid.rows, firstRow, lastRow);
  peel(next, firstRow, lastRow, splitAtY, [&](const GridCorners& row, int j) {
    if (row.empty()) return;
    int first = 0, last = 0;
    cellRange(
        row, [](GridPoint p) { return p.x; }, grid.columns, first, last);
    float bottomLeft, bottomRight, topLeft, topRight;
    int wholeFrom = last + 1, wholeTo = last + 1;
    if (spanAt(row, static_cast<float>(j), bottomLeft, bottomRight) &&
        spanAt(row, static_cast<float>(j + 1), topLeft, topRight)) {
      wholeFrom = std::max(first, static_cast<int>(std::ceil(std::max(bottomLeft, topLeft))));
      wholeTo = std::min(last + 1, static_cast<int>(std::floor(std::min(bottomRight, topRight))));
    }
    if (wholeFrom >= wholeTo) {
      cut(row, j, first, last);
      return;
    }
    GridCorners left, rest, right;
    splitAtX(row, static_cast<float>(wholeFrom), &left, &rest);
    splitAtX(rest, static_cast<float>(wholeTo), nullptr, &right);
    if (wholeFrom > first) cut(left, j, first, wholeFrom - 1);
    for (int i = wholeFrom; i < wholeTo; ++i) whole(i, j);
    if (wholeTo <= last) cut(right, j, wholeTo, last);
  });
}

}  // namespace tumbleroo::render
