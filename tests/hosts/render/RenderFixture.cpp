/*
 * Draws a list with the SDL driver the test is parameterised on and reads the pixels back, so
 * tests can check single colours. SetUp has to make both renderers before draw runs, as draw
 * renders through one and reads the other.
 */
#include "tests/hosts/render/RenderFixture.h"

#include <cstdlib>

namespace tumbleroo::test {

void RenderFixture::SetUp() {
  std::string error;
  offscreen = render::OffscreenRenderer::create(kWidth, kHeight, driver(), error);
  // GTEST_SKIP returns from SetUp, so the test body never runs with null renderers.
  if (!offscreen) GTEST_SKIP() << "no " << driver() << " renderer here: " << error;
  renderer = std::make_unique<render::DrawListRenderer>(offscreen->renderer());
  view = render::ViewMapping::fit(eng::Size(480, 320), kWidth, kHeight);
}

void RenderFixture::TearDown() {
  // The draw-list renderer was built on the offscreen one's SDL renderer, so it goes first.
  renderer.reset();
  offscreen.reset();
}

render::Picture RenderFixture::draw(const eng::DrawList& list) {
  return draw(list, view);
}

render::Picture RenderFixture::draw(const eng::DrawList& list, const render::ViewMapping& mapping) {
  renderer->render(list, mapping);
  render::Picture picture{kWidth, kHeight, offscreen->readPixels()};
  return picture;
}

Rgba RenderFixture::pixel(const render::Picture& picture, int x, int y) {
  // Four bytes a pixel, row by row: (2, 1) at width 960 starts at (960 + 2) * 4 = 3848.
  const std::size_t i = (static_cast<std::size_t>(y) * picture.width + x) * 4;
  return {picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2], picture.rgba[i + 3]};
}

::testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance) {
  // Alpha is not compared.
  const bool ok = std::abs(actual.r - expected.r) <= tolerance &&
                  std::abs(actual.g - expected.g) <= tolerance &&
                  std::abs(actual.b - expected.b) <= tolerance;
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << "), expected (" << expected.r
         << ", " << expected.g << ", " << expected.b << ") ± " << tolerance;
}

}  // namespace tumbleroo::test
