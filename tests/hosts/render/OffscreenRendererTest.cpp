// The offscreen renderer without EGL: it falls back to SDL's software renderer, says so once,
// and is a working renderer, not an error.
#include <gtest/gtest.h>

#include <cstdlib>

#include "hosts/render/OffscreenRenderer.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

TEST(OffscreenRendererTest, WithoutEglItDrawsWithTheSoftwareRendererAndSaysSo) {
  setenv("SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so.1", 1);
  LogCapture log;
  std::string error;
  auto offscreen = render::OffscreenRenderer::create(64, 32, "", error);
  unsetenv("SDL_VIDEO_EGL_DRIVER");
  ASSERT_NE(offscreen, nullptr) << error;
  EXPECT_TRUE(error.empty()) << error;
  EXPECT_EQ(offscreen->driverName(), "software");
  EXPECT_EQ(log.count("no GL through EGL"), 1u) << log.dump();

  SDL_SetRenderDrawColor(offscreen->renderer(), 10, 20, 30, 255);
  SDL_RenderClear(offscreen->renderer());
  const auto pixels = offscreen->readPixels();
  ASSERT_EQ(pixels.size(), 64u * 32 * 4);
  EXPECT_EQ(pixels[0], 10);
  EXPECT_EQ(pixels[1], 20);
  EXPECT_EQ(pixels[2], 30);
}

TEST(OffscreenRendererTest, ANamedDriverThatIsMissingIsAnError) {
  std::string error;
  EXPECT_EQ(render::OffscreenRenderer::create(64, 32, "no_such_driver", error), nullptr);
  EXPECT_NE(error.find("no_such_driver"), std::string::npos) << error;
}

}  // namespace
}  // namespace tumbleroo::test
