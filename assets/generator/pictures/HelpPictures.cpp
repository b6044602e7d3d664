// The two help pages (300 × 200, instructions as text with a small drawing) and their arrows.
#include <string>

#include "GameArt.h"
#include "HeroPuppet.h"
#include "Icons.h"
#include "Picture.h"
#include "Widgets.h"

namespace assetgen {

namespace {

constexpr int kTextSize = 13;

// The page's card, heading and wrapped instructions below the drawing.
void page(Surface& c, const Fonts& f, const char* heading, const char* text) {
  drawPanel(c, {0, 0, 300, 200}, 14, hex(0xfffaf0), hex(0xf3e2c0), hex(0x7a4a1a));
  f.bold.drawCentred(c, heading, 18, {150, 20}, solid(hex(0x7a3a0a)));
  float baseline = 128;
  for (const std::string& line : f.regular.wrap(text, kTextSize, 270)) {
    f.regular.draw(c, line, kTextSize, {15, baseline}, solid(hex(0x3a2a1a)));
    baseline += 17;
  }
}

void drawHowToPlay(Surface& c, const Fonts& f) {
  page(c, f, "How to play",
       "Targets slide toward the hero. Tap anywhere when one reaches him: the closer the hit, the more "
       "points.");
  c.fill(rect({20, 103, 260, 2}), hex(0x6a9a3a));
  drawHeroPuppet(c, {70, 100}, 0.8f, {15, 0});
  drawTargetBoard(c, {150, 104}, 16);
  for (float y : {68.0f, 76.0f, 84.0f}) c.fill(capsule({178, y}, {205, y}, 2), hex(0x7a4a1a, 0.5f));
  drawTargetBoard(c, {250, 104}, 16);
  drawLabel(c, f.bold, "TAP!", 16, {110, 46}, hex(0xff6a1a));
}

void drawBonus(Surface& c, const Fonts& f) {
  page(c, f, "Combos and bonus",
       "Perfect hits in a row multiply the points; poor hits speed the lane up. A stamp target opens a "
       "strip on the left: tap its x2 coins. A missed target ends the game.");
  c.fill(roundRect({20, 36, 60, 72}, 6), linear({20, 0}, hex(0xffd040, 0.7f), {80, 0}, hex(0xffd040, 0.1f)));
  drawSunburst(c, {50, 72}, 22);
  drawDoubler(c, f.bold, {50, 72}, 14);
  drawDoubler(c, f.bold, {120, 58}, 11);
  // As the game pops it up: from three perfect hits in a row the points count double.
  drawLabel(c, f.bold, "3  Combo", 18, {210, 60}, hex(0x3aa83a));
  drawLabel(c, f.bold, "x2 points", 14, {210, 86}, hex(0xe0401a));
}

// A round button with a chevron.
void drawArrowButton(Surface& c, int direction) {
  const Box face{1, 1, 38, 38};
  drawButtonFace(c, face, style::orange, 19);
  drawChevron(c, face.inset(7), direction, hex(0xffffff));
}

}  // namespace

std::vector<Picture> helpPictures() {
  return {
      {"help_p1.png", 300, 200, drawHowToPlay},
      {"help_p2.png", 300, 200, drawBonus},
      {"arrow_next.png", 40, 40, [](Surface& c, const Fonts&) { drawArrowButton(c, 1); }},
      {"arrow_back.png", 40, 40, [](Surface& c, const Fonts&) { drawArrowButton(c, -1); }},
  };
}

}  // namespace assetgen
