// The draw list on SDL's render drivers, checked pixel by pixel: where quads land (design
// points, origin bottom left, at scale 2), texture orientation, colour, blending, clipping,
// letterboxing, re-uploads, and the grid effect.
#include <vector>

#include "engine/base/Ref.h"
#include "engine/graphics/QuadGeometry.h"
#include "engine/graphics/Texture.h"
#include "tests/hosts/render/RenderFixture.h"

namespace tumbleroo::test {
namespace {

using eng::Color4B;
using eng::DrawList;
using eng::Rect;

// Also what a pixel shows where a list drew nothing, so the tests below read it as "not covered".
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// The identity transform leaves the rectangle in plain design points, and the default uv takes the
// whole texture. One colour serves all four corners.
eng::Quad quad(const Rect& design, Color4B color, const Rect& uv = Rect(0, 0, 1, 1)) {
  eng::Quad out;
  eng::writeQuad(out, eng::Transform{}, design, uv, color);
  return out;
}

// With no texture the vertex colour alone decides the pixel.
void fill(DrawList& list, const Rect& design, Color4B color, eng::BlendMode blend = eng::BlendMode::Alpha) {
  list.addQuad(nullptr, blend, quad(design, color));
}

// The bytes are straight RGBA, four per pixel and top row first, so rgba must hold w * h * 4 of
// them. addQuad takes a bare pointer, so each test keeps the returned Ref in a local while it
// draws.
eng::Ref<eng::Texture> texture(int w, int h, std::vector<std::uint8_t> rgba) {
  return eng::Ref<eng::Texture>::adopt(new eng::Texture(w, h, std::move(rgba), "test"));
}

// 2 × 2: red, green on the top row; blue, white below.
eng::Ref<eng::Texture> fourColours() {
  return texture(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
}

using DrawListRendererTest = RenderFixture;
// The alias gives these tests a suite name of their own apart from the shared fixture. TEST_P
// bodies do not run until their suite is instantiated with parameters.
TUMBLEROO_ON_EVERY_DRIVER(DrawListRendererTest);

TEST_P(DrawListRendererTest, QuadsLandAtTwiceTheirDesignPointsWithYUp) {
  DrawList list;
  // y is flipped: the top edge is 640 - 2 * (20 + 30) = 540 and the bottom edge 640 - 2 * 20 =
  // 600. The probes sit one or two pixels either side of each edge, so a small shift or a wrong
  // scale fails.
  fill(list, Rect(10, 20, 40, 30), {255, 0, 0, 255});  // pixels x 20..100, y 540..600 from the top
  const auto shot = draw(list);
  EXPECT_TRUE(near(pixel(shot, 21, 541), kRed));
  EXPECT_TRUE(near(pixel(shot, 98, 598), kRed));
  EXPECT_TRUE(near(pixel(shot, 18, 570), kBlack));
  EXPECT_TRUE(near(pixel(shot, 102, 570), kBlack));
  EXPECT_TRUE(near(pixel(shot, 60, 538), kBlack));
  EXPECT_TRUE(near(pixel(shot, 60, 602), kBlack));
}

TEST_P(DrawListRendererTest, TexturesShowTheirTopRowAtTheQuadsTopAndFollowTheTextureRectangle) {
  auto picture = fourColours();
  DrawList list;
  list.addQuad(picture.get(), eng::BlendMode::Alpha, quad(Rect(0, 0, 100, 100), {255, 255, 255, 255}));
  // Only the right column of the picture, stretched over the second quad.
  list.addQuad(picture.get(), eng::BlendMode::Alpha,
               quad(Rect(200, 0, 100, 100), {255, 255, 255, 255}, Rect(0.5f, 0, 0.5f, 1)));
  const auto shot = draw(list);
  // The first quad covers pixels 0..200 × 440..640; texel centres sit at its quarters.
  EXPECT_TRUE(near(pixel(shot, 50, 490), kRed));
  EXPECT_TRUE(near(pixel(shot, 150, 490), kGreen));
  EXPECT_TRUE(near(pixel(shot, 50, 590), kBlue));
  EXPECT_TRUE(near(pixel(shot, 150, 590), kWhite));
  // The second quad covers pixels 400..600, so x = 500 reads u = 0.5 + 0.5 / 2 = 0.75, the centre
  // of the right column. At y = 450 and 630, v is 0.05 and 0.95, beyond the outer texel centres,
  // where a filter that wrapped round would mix in the opposite row.
  EXPECT_TRUE(near(pixel(shot, 500, 450), kGreen));
  EXPECT_TRUE(near(pixel(shot, 500, 630), kWhite));
}

TEST_P(DrawListRendererTest, VertexColoursTintAndBlendByAlphaOrAdd) {
  auto white = texture(1, 1, {255, 255, 255, 255});
  DrawList list;
  fill(list, Rect(0, 0, 480, 320), {0, 0, 200, 255});
  list.addQuad(white.get(), eng::BlendMode::Alpha, quad(Rect(0, 0, 100, 100), {255, 0, 0, 128}));
  list.addQuad(white.get(), eng::BlendMode::Additive, quad(Rect(200, 0, 100, 100), {100, 0, 0, 255}));
  fill(list, Rect(400, 0, 80, 100), {0, 200, 0, 128}, eng::BlendMode::Additive);
  const auto shot = draw(list);
  // Alpha: red 255 * 128 / 255 = 128, and the blue behind keeps 200 * 127 / 255, about 100.
  // Additive leaves what is behind whole: the red quad adds 100 to blue 200, and the green one
  // adds 200 * 128 / 255, about 100. The last probe lies between the quads and shows the plain
  // background.
  EXPECT_TRUE(near(pixel(shot, 100, 540), {128, 0, 100, 255}));
  EXPECT_TRUE(near(pixel(shot, 500, 540), {100, 0, 200, 255}));
  EXPECT_TRUE(near(pixel(shot, 880, 540), {0, 100, 200, 255}));
  EXPECT_TRUE(near(pixel(shot, 700, 540), {0, 0, 200, 255}));
}

TEST_P(DrawListRendererTest, StraightAlphaInTheTextureBlendsLikeTheVertexAlpha) {
  auto half = texture(1, 1, {0, 255, 0, 128});
  DrawList list;
  fill(list, Rect(0, 0, 480, 320), {255, 0, 0, 255});
  list.addQuad(half.get(), eng::BlendMode::Alpha, quad(Rect(0, 0, 100, 100), {255, 255, 255, 255}));
  // Green comes to 255 * 128 / 255 = 128 over red 127. Were the texel taken as already multiplied
  // by its alpha, green would stay at 255.
  EXPECT_TRUE(near(pixel(draw(list), 100, 540), {127, 128, 0, 255}));
}

TEST_P(DrawListRendererTest, ClipsNestAndEndAtTheirClipEnd) {
  DrawList list;
  list.beginClip(Rect(100, 100, 200, 100));  // pixels x 200..600, y 240..440
  list.beginClip(Rect(0, 0, 150, 320));      // leaves x 200..300
  fill(list, Rect(0, 0, 480, 320), {255, 0, 0, 255});
  list.endClip();
  // The outer clip is in force again, so this reaches x 200..600. It adds 128 green to the red in
  // 200..300 and to black in the rest, which tells the two clips apart in the probes at x = 250
  // and 450.
  fill(list, Rect(0, 0, 480, 320), {0, 255, 0, 128}, eng::BlendMode::Additive);
  list.endClip();
  fill(list, Rect(0, 0, 480, 20), {0, 0, 255, 255});
  const auto shot = draw(list);
  EXPECT_TRUE(near(pixel(shot, 250, 300), {255, 128, 0, 255}));
  EXPECT_TRUE(near(pixel(shot, 450, 300), {0, 128, 0, 255}));
  EXPECT_TRUE(near(pixel(shot, 650, 300), kBlack));
  EXPECT_TRUE(near(pixel(shot, 250, 200), kBlack));
  EXPECT_TRUE(near(pixel(shot, 800, 630), kBlue));  // after both ClipEnds nothing is cut
}

TEST_P(DrawListRendererTest, NothingIsDrawnInTheLetterboxAroundTheDesignSpace) {
  // A 960 × 640 target showing the design space at scale 1.5: 720 × 480 from (120, 80).
  const auto wide = render::ViewMapping::fit(eng::Size(480, 320), 960, 640);
  // fit() fills this target at scale 2 and leaves no bars, so the mapping is written by hand: (960
  // - 480 * 1.5) / 2 = 120 and (640 - 320 * 1.5) / 2 = 80.
  const render::ViewMapping boxed{1.5f, 120, 80, 480, 320};
  ASSERT_FLOAT_EQ(wide.scale, 2);
  DrawList list;
  // Overshoots the design space by 100 points, or 150 pixels, on each side. That is more than
  // either bar is wide, so without a cut at the design space the whole target would be white.
  fill(list, Rect(-100, -100, 680, 520), {255, 255, 255, 255});
  const auto shot = draw(list, boxed);
  EXPECT_TRUE(near(pixel(shot, 121, 81), kWhite));
  EXPECT_TRUE(near(pixel(shot, 838, 558), kWhite));
  EXPECT_TRUE(near(pixel(shot, 118, 300), kBlack));
  EXPECT_TRUE(near(pixel(shot, 842, 300), kBlack));
  EXPECT_TRUE(near(pixel(shot, 480, 78), kBlack));
  EXPECT_TRUE(near(pixel(shot, 480, 562), kBlack));
}

TEST_P(DrawListRendererTest, ChangedPixelsAreUploadedAgain) {
  auto picture = texture(1, 1, {255, 0, 0, 255});
  DrawList list;
  list.addQuad(picture.get(), eng::BlendMode::Alpha, quad(Rect(0, 0, 100, 100), {255, 255, 255, 255}));
  EXPECT_TRUE(near(pixel(draw(list), 100, 540), kRed));
  // The size changes along with the colour, while the texture object and the list stay the same.
  // The second draw has to notice the change from the texture itself.
  picture->replacePixels(2, 1, {0, 0, 255, 255, 0, 0, 255, 255});
  EXPECT_TRUE(near(pixel(draw(list), 100, 540), kBlue));
}

TEST_P(DrawListRendererTest, ATextureLeftOutOfAFrameIsLetGo) {
  auto picture = fourColours();
  const unsigned before = picture->retainCount();
  DrawList list;
  list.addQuad(picture.get(), eng::BlendMode::Alpha, quad(Rect(0, 0, 10, 10), {255, 255, 255, 255}));
  draw(list);
  EXPECT_GT(picture->retainCount(), before);  // held while frames use it
  // It takes another frame, even an empty one, to let go of the texture. The first list is still
  // alive here, so the count below also requires that a list holds no reference of its own.
  draw(DrawList());
  EXPECT_EQ(picture->retainCount(), before);
}

TEST_P(DrawListRendererTest, AnEmptyPictureDrawsNothingRatherThanAColouredBox) {
  // A quad with a null texture shows its vertex colour, so an empty picture treated as no texture
  // would come out as a white box.
  auto empty = texture(0, 0, {});
  DrawList list;
  list.addQuad(empty.get(), eng::BlendMode::Alpha, quad(Rect(0, 0, 100, 100), {255, 255, 255, 255}));
  EXPECT_TRUE(near(pixel(draw(list), 100, 540), kBlack));
}

// A picture worth distorting: four coloured bands across the design space.
void bands(DrawList& list) {
  // Order matters, as later quads lie over earlier ones. In the 48 × 40 point cells of the next
  // test the translucent box crosses the cell edges at x = 336 and y = 240, where a gap or an
  // overlap between cells would show.
  fill(list, Rect(0, 0, 480, 320), {40, 40, 40, 255});
  fill(list, Rect(100, 0, 20, 320), {255, 0, 0, 255});
  fill(list, Rect(200, 0, 20, 320), {0, 255, 0, 255});
  fill(list, Rect(0, 100, 480, 20), {0, 0, 255, 255});
  fill(list, Rect(300, 200, 60, 60), {255, 255, 255, 128});  // translucent over the opaque layer
}

TEST_P(DrawListRendererTest, AGridWithoutOffsetsLooksLikeNoGrid) {
  DrawList plain;
  bands(plain);
  const auto expected = draw(plain);

  // One offset per cell corner, not per cell: (10 + 1) * (8 + 1). beginGrid gets a bare pointer,
  // so the vector's size must agree with the column and row counts passed there.
  std::vector<eng::Point> still(11 * 9);
  DrawList gridded;
  gridded.beginGrid(Rect(0, 0, 480, 320), 10, 8, still.data());
  bands(gridded);
  gridded.endGrid();
  const auto actual = draw(gridded);

  // Differences are counted over every third pixel each way, so a failure gives one number instead
  // of thousands of messages.
  int differing = 0;
  for (int y = 0; y < kHeight; y += 3) {
    for (int x = 0; x < kWidth; x += 3)
      differing += near(pixel(actual, x, y), pixel(expected, x, y), 8) ? 0 : 1;
  }
  EXPECT_EQ(differing, 0);
}

TEST_P(DrawListRendererTest, GridOffsetsMoveThePictureByTheirDesignPoints) {
  std::vector<eng::Point> shifted(5 * 5, eng::Point(10, -5));  // 20 pixels right, 10 down
  DrawList list;
  fill(list, Rect(0, 0, 480, 320), {0, 0, 255, 255});  // outside the grid, not moved
  list.beginGrid(Rect(0, 0, 240, 320), 4, 4, shifted.data());
  fill(list, Rect(0, 0, 240, 320), {40, 40, 40, 255});
  fill(list, Rect(100, 100, 20, 20), {255, 0, 0, 255});  // pixels 200..240 × 400..440
  list.endGrid();
  const auto shot = draw(list);
  // The red square has moved to pixels 220..260 × 410..450. This probe lies where it was before
  // the move, and the next two lie just inside its new corners.
  EXPECT_TRUE(near(pixel(shot, 205, 405), {40, 40, 40, 255}));
  EXPECT_TRUE(near(pixel(shot, 225, 415), kRed));
  EXPECT_TRUE(near(pixel(shot, 258, 448), kRed));
  EXPECT_TRUE(near(pixel(shot, 10, 5), kBlue));  // the strip the moved picture left uncovered
  EXPECT_TRUE(near(pixel(shot, 700, 300), kBlue));
}

TEST_P(DrawListRendererTest, AGridInsideAClipStaysInsideIt) {
  std::vector<eng::Point> still(2 * 2);
  DrawList list;
  // The clip ends at pixel x = 200 although the grid spans the full width, so the probe at x = 300
  // fails if the grid's output ignores a clip opened before it.
  list.beginClip(Rect(0, 0, 100, 320));
  list.beginGrid(Rect(0, 0, 480, 320), 1, 1, still.data());
  fill(list, Rect(0, 0, 480, 320), {255, 0, 0, 255});
  list.endGrid();
  list.endClip();
  const auto shot = draw(list);
  EXPECT_TRUE(near(pixel(shot, 100, 300), kRed));
  EXPECT_TRUE(near(pixel(shot, 300, 300), kBlack));
}

TEST_P(DrawListRendererTest, TranslucentContentOfAGridBlendsOnceOverWhatIsBehind) {
  std::vector<eng::Point> still(2 * 2);
  DrawList list;
  fill(list, Rect(0, 0, 480, 320), {255, 0, 0, 255});
  list.beginGrid(Rect(0, 0, 480, 320), 1, 1, still.data());
  fill(list, Rect(0, 0, 240, 320), {0, 0, 255, 128});
  list.endGrid();
  const auto shot = draw(list);
  // Blended once, this is red 127 and blue 128. If the alpha were applied a second time when the
  // grid's picture is laid over the red, blue would drop to about 64. The other half of the grid
  // holds nothing and must leave the red as it is.
  EXPECT_TRUE(near(pixel(shot, 100, 300), {127, 0, 128, 255}));
  EXPECT_TRUE(near(pixel(shot, 700, 300), kRed));
}

TEST_P(DrawListRendererTest, InAGridWhatALaterOpaqueQuadCoversShowsThatQuadAndTheRestWhatIsBelow) {
  std::vector<eng::Point> still(9 * 5);  // cells of 60 × 80 design points
  DrawList list;
  list.beginGrid(Rect(0, 0, 480, 320), 8, 4, still.data());
  fill(list, Rect(0, 0, 480, 320), {255, 0, 0, 255});
  fill(list, Rect(120, 80, 240, 160), {0, 255, 0, 255});  // cells 2..5 of rows 1 and 2, whole
  // Cut by a clip, an opaque quad covers only what the clip lets through.
  list.beginClip(Rect(0, 0, 60, 320));
  // The quad spans cells 0 and 1 of the bottom row, but the clip lets through cell 0 alone. If the
  // whole quad counted as cover, the red in cell 1 would be left out and the last probe would miss
  // it.
  fill(list, Rect(0, 0, 120, 80), {0, 0, 255, 255});
  list.endClip();
  // Fills one whole cell, yet being translucent it must not hide the green: 128 + 255 * 127 / 255
  // gives green 255, with red and blue at 128.
  fill(list, Rect(180, 80, 60, 80), {255, 255, 255, 128});  // translucent over the green
  list.endGrid();
  const auto shot = draw(list);
  EXPECT_TRUE(near(pixel(shot, 300, 300), kGreen));                // design (150, 170)
  EXPECT_TRUE(near(pixel(shot, 420, 400), {128, 255, 128, 255}));  // design (210, 120): white over the green
  EXPECT_TRUE(near(pixel(shot, 100, 100), kRed));                  // design (50, 270)
  EXPECT_TRUE(near(pixel(shot, 60, 600), kBlue));                  // design (30, 20): inside the clip
  EXPECT_TRUE(near(pixel(shot, 180, 600), kRed));                  // design (90, 20): outside it
}

}  // namespace
}  // namespace tumbleroo::test
