// Cutting polygons along a grid and moving the pieces: the pieces tile the polygon's part on the
// grid's rectangle without gap or overlap whatever the offsets, whole cells are two triangles
// moved by exactly their points' offsets, and within every cell the motion is the mesh's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "hosts/render/GridWarp.h"
#include "hosts/render/HiddenCells.h"

namespace tumbleroo::test {
namespace {

using render::WarpGrid;
using render::warpPolygon;
using render::WarpVertex;

struct Pieces {
  std::vector<WarpVertex> vertices;
  std::vector<int> indices;
};

// An axis-aligned rectangle with the whole texture over it (v from 1 at the bottom to 0 at the top),
// corners in order around it.
std::vector<WarpVertex> rectangle(float x, float y, float w, float h) {
  return {{x, y, 0, 1, 255, 255, 255, 255},
          {x + w, y, 1, 1, 255, 255, 255, 255},
          {x + w, y + h, 1, 0, 255, 255, 255, 255},
          {x, y + h, 0, 0, 255, 255, 255, 255}};
}

Pieces warp(const std::vector<WarpVertex>& polygon, const WarpGrid& grid,
            const render::WarpSkips& skips = {}) {
  Pieces out;
  warpPolygon(polygon.data(), static_cast<int>(polygon.size()), grid, out.vertices, out.indices, skips);
  return out;
}

// The texture area the pieces cover, and the area they cover once moved (both unsigned sums).
double textureArea(const Pieces& p) {
  double total = 0;
  for (std::size_t t = 0; t + 2 < p.indices.size(); t += 3) {
    const WarpVertex& a = p.vertices[static_cast<std::size_t>(p.indices[t])];
    const WarpVertex& b = p.vertices[static_cast<std::size_t>(p.indices[t + 1])];
    const WarpVertex& c = p.vertices[static_cast<std::size_t>(p.indices[t + 2])];
    total += std::abs((b.u - a.u) * (c.v - a.v) - (c.u - a.u) * (b.v - a.v)) / 2;
  }
  return total;
}

std::vector<eng::Point> randomOffsets(int columns, int rows, int range, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_int_distribution<int> pick(-range, range);
  std::vector<eng::Point> offsets(static_cast<std::size_t>((columns + 1) * (rows + 1)));
  for (eng::Point& o : offsets)
    o = {static_cast<float>(pick(generator)), static_cast<float>(pick(generator))};
  return offsets;
}

TEST(GridWarp, PiecesTileThePolygonOnTheGridWhateverTheOffsets) {
  const auto offsets = randomOffsets(40, 35, 2, 5);
  const WarpGrid grid{eng::Rect(0, 0, 480, 320), 40, 35, offsets.data()};
  struct Case {
    std::vector<WarpVertex> polygon;
    double textureArea;  // of the part on the grid's rectangle
  };
  const Case cases[] = {
      {rectangle(0, 0, 480, 320), 1.0},              // the whole grid
      {rectangle(13.3f, 7.7f, 100.2f, 50.9f), 1.0},  // edges inside cells
      {rectangle(3, 4, 5, 4), 1.0},                  // within one cell, across its diagonal
      {rectangle(-240, 0, 480, 320), 0.5},           // half off the grid
      {rectangle(500, 0, 10, 10), 0.0},              // off the grid
      // A turned quad and a lone triangle.
      {{{100, 50, 0, 1, 255, 255, 255, 255},
        {180, 90, 1, 1, 255, 255, 255, 255},
        {140, 170, 1, 0, 255, 255, 255, 255},
        {60, 130, 0, 0, 255, 255, 255, 255}},
       1.0},
      {{{10, 10, 0, 0, 255, 255, 255, 255},
        {300, 40, 1, 0, 255, 255, 255, 255},
        {70, 250, 0, 1, 255, 255, 255, 255}},
       0.5},
  };
  for (const Case& c : cases) {
    const Pieces pieces = warp(c.polygon, grid);
    EXPECT_NEAR(textureArea(pieces), c.textureArea, 1e-4) << c.polygon[0].x << ", " << c.polygon[0].y;
    EXPECT_EQ(pieces.indices.size() % 3, 0u);
  }
}

TEST(GridWarp, WholeCellsAreTwoTrianglesMovedByTheirPointsOffsets) {
  const auto offsets = randomOffsets(4, 3, 2, 9);
  const WarpGrid grid{eng::Rect(10, 20, 40, 30), 4, 3, offsets.data()};
  const Pieces pieces = warp(rectangle(10, 20, 40, 30), grid);
  EXPECT_EQ(pieces.indices.size(), 4u * 3u * 6u);
  // Each vertex is a grid point moved by its own offset, with the texture where it was.
  for (const WarpVertex& v : pieces.vertices) {
    bool matched = false;
    for (int j = 0; j <= 3 && !matched; ++j) {
      for (int i = 0; i <= 4 && !matched; ++i) {
        const eng::Point o = offsets[static_cast<std::size_t>(j * 5 + i)];
        const float homeX = 10 + 10.0f * static_cast<float>(i), homeY = 20 + 10.0f * static_cast<float>(j);
        matched = std::abs(v.x - (homeX + o.x)) < 1e-4f && std::abs(v.y - (homeY + o.y)) < 1e-4f &&
                  std::abs(v.u - static_cast<float>(i) / 4) < 1e-5f &&
                  std::abs(v.v - (1 - static_cast<float>(j) / 3)) < 1e-5f;
      }
    }
    EXPECT_TRUE(matched) << v.x << ", " << v.y << " at texture " << v.u << ", " << v.v;
  }
}

TEST(GridWarp, WithinEachCellTheMotionIsTheMeshsOwn) {
  // Offsets that grow with the point's index bend the picture at every grid line; the mesh
  // moves a point by its cell triangle's corners, weighted by where it lies in the triangle.
  std::vector<eng::Point> offsets(6 * 5);
  for (int j = 0; j <= 4; ++j) {
    for (int i = 0; i <= 5; ++i)
      offsets[static_cast<std::size_t>(j * 6 + i)] = {static_cast<float>((i * 7 + j * 3) % 5 - 2),
                                                      static_cast<float>((i * 2 + j * 5) % 5 - 2)};
  }
  const WarpGrid grid{eng::Rect(0, 0, 50, 40), 5, 4, offsets.data()};
  const auto offset = [&](int i, int j) { return offsets[static_cast<std::size_t>(j * 6 + i)]; };
  const auto meshMotion = [&](float x, float y) {
    const int i = std::min(4, static_cast<int>(x / 10)), j = std::min(3, static_cast<int>(y / 10));
    const float u = x / 10 - static_cast<float>(i), v = y / 10 - static_cast<float>(j);
    if (u + v <= 1) return offset(i, j) * (1 - u - v) + offset(i + 1, j) * u + offset(i, j + 1) * v;
    return offset(i + 1, j + 1) * (u + v - 1) + offset(i + 1, j) * (1 - v) + offset(i, j + 1) * (1 - u);
  };
  const Pieces pieces = warp(rectangle(3, 2, 41, 33), grid);
  ASSERT_FALSE(pieces.vertices.empty());
  for (const WarpVertex& v : pieces.vertices) {
    // Where the vertex was, from its texture coordinates.
    const float homeX = 3 + v.u * 41, homeY = 2 + (1 - v.v) * 33;
    const eng::Point motion = meshMotion(homeX, homeY);
    EXPECT_NEAR(v.x, homeX + motion.x, 1e-3f) << homeX << ", " << homeY;
    EXPECT_NEAR(v.y, homeY + motion.y, 1e-3f) << homeX << ", " << homeY;
  }
}

TEST(GridWarp, PiecesOverOnlyTransparentTexelsAreLeftOut) {
  // 64 × 8: transparent on the left half, opaque on the right.
  std::vector<std::uint8_t> rgba(64 * 8 * 4, 255);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 32; ++x) rgba[static_cast<std::size_t>((y * 64 + x) * 4 + 3)] = 0;
  }
  const render::TextureCoverage halfClear(64, 8, rgba.data());
  const auto offsets = randomOffsets(40, 35, 2, 7);
  const WarpGrid grid{eng::Rect(0, 0, 480, 320), 40, 35, offsets.data()};
  const Pieces all = warp(rectangle(0, 0, 480, 320), grid);
  const Pieces kept = warp(rectangle(0, 0, 480, 320), grid, {&halfClear});
  // The right half stays whole, with at most a few columns of cells on the left of it that the
  // filter can reach from there.
  EXPECT_LT(kept.indices.size(), all.indices.size() * 6 / 10);
  EXPECT_GE(textureArea(kept), 0.5 - 1e-4);
  EXPECT_LE(textureArea(kept), 0.56);
  for (std::size_t t = 0; t + 2 < kept.indices.size(); t += 3) {
    float right = 0;
    for (std::size_t k = t; k < t + 3; ++k)
      right = std::max(right, kept.vertices[static_cast<std::size_t>(kept.indices[k])].u);
    EXPECT_GT(right, 0.4f) << "a piece of only transparent texels at u " << right;
  }
}

