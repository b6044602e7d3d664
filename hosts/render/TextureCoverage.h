#pragma once
// Which parts of a picture are wholly transparent or wholly opaque, kept in blocks of texels, so
// the renderer can tell of any part of a texture whether drawing it changes nothing at all, or
// hides whatever lies below it.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace tumbleroo::render {

// Texture coordinates (0..1, origin top left): the smallest rectangle around a piece's.
struct TextureSpan {
  float u0, v0, u1, v1;
  static TextureSpan at(float u, float v) { return {u, v, u, v}; }
  void add(float u, float v) {
    u0 = std::min(u0, u);
    v0 = std::min(v0, v);
    u1 = std::max(u1, u);
    v1 = std::max(v1, v);
  }
};

class TextureCoverage {
 public:
  TextureCoverage() = default;
  // Straight RGBA8 pixels, rows top to bottom.
  TextureCoverage(int width, int height, const std::uint8_t* rgba);

  // Whether every texel that linear filtering can reach over `span` has alpha 0 (shows nothing),
  // or alpha 255 (shows no see-through pixel). An empty coverage knows neither.
  bool clearOver(const TextureSpan& span) const { return count(seen_, span) == 0; }
  bool opaqueOver(const TextureSpan& span) const { return count(seeThrough_, span) == 0; }
  // Whether any part of `span` might be clear, or opaque: false means that no smaller span
  // within it is, and asking of each piece can be spared.
  bool mayBeClearWithin(const TextureSpan& span) const { return count(seen_, span) < blocks(span); }
  bool mayBeOpaqueWithin(const TextureSpan& span) const { return count(seeThrough_, span) < blocks(span); }

 private:
  // Sums over the blocks of the texture, one row and column of zeros first (a summed-area
  // table): the number of blocks with a texel of the kind in any rectangle of blocks.
  using Table = std::vector<std::uint32_t>;
  // The blocks that linear filtering can reach over `span`: [x0, x1) × [y0, y1).
  struct Blocks {
    std::size_t x0, y0, x1, y1;
  };
  Blocks reach(const TextureSpan& span) const;
  // Of those, how many the table counts, and how many there are; an empty coverage or a span the
  // wrong way round counts one in one, so that it is neither clear nor opaque.
  std::uint32_t count(const Table& table, const TextureSpan& span) const;
  std::uint32_t blocks(const TextureSpan& span) const;

  int width_ = 0, height_ = 0;
  int blocksWide_ = 0, blocksHigh_ = 0;
  Table seen_;        // blocks with a texel of alpha above 0
  Table seeThrough_;  // blocks with a texel of alpha below 255
};

}  // namespace tumbleroo::render
