// The result panel: the full-screen card, its three buttons and the personal-best stamp.
#include "Picture.h"
#include "Widgets.h"

namespace assetgen {

namespace {

// Rows below are the panel's layout turned top-down: the score sits at y 173, the buttons at
// y 92 and the share buttons at y 50 of the 320-point screen. The card keeps below the
// advertisement's place along the top (50 points).
void drawPanelBackground(Surface& c, const Fonts& f) {
  const Box card{40, 56, 400, 254};
  drawPanel(c, card, 18, hex(0xfff4dc), hex(0xf0d9a8), hex(0x7a4a1a));
  const Box header{150, 64, 180, 34};
  drawButtonFace(c, header, style::orange, 12);
  drawLabel(c, f.bold, "RESULT", 18, {header.centre().x, header.centre().y - 1}, hex(0xffffff));
  const Box scoreBox{110, 108, 260, 80};
  // Dark, so the score's white digits keep their contrast under the stamp's translucent ink.
  c.fill(roundRect(scoreBox, 12), vertical(scoreBox, hex(0x24180e, 0.96f), hex(0x362212, 0.96f)));
  c.stroke(roundRect(scoreBox.inset(1), 11), 2, hex(0xffffff, 0.6f));
  f.bold.drawCentred(c, "SCORE", 10, {146, 120}, solid(hex(0xf0d9a8, 0.8f)));
  c.fill(rect({70, 200, 340, 1.5f}), hex(0x7a4a1a, 0.3f));
  f.bold.drawCentred(c, "SHARE", 12, {322, 270}, solid(hex(0x8a5a2a)));
}

// A rubber stamp, drawn as ink on nothing so it can land anywhere on the card. The panel lands it
// at random over the score, turned by up to 30 degrees, so its ink is translucent, as a stamp's
// ink on paper: under it a digit keeps more than 3 : 1 to the score box, and a five-digit score
// stays readable wherever it lands (the asset test checks every place and angle). It is no
// wider than two fifths of the card.
constexpr int kStampWidth = 124, kStampHeight = 56;
constexpr float kInkOpacity = 0.5f;

void drawStamp(Surface& c, const Fonts& f) {
  const Rgba ink = hex(0xff3a30);
  const Box outer{2, 2, kStampWidth - 4.0f, kStampHeight - 4.0f};
  c.withOpacity(kInkOpacity, [&] {
    c.stroke(roundRect(outer, 9), 3, ink);
    c.stroke(roundRect(outer.inset(5), 6), 1.2f, ink);
    f.bold.drawCentred(c, "NEW BEST!", 19, outer.centre(), solid(ink));
  });
}

Picture resultButton(const char* name, const ButtonStyle& s, const char* label) {
  return {name, 90, 40, [&s, label](Surface& c, const Fonts& f) {
            drawButton(c, f.bold, {0, 0, 90, 40}, s, label, 16, 10);
          }};
}

}  // namespace

std::vector<Picture> resultPictures() {
  return {
      {"result_bg.png", 480, 320, drawPanelBackground},
      resultButton("result_main_btn.png", style::blue, "MENU"),
      resultButton("result_store_btn.png", style::purple, "SHOP"),
      resultButton("result_retry_btn.png", style::green, "RETRY"),
      {"result_stamp_personal.png", kStampWidth, kStampHeight, drawStamp},
  };
}

}  // namespace assetgen
