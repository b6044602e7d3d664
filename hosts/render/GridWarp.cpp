#include "hosts/render/GridWarp.h"

#include "hosts/render/GridCells.h"
#include "hosts/render/HiddenCells.h"

namespace tumbleroo::render {

namespace {

// Cuts one polygon into the pieces that show, moved by the grid.
class PieceCutter {
 public:
  PieceCutter(const GridPolygon& polygon, std::vector<WarpVertex>& vertices, std::vector<int>& indices,
              const WarpSkips& skips)
      : polygon_(polygon), grid_(polygon.grid()), skips_(skips), vertices_(vertices), indices_(indices) {}

  void run() {
    walkRows(
        polygon_, [this](int i, int j) { addCell(i, j); },
        [this](const GridCorners& part, int j, int first, int last) { cutColumns(part, j, first, last); });
  }

 private:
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

  // A part of row j across cells [first, last], none of them whole: cut along the columns and
  // each cell's diagonal, where u + v == 1.
  void cutColumns(const GridCorners& part, int j, int first, int last) {
    peel(part, first, last, splitAtX, [this, j](const GridCorners& cell, int i) {
      if (cell.empty() || hidden(i, j)) return;
      GridCorners lower, upper;
      splitAtDiagonal(cell, static_cast<float>(i + j + 1), &lower, &upper);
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

  void addPiece(const GridCorners& piece) {
    if (piece.empty()) return;
    const int first = static_cast<int>(vertices_.size());
    for (int k = 0; k < piece.count(); ++k)
      vertices_.push_back(polygon_.vertexAt(piece[k], offsetAt(piece[k])));
    if (droppedAsClear(static_cast<std::size_t>(first))) return;
    for (int k = 1; k + 1 < piece.count(); ++k)
      indices_.insert(indices_.end(), {first, first + k, first + k + 1});
  }

  void addCell(int i, int j) {
    if (hidden(i, j)) return;
    const int first = static_cast<int>(vertices_.size());
    const auto corner = [&](int ci, int cj) {
      vertices_.push_back(
          polygon_.vertexAt({static_cast<float>(ci), static_cast<float>(cj)}, offsetOf(ci, cj)));
    };
    corner(i, j);
    corner(i + 1, j);
    corner(i, j + 1);
    corner(i + 1, j + 1);
    if (droppedAsClear(static_cast<std::size_t>(first))) return;
    // Bottom-left, bottom-right, top-left; bottom-right, top-right, top-left.
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
  }

  const GridPolygon& polygon_;
  const WarpGrid& grid_;
  const WarpSkips& skips_;
  std::vector<WarpVertex>& vertices_;
  std::vector<int>& indices_;
};

}  // namespace

void warpPolygon(const WarpVertex* corners, int count, const WarpGrid& grid,
                 std::vector<WarpVertex>& vertices, std::vector<int>& indices, const WarpSkips& skips) {
  const GridPolygon polygon(corners, count, grid);
  PieceCutter(polygon, vertices, indices, skips).run();
}

}  // namespace tumbleroo::render
