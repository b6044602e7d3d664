// The notices over the game: one at a time, fading in and out over three seconds, later ones
// waiting their turn, a long one shrunk onto the strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "hosts/sdl/NoticeOverlay.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {
namespace {

using sdl::NoticeOverlay;

// The highest alpha of the notice's quads (its text), 0 when nothing is drawn.
int textAlpha(const NoticeOverlay& overlay) {
  int alpha = 0;
  for (const eng::Quad& quad : overlay.drawList().quads()) alpha = std::max<int>(alpha, quad.v[0].color.a);
  return alpha;
}

// The horizontal extent of everything drawn, design points.
std::pair<float, float> drawnSpan(const NoticeOverlay& overlay) {
  float left = 1e9f, right = -1e9f;
  for (const eng::Quad& quad : overlay.drawList().quads()) {
    for (const eng::Vertex& v : quad.v) {
      left = std::min(left, v.x);
      right = std::max(right, v.x);
    }
  }
  return {left, right};
}

class NoticeOverlayTest : public EngineTest {
 protected:
  // Host frames of 1/60 s.
  void play(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) overlay.step(1.0f / 60);
  }
  NoticeOverlay overlay;
};

TEST_F(NoticeOverlayTest, NoticesShowOneAfterAnotherFadingInAndOut) {
  overlay.step(1.0f / 60);
  EXPECT_FALSE(overlay.isShowing());
  EXPECT_TRUE(overlay.drawList().quads().empty());

  overlay.show("Leaderboard: your best 1200");
  overlay.show("Achievements: there are none on the desktop");
  EXPECT_EQ(overlay.currentText(), "Leaderboard: your best 1200");
  play(NoticeOverlay::kFadeSeconds / 2);
  EXPECT_GT(textAlpha(overlay), 90);
  EXPECT_LT(textAlpha(overlay), 165);
  play(1.0f);
  EXPECT_EQ(textAlpha(overlay), 255);
  // On the strip under the top of the screen, in the middle.
  const auto [left, right] = drawnSpan(overlay);
  EXPECT_NEAR((left + right) / 2, 240, 0.5f);

  play(NoticeOverlay::kShowSeconds - 1.0f - NoticeOverlay::kFadeSeconds / 2);
  EXPECT_EQ(overlay.currentText(), "Achievements: there are none on the desktop");
  play(NoticeOverlay::kShowSeconds);
  EXPECT_FALSE(overlay.isShowing());
  EXPECT_EQ(overlay.currentText(), "");
  EXPECT_TRUE(overlay.drawList().quads().empty());
}

TEST_F(NoticeOverlayTest, AFloodKeepsTheNewestAndALongTextFitsTheStrip) {
  overlay.show("showing");
  for (int i = 0; i < 10; ++i) overlay.show("waiting " + std::to_string(i));
  std::vector<std::string> seen;
  for (int i = 0; i < 10 && overlay.isShowing(); ++i) {
    seen.push_back(overlay.currentText());
    play(NoticeOverlay::kShowSeconds);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"showing", "waiting 6", "waiting 7", "waiting 8", "waiting 9"}));

  overlay.show("A phone would open " + std::string(300, 'w'));
  play(1.0f);
  const auto [left, right] = drawnSpan(overlay);
  EXPECT_GE(left, 240 - NoticeOverlay::kMaxStripWidth / 2 - 0.5f);
  EXPECT_LE(right, 240 + NoticeOverlay::kMaxStripWidth / 2 + 0.5f);
}

}  // namespace
}  // namespace tumbleroo::test