TEST(GridWarp, CellsThatALaterOpaqueQuadCoversWholeAreLeftOutOfEarlierOnes) {
  const auto offsets = randomOffsets(10, 10, 2, 4);
  const WarpGrid grid{eng::Rect(0, 0, 100, 100), 10, 10, offsets.data()};
  const std::vector<std::uint8_t> opaquePixels(8 * 8 * 4, 255);
  std::vector<std::uint8_t> holedPixels = opaquePixels, nearlyOpaquePixels = opaquePixels;
  holedPixels[(3 * 8 + 3) * 4 + 3] = 200;
  for (std::size_t a = 3; a < nearlyOpaquePixels.size(); a += 4) nearlyOpaquePixels[a] = 254;
  const render::TextureCoverage opaque(8, 8, opaquePixels.data()), holed(8, 8, holedPixels.data()),
      nearlyOpaque(8, 8, nearlyOpaquePixels.data());
  // Quad 5 covers cells 3..6 of rows 3..6 whole, and parts of the cells around them.
  const auto cover = rectangle(25, 25, 50, 50);
  render::HiddenCells hidden;
  hidden.clear(grid);
  hidden.cover(cover.data(), 4, grid, opaque, 5);
  EXPECT_TRUE(hidden.hiddenAfter(3, 3, 2));
  EXPECT_TRUE(hidden.hiddenAfter(6, 6, 4));
  EXPECT_FALSE(hidden.hiddenAfter(2, 3, 2)) << "a cell only partly covered";
  EXPECT_FALSE(hidden.hiddenAfter(3, 3, 5)) << "the covering quad itself";
  EXPECT_FALSE(hidden.hiddenAfter(3, 3, 7)) << "a quad drawn after it";

  const auto whole = rectangle(0, 0, 100, 100);
  EXPECT_EQ(warp(whole, grid, {nullptr, &hidden, 2}).indices.size(), (100u - 16u) * 6u);
  EXPECT_EQ(warp(whole, grid, {nullptr, &hidden, 7}).indices.size(), 100u * 6u);
  // Cells whose texels reach one that is not quite opaque stay.
  const auto keptBehind = [&](const render::TextureCoverage& texture) {
    render::HiddenCells behind;
    behind.clear(grid);
    behind.cover(cover.data(), 4, grid, texture, 5);
    return warp(whole, grid, {nullptr, &behind, 2}).indices.size();
  };
  EXPECT_GT(keptBehind(holed), (100u - 16u) * 6u);
  EXPECT_LT(keptBehind(holed), 100u * 6u);
  EXPECT_EQ(keptBehind(nearlyOpaque), 100u * 6u);
}

TEST(GridWarp, NoCellsOrNoAreaDrawNothing) {
  const auto offsets = randomOffsets(2, 2, 1, 3);
  const std::vector<WarpVertex> flat = {{0, 0, 0, 0, 255, 255, 255, 255},
                                        {10, 10, 1, 1, 255, 255, 255, 255},
                                        {20, 20, 0, 1, 255, 255, 255, 255}};
  EXPECT_TRUE(warp(flat, WarpGrid{eng::Rect(0, 0, 30, 30), 2, 2, offsets.data()}).indices.empty());
  EXPECT_TRUE(
      warp(rectangle(0, 0, 30, 30), WarpGrid{eng::Rect(0, 0, 30, 30), 0, 2, offsets.data()}).indices.empty());
  EXPECT_TRUE(
      warp(rectangle(0, 0, 30, 30), WarpGrid{eng::Rect(0, 0, 0, 30), 2, 2, offsets.data()}).indices.empty());
}

}  // namespace
}  // namespace tumbleroo::test
