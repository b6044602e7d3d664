// Where a picture is wholly transparent or wholly opaque, as linear filtering sees it: a span is
// clear or opaque only when every texel the filter can reach for it is, blocks rounded outwards.
#include <gtest/gtest.h>

#include <vector>

#include "hosts/render/TextureCoverage.h"

namespace tumbleroo::test {
namespace {

using render::TextureCoverage;
using render::TextureSpan;

// 32 × 16: the left half transparent, the right half opaque, but for one half-transparent texel
// at (28, 12).
std::vector<std::uint8_t> halves() {
  std::vector<std::uint8_t> rgba(32 * 16 * 4, 255);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) {
      std::uint8_t& alpha = rgba[static_cast<std::size_t>((y * 32 + x) * 4 + 3)];
      alpha = x < 16 ? 0 : 255;
    }
  }
  rgba[(12 * 32 + 28) * 4 + 3] = 128;
  return rgba;
}

// Texels [x0, x1) × [y0, y1) of the 32 × 16 picture as texture coordinates.
TextureSpan texels(float x0, float y0, float x1, float y1) {
  return {x0 / 32, y0 / 16, x1 / 32, y1 / 16};
}

TEST(TextureCoverage, ASpanIsClearOrOpaqueOnlyWhereEveryTexelTheFilterReachesIs) {
  const auto rgba = halves();
  const TextureCoverage coverage(32, 16, rgba.data());
  struct Case {
    const char* what;
    TextureSpan span;
    bool clear, opaque;
  };
  const Case cases[] = {
      {"well inside the clear half", texels(1, 1, 9, 15), true, false},
      {"inside the opaque half, away from the odd texel", texels(21, 1, 25, 7), false, true},
      {"across the middle", texels(10, 4, 22, 8), false, false},
      {"clear texels, but the filter reaches the opaque half", texels(12, 4, 15.9f, 8), false, false},
      {"opaque texels, but the filter reaches the clear half", texels(16.1f, 4, 20, 8), false, false},
      {"next to the half-transparent texel", texels(25, 9, 27.9f, 12), false, false},
      {"the whole picture", {0, 0, 1, 1}, false, false},
      {"a point in the clear half", texels(4, 4, 4, 4), true, false},
      {"past the edges, clamped like the texture", {-0.5f, -0.5f, 0.2f, 1.5f}, true, false},
      {"a span the wrong way round", texels(9, 1, 1, 15), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(coverage.clearOver(c.span), c.clear) << c.what;
    EXPECT_EQ(coverage.opaqueOver(c.span), c.opaque) << c.what;
  }
}

TEST(TextureCoverage, ASpanMayHoldClearOrOpaquePartsOnlyWhereABlockOfThemLies) {
  const auto rgba = halves();
  const TextureCoverage coverage(32, 16, rgba.data());
  const TextureSpan clearHalf = texels(1, 1, 9, 15), opaqueCorner = texels(21, 1, 25, 7),
                    middle = texels(10, 4, 22, 8);
  EXPECT_TRUE(coverage.mayBeClearWithin(clearHalf));
  EXPECT_FALSE(coverage.mayBeOpaqueWithin(clearHalf));
  EXPECT_FALSE(coverage.mayBeClearWithin(opaqueCorner));
  EXPECT_TRUE(coverage.mayBeOpaqueWithin(opaqueCorner));
  EXPECT_TRUE(coverage.mayBeClearWithin(middle));
  EXPECT_TRUE(coverage.mayBeOpaqueWithin(middle));
  // Every span within one that may hold no clear part is not clear.
  EXPECT_FALSE(coverage.clearOver(texels(22, 2, 23, 3)));
}

TEST(TextureCoverage, AnEmptyCoverageKnowsNothing) {
  const TextureCoverage none;
  EXPECT_FALSE(none.clearOver({0, 0, 1, 1}));
  EXPECT_FALSE(none.opaqueOver({0, 0, 1, 1}));
  EXPECT_FALSE(none.mayBeClearWithin({0, 0, 1, 1}));
  const TextureCoverage noPixels(0, 0, nullptr);
  EXPECT_FALSE(noPixels.clearOver({0, 0, 1, 1}));
}

TEST(TextureCoverage, APictureNotAMultipleOfTheBlockIsCoveredToItsLastTexel) {
  // 5 × 3, opaque but for the last texel of the last row.
  std::vector<std::uint8_t> rgba(5 * 3 * 4, 255);
  rgba[(2 * 5 + 4) * 4 + 3] = 0;
  const TextureCoverage coverage(5, 3, rgba.data());
  EXPECT_FALSE(coverage.opaqueOver({0, 0, 1, 1}));
  EXPECT_FALSE(coverage.opaqueOver({0.9f, 0.9f, 1, 1}));
}

}  // namespace
}  // namespace tumbleroo::test
