/*
 * Answers whether a part of a texture is fully clear or fully opaque without scanning its texels.
 * The constructor marks 4 × 4 blocks by their alpha and turns the marks into running sums, after
 * which a query costs four lookups whatever its size. A single texel marks its whole block and
 * spans are widened for filtering, so errors fall on the side of "neither".
 */
#include "hosts/render/TextureCoverage.h"

#include <algorithm>
#include <cmath>

namespace tumbleroo::render {

namespace {
constexpr int kBlock = 4;  // texels a side
}  // namespace

// Sizes round up, so a partial block at the edge counts: 10 texels make (10 + 3) / 4 = 3 blocks.
// Bad sizes or null pixels leave both tables empty, which the queries check for.
TextureCoverage::TextureCoverage(int width, int height, const std::uint8_t* rgba)
    : width_(width),
      height_(height),
      blocksWide_((width + kBlock - 1) / kBlock),
      blocksHigh_((height + kBlock - 1) / kBlock) {
  if (width <= 0 || height <= 0 || !rgba) {
    width_ = height_ = blocksWide_ = blocksHigh_ = 0;
    return;
  }
  const std::size_t stride = static_cast<std::size_t>(blocksWide_) + 1;
  const std::size_t cells = stride * (static_cast<std::size_t>(blocksHigh_) + 1);
  seen_.assign(cells, 0);
  seeThrough_.assign(cells, 0);
  // Each block's own marks first, at (bx + 1, by + 1)...
  for (int y = 0; y < height; ++y) {
    const std::size_t row = (static_cast<std::size_t>(y / kBlock) + 1) * stride + 1;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t alpha =
          rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                   4 +
               3];
      // A half-transparent texel sets both marks, so its block is neither clear nor opaque.
      const std::size_t at = row + static_cast<std::size_t>(x / kBlock);
      if (alpha > 0) seen_[at] = 1;
      if (alpha < 255) seeThrough_[at] = 1;
    }
  }
  // ...then summed over everything above and to the left.
  for (Table* table : {&seen_, &seeThrough_}) {
    Table& t = *table;
    for (std::size_t by = 1; by <= static_cast<std::size_t>(blocksHigh_); ++by) {
      for (std::size_t bx = 1; bx <= static_cast<std::size_t>(blocksWide_); ++bx) {
        // The cell above and the cell to the left both include the diagonal one, so it is taken
        // off once. With marks 1, 1 over 0, 1 the last cell becomes 1 + 2 + 1 − 1 = 3.
        t[by * stride + bx] +=
            t[(by - 1) * stride + bx] + t[by * stride + bx - 1] - t[(by - 1) * stride + bx - 1];
      }
    }
  }
}

// For 64 texels, u from 0.25 to 0.5 gives floor(15.5) − 1 = 14 and floor(31.5) + 2 = 33, hence
// blocks 3 to 8, returned as [3, 9).
TextureCoverage::Blocks TextureCoverage::reach(const TextureSpan& span) const {
  // Linear filtering at u reads the texels on either side of u × width − 0.5; one more on each
  // side covers the rounding of interpolated coordinates. Edges are clamped, as the texture is.
  const auto first = [](float t, int size) {
    return std::clamp(static_cast<int>(std::floor(t * static_cast<float>(size) - 0.5f)) - 1, 0, size - 1);
  };
  const auto last = [](float t, int size) {
    return std::clamp(static_cast<int>(std::floor(t * static_cast<float>(size) - 0.5f)) + 2, 0, size - 1);
  };
  return {static_cast<std::size_t>(first(span.u0, width_) / kBlock),
          static_cast<std::size_t>(first(span.v0, height_) / kBlock),
          static_cast<std::size_t>(last(span.u1, width_) / kBlock) + 1,
          static_cast<std::size_t>(last(span.v1, height_) / kBlock) + 1};
}

std::uint32_t TextureCoverage::count(const Table& table, const TextureSpan& span) const {
  // Written as negated comparisons so that NaN coordinates also return here, before they could be
  // cast to int.
  if (table.empty() || !(span.u0 <= span.u1) || !(span.v0 <= span.v1)) return 1;
  const Blocks b = reach(span);
  const std::size_t stride = static_cast<std::size_t>(blocksWide_) + 1;
  return table[b.y1 * stride + b.x1] + table[b.y0 * stride + b.x0] - table[b.y0 * stride + b.x1] -
         table[b.y1 * stride + b.x0];
}

std::uint32_t TextureCoverage::blocks(const TextureSpan& span) const {
  // Must match the guard in count: both then give 1, and 1 < 1 keeps the "may be" queries false.
  if (seen_.empty() || !(span.u0 <= span.u1) || !(span.v0 <= span.v1)) return 1;
  const Blocks b = reach(span);
  return static_cast<std::uint32_t>((b.x1 - b.x0) * (b.y1 - b.y0));
}

}  // namespace tumbleroo::render
