#include "hosts/render/GridWarp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tumbleroo::render {

namespace {

// In grid units: cell (i, j) spans [i, i + 1] × [j, j + 1].
struct GridPoint {
  float x, y;
};

// A convex polygon cut by the rectangle, a row, a column and a diagonal gains at most one corner
// per cut.
constexpr int kMaxCorners = 16;

struct Polygon {
  std::array<GridPoint, kMaxCorners> at;
  int count = 0;
  void add(GridPoint p) {
    if (count < kMaxCorners) at[static_cast<std::size_t>(count++)] = p;
  }
};

// Splits `in` along the line where side(p) == 0 into its parts where side <= 0 and >= 0. A corner on
// the line goes to both; a crossing is worked out once and goes to both, so the parts meet
// exactly. `onLine` puts a crossing exactly on an axis-parallel line.
template <class Side, class OnLine>
void split(const Polygon& in, Side side, OnLine onLine, Polygon& below, Polygon& above) {
  below.count = above.count = 0;
  for (int k = 0; k < in.count; ++k) {
    const GridPoint a = in.at[static_cast<std::size_t>(k)];
    const GridPoint b = in.at[static_cast<std::size_t>((k + 1) % in.count)];
    const float sa = side(a), sb = side(b);
    if (sa <= 0) below.add(a);
    if (sa >= 0) above.add(a);
    if ((sa < 0 && sb > 0) || (sa > 0 && sb < 0)) {
      const float t = sa / (sa - sb);
      GridPoint crossing{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
      onLine(crossing);
      below.add(crossing);
      above.add(crossing);
    }
  }
}

void splitAtX(const Polygon& in, float x, Polygon& left, Polygon& right) {
  split(
      in, [x](GridPoint p) { return p.x - x; }, [x](GridPoint& p) { p.x = x; }, left, right);
}

void splitAtY(const Polygon& in, float y, Polygon& lower, Polygon& upper) {
  split(
      in, [y](GridPoint p) { return p.y - y; }, [y](GridPoint& p) { p.y = y; }, lower, upper);
}

// The left and right ends of the polygon's cut along the line at height y; false when the line
// misses it.
bool spanAt(const Polygon& poly, float y, float& left, float& right) {
  left = INFINITY;
  right = -INFINITY;
  for (int k = 0; k < poly.count; ++k) {
    const GridPoint a = poly.at[static_cast<std::size_t>(k)];
    const GridPoint b = poly.at[static_cast<std::size_t>((k + 1) % poly.count)];
    if ((a.y - y) * (b.y - y) > 0) continue;
    if (a.y == b.y) {  // along the line
      left = std::min({left, a.x, b.x});
      right = std::max({right, a.x, b.x});
      continue;
    }
    const float x = a.x + (b.x - a.x) * ((y - a.y) / (b.y - a.y));
    left = std::min(left, x);
    right = std::max(right, x);
  }
  return left <= right;
}

// The cells [first, last] of a row or column of `cells` that the polygon's extent along
// `coordinate` touches.
template <class Coordinate>
void cellRange(const Polygon& poly, Coordinate coordinate, int cells, int& first, int& last) {
  float low = INFINITY, high = -INFINITY;
  for (int k = 0; k < poly.count; ++k) {
    low = std::min(low, coordinate(poly.at[static_cast<std::size_t>(k)]));
    high = std::max(high, coordinate(poly.at[static_cast<std::size_t>(k)]));
  }
  first = std::clamp(static_cast<int>(std::floor(low)), 0, cells - 1);
  last = std::clamp(static_cast<int>(std::ceil(high)) - 1, first, cells - 1);
}

// Hands the polygon's parts in bands [k, k + 1] for k from first to last to each(band, k), cutting
// them off one after the other with split(rest, k + 1, band, remainder).
template <class Split, class Each>
void peel(const Polygon& poly, int first, int last, Split split, Each each) {
  Polygon rest = poly, band, remainder;
  for (int k = first; k < last; ++k) {
    split(rest, static_cast<float>(k + 1), band, remainder);
    each(band, k);
    rest = remainder;
  }
  each(rest, last);
}

// Cuts one polygon and hands out its pieces; or, given cells to cover, marks the whole cells it
// covers over opaque texels there instead.
class Cutter {
 public:
  Cutter(const WarpVertex* corners, int count, const WarpGrid& grid, std::vector<WarpVertex>& vertices,
         std::vector<int>& indices, const WarpSkips& skips, HiddenCells* covering = nullptr)
      : grid_(grid),
        skips_(skips),
        covering_(covering),
        cellWidth_(grid.rect.size.width / static_cast<float>(grid.columns)),
        cellHeight_(grid.rect.size.height / static_cast<float>(grid.rows)),
        vertices_(vertices),
        indices_(indices) {
    for (int k = 0; k < count && k < kMaxCorners; ++k) polygon_.add(toGrid(corners[k]));
    attributesFrom(corners[0], corners[1], corners[count - 1]);
  }

  void run() {
    if (!affine_) return;
    Polygon inside, outside, next;
    // Only what lies on the grid's rectangle.
    splitAtX(polygon_, 0, outside, inside);
    splitAtX(inside, static_cast<float>(grid_.columns), next, outside);
    splitAtY(next, 0, outside, inside);
    splitAtY(inside, static_cast<float>(grid_.rows), next, outside);
    if (next.count < 3) return;

    int first = 0, last = 0;
    cellRange(next, [](GridPoint p) { return p.y; }, grid_.rows, first, last);
    peel(next, first, last, splitAtY, [this](const Polygon& row, int j) { cutRow(row, j); });
  }

 private:
  GridPoint toGrid(const WarpVertex& v) const {
    return {(v.x - grid_.rect.minX()) / cellWidth_, (v.y - grid_.rect.minY()) / cellHeight_};
  }

  // Texture coordinates and colour as affine functions of the grid position, from three corners.
  void attributesFrom(const WarpVertex& a, const WarpVertex& b, const WarpVertex& c) {
    const GridPoint pa = toGrid(a), pb = toGrid(b), pc = toGrid(c);
    const float e1x = pb.x - pa.x, e1y = pb.y - pa.y, e2x = pc.x - pa.x, e2y = pc.y - pa.y;
    const float det = e1x * e2y - e2x * e1y;
    // A polygon of no area shows nothing.
    affine_ = std::isfinite(det) && std::abs(det) > 1e-12f;
    if (!affine_) return;
    origin_ = pa;
    inverse_ = {e2y / det, -e2x / det, -e1y / det, e1x / det};
    base_ = a;
    const auto diff = [](const WarpVertex& to, const WarpVertex& from) {
      return WarpVertex{0, 0, to.u - from.u, to.v - from.v, to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a};
    };
    along1_ = diff(b, a);
    along2_ = diff(c, a);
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

  // The vertex at grid point p, moved by `offset` (design points).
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

  eng::Point offsetOf(int i, int j) const {
    return grid_.offsets[static_cast<std::size_t>(j) * static_cast<std::size_t>(grid_.columns + 1) +
                         static_cast<std::size_t>(i)];
  }

  // The grid's motion at p: affine within each of a cell's two triangles, which meet along the
  // diagonal from the bottom-right to the top-left corner (as the mesh draws them).
  eng::Point offsetAt(GridPoint p) const {
    const int i = std::clamp(static_cast<int>(std::floor(p.x)), 0, grid_.columns - 1);
    const int j = std::clamp(static_cast<int>(std::floor(p.y)), 0, grid_.rows - 1);
    const float u = p.x - static_cast<float>(i), v = p.y - static_cast<float>(j);
    const eng::Point bottomRight = offsetOf(i + 1, j), topLeft = offsetOf(i, j + 1);
    if (u + v <= 1) return offsetOf(i, j) * (1 - u - v) + bottomRight * u + topLeft * v;
    return offsetOf(i + 1, j + 1) * (u + v - 1) + bottomRight * (1 - v) + topLeft * (1 - u);
  }

  void cutRow(const Polygon& row, int j) {
    if (row.count < 3) return;
    int first = 0, last = 0;
    cellRange(row, [](GridPoint p) { return p.x; }, grid_.columns, first, last);
    // Cells inside the polygon along both of the row's edges are whole: two triangles each.
    float bottomLeft, bottomRight, topLeft, topRight;
    int wholeFrom = last + 1, wholeTo = last + 1;
    if (spanAt(row, static_cast<float>(j), bottomLeft, bottomRight) &&
        spanAt(row, static_cast<float>(j + 1), topLeft, topRight)) {
      wholeFrom = std::max(first, static_cast<int>(std::ceil(std::max(bottomLeft, topLeft))));
      wholeTo = std::min(last + 1, static_cast<int>(std::floor(std::min(bottomRight, topRight))));
    }
    if (wholeFrom >= wholeTo) {
      cutColumns(row, j, first, last);
      return;
    }
    Polygon left, rest, middle, right;
    splitAtX(row, static_cast<float>(wholeFrom), left, rest);
    splitAtX(rest, static_cast<float>(wholeTo), middle, right);
    if (wholeFrom > first) cutColumns(left, j, first, wholeFrom - 1);
    for (int i = wholeFrom; i < wholeTo; ++i) addCell(i, j);
    if (wholeTo <= last) cutColumns(right, j, wholeTo, last);
  }

  void cutColumns(const Polygon& part, int j, int first, int last) {
    if (covering_) return;  // only whole cells cover
    peel(part, first, last, splitAtX, [this, j](const Polygon& cell, int i) {
      if (cell.count < 3 || hidden(i, j)) return;
      // The cell's diagonal, where u + v == 1.
      const float diagonal = static_cast<float>(i + j + 1);
      Polygon lower, upper;
      split(
          cell, [diagonal](GridPoint p) { return p.x + p.y - diagonal; }, [](GridPoint&) {}, lower, upper);
      addPiece(lower);
      addPiece(upper);
    });
  }

  bool hidden(int i, int j) const { return skips_.hidden && skips_.hidden->hiddenAfter(i, j, skips_.quad); }

  TextureSpan spanFrom(std::size_t first) const {
    TextureSpan span = TextureSpan::at(vertices_[first].u, vertices_[first].v);
    for (std::size_t k = first + 1; k < vertices_.size(); ++k) span.add(vertices_[k].u, vertices_[k].v);
    return span;
  }

  // Takes back the vertices from `first` on when they show only transparent texels.
  bool droppedAsClear(std::size_t first) {
    if (!skips_.texture || !skips_.texture->clearOver(spanFrom(first))) return false;
    vertices_.resize(first);
    return true;
  }

  void addPiece(const Polygon& piece) {
    if (piece.count < 3) return;
    const int first = static_cast<int>(vertices_.size());
    for (int k = 0; k < piece.count; ++k) {
      const GridPoint p = piece.at[static_cast<std::size_t>(k)];
      vertices_.push_back(vertexAt(p, offsetAt(p)));
    }
    if (droppedAsClear(static_cast<std::size_t>(first))) return;
    for (int k = 1; k + 1 < piece.count; ++k) indices_.insert(indices_.end(), {first, first + k, first + k + 1});
  }

  void addCell(int i, int j) {
    if (covering_) {
      if (skips_.texture && skips_.texture->opaqueOver(cellTexture(i, j))) covering_->markCovered(i, j, skips_.quad);
      return;
    }
    if (hidden(i, j)) return;
    const int first = static_cast<int>(vertices_.size());
    const auto corner = [&](int ci, int cj) {
      vertices_.push_back(vertexAt({static_cast<float>(ci), static_cast<float>(cj)}, offsetOf(ci, cj)));
    };
    corner(i, j);
    corner(i + 1, j);
    corner(i, j + 1);
    corner(i + 1, j + 1);
    if (droppedAsClear(static_cast<std::size_t>(first))) return;
    // Bottom-left, bottom-right, top-left; bottom-right, top-right, top-left.
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
  }

  const WarpGrid& grid_;
  const WarpSkips& skips_;
  HiddenCells* covering_;
  const float cellWidth_, cellHeight_;
  std::vector<WarpVertex>& vertices_;
  std::vector<int>& indices_;
  Polygon polygon_;
  bool affine_ = false;
  GridPoint origin_{0, 0};
  std::array<float, 4> inverse_{};
  WarpVertex base_{}, along1_{}, along2_{};
};

bool usable(int count, const WarpGrid& grid) {
  return count >= 3 && grid.columns > 0 && grid.rows > 0 && grid.rect.size.width > 0 && grid.rect.size.height > 0;
}

}  // namespace

void warpPolygon(const WarpVertex* corners, int count, const WarpGrid& grid, std::vector<WarpVertex>& vertices,
                 std::vector<int>& indices, const WarpSkips& skips) {
  if (usable(count, grid)) Cutter(corners, count, grid, vertices, indices, skips).run();
}

void HiddenCells::clear(const WarpGrid& grid) {
  columns_ = std::max(grid.columns, 0);
  lastCover_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(std::max(grid.rows, 0)), 0);
}

void HiddenCells::cover(const WarpVertex* corners, int count, const WarpGrid& grid, const TextureCoverage& texture,
                        std::uint32_t quad) {
  if (!usable(count, grid) || grid.columns != columns_) return;
  const WarpSkips opaque{&texture, nullptr, quad};
  Cutter(corners, count, grid, cornerScratch_, indexScratch_, opaque, this).run();
}

}  // namespace tumbleroo::render
