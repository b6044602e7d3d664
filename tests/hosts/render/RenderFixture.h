#pragma once
// An offscreen 960 × 640 renderer per SDL render driver (the test's parameter), with the
// 480 × 320 design space mapped onto it at scale 2, and pixel access to what was drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/graphics/DrawList.h"
#include "hosts/render/DrawListRenderer.h"
#include "hosts/render/OffscreenRenderer.h"
#include "hosts/render/PngFile.h"
#include "hosts/render/ViewMapping.h"

namespace tumbleroo::test {

struct Rgba {
  int r, g, b, a;
};

class RenderFixture : public ::testing::TestWithParam<std::string> {
 protected:
  static constexpr int kWidth = 960;
  static constexpr int kHeight = 640;

  void SetUp() override;
  void TearDown() override;

  // Draws the list through `view` (default: the design space at scale 2) and reads it back.
  render::Picture draw(const eng::DrawList& list);
  render::Picture draw(const eng::DrawList& list, const render::ViewMapping& view);
  static Rgba pixel(const render::Picture& picture, int x, int y);  // x, y: pixels from the top left

  const std::string& driver() const { return GetParam(); }

  std::unique_ptr<render::OffscreenRenderer> offscreen;
  std::unique_ptr<render::DrawListRenderer> renderer;
  render::ViewMapping view;
};

// Matches a colour within `tolerance` per channel.
::testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance = 3);

// The drivers every renderer test runs on; one missing on this machine is skipped.
#define TUMBLEROO_ON_EVERY_DRIVER(suite) \
  INSTANTIATE_TEST_SUITE_P(Drivers, suite, ::testing::Values("opengl", "opengles2", "software"))

}  // namespace tumbleroo::test
