// The two help pages (300 × 200, instructions as text with a small drawing) and their arrows.
#include <string>

#include "GameArt.h"
#include "HeroPuppet.h"
#include "Icons.h"
#include "Picture.h"
#include "Widgets.h"

namespace assetgen {

namespace {

constexpr int kTextSize = 12;

// The page's card, heading and wrapped instructions below the drawing, from `baseline` down
// (six lines from 112).
void page(Surface& c, const Fonts& f, const char* heading, const char* text, float baseline) {
  drawPanel(c, {0, 0, 300, 200}, 14, hex(0xfffaf0), hex(0xf3e2c0), hex(0x7a4a1a));
  f.bold.drawCentred(c, heading, 18, {150, 20}, solid(hex(0x7a3a0a)));
  for (const std::string& line : f.regular.wrap(text, kTextSize, 272)) {
    f.regular.draw(c, line, kTextSize, {14, baseline}, solid(hex(0x3a2a1a)));
    baseline += 16;
  }
}

void drawHowToPlay(Surface& c, const Fonts& f) {
  page(c, f, "How to play",
       "Targets slide toward the hero. Tap when one reaches his hammer: the closer it is to him, the "
       "more points. A target that slips past him ends the game.",
       132);
  c.fill(rect({20, 103, 260, 2}), hex(0x6a9a3a));
  drawHeroPuppet(c, {70, 100}, 0.8f, {15, 0});
  drawTargetBoard(c, {150, 104}, 16);
  for (float y : {68.0f, 76.0f, 84.0f}) c.fill(capsule({178, y}, {205, y}, 2), hex(0x7a4a1a, 0.5f));
  drawTargetBoard(c, {250, 104}, 16);
  drawLabel(c, f.bold, "TAP!", 16, {110, 46}, hex(0xff6a1a));
}

// The bonus strip as the game lights it, a coin in it, and the line right of which a tap swings.
void drawBonus(Surface& c, const Fonts& f) {
  page(c, f, "Combos and bonus",
       "Perfect hits in a row multiply the points: x2 from 3, x3 from 10, x4 from 20. Poor hits speed "
       "the lane up. Most targets, though they look like the rest, open a bonus strip on the left: tap "
       "its coins for points. A tap in the lit strip only collects, so swing right of it.",
       112);
  c.fill(roundRect({20, 34, 60, 64}, 6), linear({20, 0}, hex(0xffd040, 0.7f), {80, 0}, hex(0xffd040, 0.1f)));
  drawSunburst(c, {50, 58}, 20);
  drawBonusCoin(c, f.bold, {50, 58}, 13);
  for (float y = 34; y < 98; y += 7) c.fill(rect({83, y, 1.5f, 4}), hex(0x7a4a1a, 0.7f));
  drawLabel(c, f.bold, "collect", 10, {50, 91}, hex(0x9a5a0a));
  drawLabel(c, f.bold, "swing", 10, {112, 91}, hex(0x3a7a2a));
  // As the game pops it up: from three perfect hits in a row the points count double.
  drawLabel(c, f.bold, "3  Combo", 18, {212, 52}, hex(0x3aa83a));
  drawLabel(c, f.bold, "x2 points", 14, {212, 76}, hex(0xe0401a));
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
