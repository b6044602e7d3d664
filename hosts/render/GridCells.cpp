/*
 * Cuts convex polygons along a grid's column, row and diagonal lines, and expresses a polygon's
 * texture coordinates and colour by grid position. The three splits share one helper, differing in
 * the signed distance they measure and in how they correct a crossing. The row walk in the header
 * splits first and then reads each row's ends with spanAt, which relies on those corrected
 * crossings.
 */
#include "hosts/render/GridCells.h"

namespace tumbleroo::render {

namespace {

// A split along a line with crossings made on the segment between two corners, then put by
// `onLine` where they belong.
template <class Side, class OnLine>
void splitAlong(const GridCorners& in, Side side, OnLine onLine, GridCorners* below, GridCorners* above) {
  split(
      in, side,
      [&onLine](const GridPoint& a, const GridPoint& b, float t) {
        GridPoint crossing{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        // Interpolation can land a hair off the line, and spanAt, asked at exactly that height,
        // could then miss the row's edge and the row would lose its whole cells.
        onLine(crossing);
        return crossing;
      },
      below, above);
}

}  // namespace

void splitAtX(const GridCorners& in, float x, GridCorners* left, GridCorners* right) {
  splitAlong(
      in, [x](GridPoint p) { return p.x - x; }, [x](GridPoint& p) { p.x = x; }, left, right);
}

void splitAtY(const GridCorners& in, float y, GridCorners* lower, GridCorners* upper) {
  splitAlong(
      in, [y](GridPoint p) { return p.y - y; }, [y](GridPoint& p) { p.y = y; }, lower, upper);
}

void splitAtDiagonal(const GridCorners& in, float d, GridCorners* lower, GridCorners* upper) {
  splitAlong(
      in, [d](GridPoint p) { return p.x + p.y - d; }, [](GridPoint&) {}, lower, upper);
}

GridPolygon::GridPolygon(const WarpVertex* corners, int count, const WarpGrid& grid) : grid_(grid) {
  // Returning here leaves drawable_ false, so walkRows hands out nothing. The negated comparisons
  // refuse NaN sizes too.
  if (count < 3 || count > kMostCutCorners || grid.columns <= 0 || grid.rows <= 0 ||
      !(grid.rect.size.width > 0) || !(grid.rect.size.height > 0))
    return;
  cellWidth_ = grid.rect.size.width / static_cast<float>(grid.columns);
  cellHeight_ = grid.rect.size.height / static_cast<float>(grid.rows);
  for (int k = 0; k < count; ++k) corners_.add(toGrid(corners[k]));
  // Texture coordinates and colour as affine functions of the grid position, from three corners.
  const WarpVertex& a = corners[0];
  const WarpVertex& b = corners[1];
  const WarpVertex& c = corners[count - 1];
  const GridPoint pa = toGrid(a), pb = toGrid(b), pc = toGrid(c);
  const float e1x = pb.x - pa.x, e1y = pb.y - pa.y, e2x = pc.x - pa.x, e2y = pc.y - pa.y;
  const float det = e1x * e2y - e2x * e1y;
  // A polygon of no area shows nothing.
  drawable_ = std::isfinite(det) && std::abs(det) > 1e-12f;
  if (!drawable_) return;
  origin_ = pa;
  // Inverts the matrix whose columns are the two edges: edges (2, 0) and (0, 4) give det 8 and
  // {0.5, 0, 0, 0.25}, so a point (1, 2) away from origin_ lies half way along both.
  inverse_ = {e2y / det, -e2x / det, -e1y / det, e1x / det};
  base_ = a;
  const auto diff = [](const WarpVertex& to, const WarpVertex& from) {
    return WarpVertex{
        0, 0, to.u - from.u, to.v - from.v, to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a};
  };
  along1_ = diff(b, a);
  along2_ = diff(c, a);
}

bool spanAt(const GridCorners& poly, float y, float& left, float& right) {
  left = INFINITY;
  right = -INFINITY;
  for (int k = 0; k < poly.count(); ++k) {
    const GridPoint a = poly[k];
    const GridPoint b = poly[(k + 1) % poly.count()];
    if ((a.y - y) * (b.y - y) > 0) continue;
    // Both ends count, as the division below would be by zero.
    if (a.y == b.y) {  // along the line
      left = std::min({left, a.x, b.x});
      right = std::max({right, a.x, b.x});
      continue;
    }
    const float x = a.x + (b.x - a.x) * ((y - a.y) / (b.y - a.y));
    left = std::min(left, x);
    right = std::max(right, x);
  }
  // When no edge meets the line, left is still INFINITY and right -INFINITY, giving false.
  return left <= right;
}

}  // namespace tumbleroo::render
