// The advertising banner's place as the desktop and the browser draw it on request: a dashed
// frame round the banner's 320 × 50 points in the top-left corner and a small "AD" tag, all
// inside that place and faint, so the game shows through.
#include <gtest/gtest.h>

#include <algorithm>

#include "hosts/sdl/AdAreaOverlay.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {
namespace {

using sdl::AdAreaOverlay;

class AdAreaOverlayTest : public EngineTest {};

TEST_F(AdAreaOverlayTest, AFaintDashedFrameAndATagInsideTheBannersPlace) {
  const AdAreaOverlay overlay;
  const eng::Rect place = AdAreaOverlay::kBannerPlace;
  const auto& quads = overlay.drawList().quads();
  // Dashes along the four sides, the tag and its label.
  const int dashesAcross = static_cast<int>(place.size.width / (AdAreaOverlay::kDash + AdAreaOverlay::kGap));
  const int dashesUp = static_cast<int>(place.size.height / (AdAreaOverlay::kDash + AdAreaOverlay::kGap));
  EXPECT_GE(quads.size(), static_cast<std::size_t>(2 * dashesAcross + 2 * dashesUp + 2));
  int untextured = 0;
  for (const eng::DrawCommand& command : overlay.drawList().commands())
    untextured += !command.texture ? static_cast<int>(command.count) : 0;
  EXPECT_EQ(static_cast<std::size_t>(untextured), quads.size() - 1)
      << "one label, everything else plain colour";
  for (const eng::Quad& quad : quads) {
    for (const eng::Vertex& v : quad.v) {
      EXPECT_GE(v.x, place.minX());
      EXPECT_LE(v.x, place.maxX());
      EXPECT_GE(v.y, place.minY());
      EXPECT_LE(v.y, place.maxY());
      EXPECT_LT(v.color.a, 255) << "the game shows through";
    }
  }
}

}  // namespace
}  // namespace tumbleroo::test
