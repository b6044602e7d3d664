// The main scene's scoreboard bar, the network's logo, the badge button and the best-score card.
#include "Icons.h"
#include "Picture.h"
#include "Widgets.h"

namespace assetgen {

namespace {

// Two 114 × 30 buttons side by side; the logo is laid over the right end of the second.
void drawScoreboardBar(Surface& c, const Fonts& f) {
  drawButtonFace(c, {0, 0, 114, 30}, style::dark, 8);
  drawTrophy(c, {5, 6, 17, 17}, hex(0xffd040));
  drawLabel(c, f.bold, "Achievements", 11, {66, 14}, hex(0xffffff));
  drawButtonFace(c, {114, 0, 114, 30}, style::dark, 8);
  drawLabel(c, f.bold, "Leaderboard", 11, {158, 14}, hex(0xffffff));
}

void drawLogo(Surface& c) {
  c.fill(circle({12, 12}, 11.5f), radial({8, 8}, 16, hex(0xffe070), hex(0xe07a10)));
  c.fill(star({12, 12.5f}, 8, 3.5f, 5), hex(0xffffff));
}

// The count is written by the badge at x 107.
void drawBadgeButton(Surface& c, const Fonts& f) {
  drawButtonFace(c, {0, 0, 130, 32}, style::dark, 10);
  drawEnvelope(c, {5, 5, 22, 22}, hex(0xffd040));
  drawLabel(c, f.bold, "Notices", 12, {58, 15}, hex(0xffffff));
  c.fill(circle({107, 15}, 12), radial({103, 11}, 16, hex(0xff8a7a), hex(0xc8322a)));
}

// It rises from the window's bottom edge, on which the badge lays its lower line of text (from
// 16.5 points above the card's bottom down to 3): a tab whose frame runs on below the picture,
// so that line lies inside the card.
void drawBestCard(Surface& c) {
  drawPanel(c, {0, 0, 150, 50}, 8, hex(0x22262f, 0.96f), hex(0x12151c, 0.96f), hex(0xffffff, 0.3f));
  drawTrophy(c, {6, 8, 22, 22}, hex(0xffd040));
}

}  // namespace

std::vector<Picture> scoreboardPictures() {
  return {
      {"mm_bar_scoreboard_a_l.png", 228, 30, drawScoreboardBar},
      {"txsprite_openfeint_s.png", 24, 24, [](Surface& c, const Fonts&) { drawLogo(c); }},
      {"mm_openfeint_badge.png", 130, 32, drawBadgeButton},
      {"mm_badge_bg.png", 150, 38, [](Surface& c, const Fonts&) { drawBestCard(c); }},
  };
}

}  // namespace assetgen
