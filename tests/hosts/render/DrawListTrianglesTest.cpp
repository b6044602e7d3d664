// The pass from draw list to plain triangles, without any backend: quads in pixels, each batch
// with its own clip rectangle, blending as the quads need, grid effects cut into pieces (and cut
// to the clip when the backend asks), and nothing for what cannot show.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Ref.h"
#include "engine/graphics/QuadGeometry.h"
#include "engine/graphics/Texture.h"
#include "hosts/render/DrawListTriangles.h"

namespace tumbleroo::test {
namespace {

using eng::Color4B;
using eng::DrawList;
using eng::Rect;
using render::PixelRect;
using render::TriangleBlend;
using render::TriangleList;

void fill(DrawList& list, const Rect& design, Color4B color, eng::BlendMode blend = eng::BlendMode::Alpha,
          const eng::Texture* texture = nullptr) {
  eng::Quad quad;
  eng::writeQuad(quad, eng::Transform{}, design, Rect(0, 0, 1, 1), color);
  list.addQuad(texture, blend, quad);
}

// The design space at scale 2 on a 960 × 640 target.
TriangleList triangles(const DrawList& list, bool cutToClip = true) {
  render::DrawListTriangles pass(cutToClip);
  TriangleList out;
  pass.append(list, render::ViewMapping::fit(eng::Size(480, 320), 960, 640), 960, 640, out);
  return out;
}

constexpr PixelRect kDesignArea{0, 0, 960, 640};

TEST(DrawListTriangles, QuadsComeOutAsTwoTrianglesEachInPixelsWithTheirColourAndTexture) {
  DrawList list;
  fill(list, Rect(10, 20, 40, 30), {255, 0, 0, 255});
  fill(list, Rect(0, 0, 5, 5), {0, 0, 255, 255});
  const TriangleList out = triangles(list);
  ASSERT_EQ(out.batches.size(), 1u);
  const render::TriangleBatch& batch = out.batches[0];
  EXPECT_EQ(batch.texture, nullptr);
  EXPECT_EQ(batch.clip, kDesignArea);
  EXPECT_EQ(batch.vertexCount, 8u);
  EXPECT_EQ(out.indices, (std::vector<int>{0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6}));
  // Bottom left of the first: design (10, 20), pixels (20, 600) from the top left.
  EXPECT_FLOAT_EQ(out.vertices[0].x, 20);
  EXPECT_FLOAT_EQ(out.vertices[0].y, 600);
  EXPECT_FLOAT_EQ(out.vertices[3].x, 100);  // top right: design (50, 50)
  EXPECT_FLOAT_EQ(out.vertices[3].y, 540);
  EXPECT_EQ(out.vertices[0].r, 255);
  EXPECT_EQ(out.vertices[4].b, 255);
  EXPECT_FLOAT_EQ(out.vertices[0].v, 1);  // the bottom of the quad shows the bottom of the picture
  EXPECT_FLOAT_EQ(out.vertices[3].u, 1);
}

TEST(DrawListTriangles, EachBatchCarriesItsClipAndNothingComesThroughAnEmptyOne) {
  DrawList list;
  list.beginClip(Rect(0, 0, 150, 320));  // pixels x 0..300
  fill(list, Rect(0, 0, 480, 320), {255, 0, 0, 255});
  list.beginClip(Rect(100, 100, 200, 100));  // within the first: x 200..300, y 240..440
  fill(list, Rect(0, 0, 480, 320), {0, 255, 0, 255}, eng::BlendMode::Additive);
  list.beginClip(Rect(400, 0, 50, 50));  // outside the clips around it
  fill(list, Rect(0, 0, 480, 320), {0, 0, 255, 255});
  list.endClip();
  list.endClip();
  fill(list, Rect(0, 0, 480, 20), {0, 0, 255, 128});
  list.endClip();
  fill(list, Rect(0, 0, 480, 20), {0, 0, 255, 128}, eng::BlendMode::Additive);
  list.beginClip(Rect(0, 0, 0, 100));  // empty
  fill(list, Rect(0, 0, 480, 320), {255, 255, 255, 255});
  list.endClip();
  const TriangleList out = triangles(list);
  ASSERT_EQ(out.batches.size(), 4u);
  EXPECT_EQ(out.batches[0].clip, (PixelRect{0, 0, 300, 640}));
  EXPECT_EQ(out.batches[1].clip, (PixelRect{200, 240, 100, 200}));
  EXPECT_EQ(out.batches[2].clip, (PixelRect{0, 0, 300, 640}));
  EXPECT_EQ(out.batches[3].clip, kDesignArea);
  // The letterbox: a target wider than the design space clips to the design area within it.
  render::DrawListTriangles pass(true);
  TriangleList wide;
  pass.append(list, render::ViewMapping::fit(eng::Size(480, 320), 1200, 640), 1200, 640, wide);
  ASSERT_FALSE(wide.batches.empty());
  EXPECT_EQ(wide.batches.back().clip, (PixelRect{120, 0, 960, 640}));
}

TEST(DrawListTriangles, CommandsThatHideWhatIsBelowAreDrawnWithoutBlending) {
  const auto texture = [](std::uint8_t alpha) {
    std::vector<std::uint8_t> rgba(4 * 4 * 4, 255);
    rgba[3] = alpha;  // the top-left texel
    return eng::Ref<eng::Texture>::adopt(new eng::Texture(4, 4, std::move(rgba), "test"));
  };
  const auto opaquePicture = texture(255), holedPicture = texture(0);
  struct Case {
    const char* what;
    Color4B color;
    eng::BlendMode blend;
    const eng::Texture* texture;
    TriangleBlend expected;
  };
  const Case cases[] = {
      {"opaque colour", {10, 20, 30, 255}, eng::BlendMode::Alpha, nullptr, TriangleBlend::None},
      {"opaque texture",
       {255, 255, 255, 255},
       eng::BlendMode::Alpha,
       opaquePicture.get(),
       TriangleBlend::None},
      {"translucent colour", {10, 20, 30, 254}, eng::BlendMode::Alpha, nullptr, TriangleBlend::Alpha},
      {"a clear texel",
       {255, 255, 255, 255},
       eng::BlendMode::Alpha,
       holedPicture.get(),
       TriangleBlend::Alpha},
      {"added", {10, 20, 30, 255}, eng::BlendMode::Additive, nullptr, TriangleBlend::Additive},
  };
  for (const Case& c : cases) {
    DrawList list;
    fill(list, Rect(0, 0, 100, 100), c.color, c.blend, c.texture);
    const TriangleList out = triangles(list);
    ASSERT_EQ(out.batches.size(), 1u) << c.what;
    EXPECT_EQ(out.batches[0].blend, c.expected) << c.what;
    EXPECT_EQ(out.batches[0].texture, c.texture) << c.what;
  }
  // A picture without pixels draws nothing, not a coloured box.
  const auto empty = eng::Ref<eng::Texture>::adopt(new eng::Texture(0, 0, {}, "empty"));
  DrawList list;
  fill(list, Rect(0, 0, 100, 100), {255, 255, 255, 255}, eng::BlendMode::Alpha, empty.get());
  EXPECT_TRUE(triangles(list).batches.empty());
}

TEST(DrawListTriangles, GriddedQuadsComeOutAsPiecesCutToTheClipWhenTheBackendAsks) {
  // Every point of a 4 × 2 grid over the design space moved 10 points left: the left edge's
  // pieces land past the design area.
  std::vector<eng::Point> shifted(5 * 3, eng::Point(-10, 0));
  DrawList list;
  list.beginGrid(Rect(0, 0, 480, 320), 4, 2, shifted.data());
  fill(list, Rect(0, 0, 480, 320), {200, 100, 50, 255});
  list.endGrid();
  for (const bool cut : {true, false}) {
    const TriangleList out = triangles(list, cut);
    ASSERT_EQ(out.batches.size(), 1u);
    const render::TriangleBatch& batch = out.batches[0];
    EXPECT_EQ(batch.blend, TriangleBlend::None);
    EXPECT_EQ(batch.indexCount % 3, 0u);
    float left = 960;
    for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
      const render::TriangleVertex& v =
          out.vertices[batch.firstVertex + static_cast<std::uint32_t>(out.indices[i])];
      left = std::min(left, v.x);
      EXPECT_EQ(v.r, 200);
      EXPECT_EQ(v.g, 100);
      EXPECT_TRUE(v.u >= 0 && v.u <= 1 && v.v >= 0 && v.v <= 1);
    }
    if (cut) {
      EXPECT_FLOAT_EQ(left, 0) << "cut at the design area's left edge";
    } else {
      EXPECT_FLOAT_EQ(left, -20) << "moved 20 pixels left, past the edge";
      EXPECT_EQ(batch.indexCount, 8u * 2u * 3u) << "two triangles a whole cell";
    }
  }
}

}  // namespace
}  // namespace tumbleroo::test
