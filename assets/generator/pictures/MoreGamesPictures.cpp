// The more-games panel's tall background, on which the credits roll.
#include "Icons.h"
#include "Picture.h"
#include "Widgets.h"

namespace assetgen {

namespace {

void drawBackground(Surface& c, const Fonts& f) {
  // Slid in to x -15, so the left 15 points stay off screen.
  const Box card{-20, 0, 190, 320};
  c.fill(roundRect(card, 18), vertical(card, hex(0x3a2a6a), hex(0x1a1236)));
  c.stroke(roundRect(card.inset(1), 17), 2, hex(0xc9a0ff, 0.8f));
  // The credits rise from x 35, y 75 to y 180 of the panel: the stars keep out of their way,
  // where they would read as marks on the letters.
  const Box credits{30, 320 - 185, 100, 115};
  for (int i = 0, drawn = 0; drawn < 14; ++i) {
    const Vec at{30.0f + (i * 37) % 130, 130.0f + (i * 53) % 170};
    if (at.x >= credits.x && at.x <= credits.x + credits.w && at.y >= credits.y &&
        at.y <= credits.y + credits.h)
      continue;
    c.fill(star(at, 2.5f, 1, 4), hex(0xffffff, 0.5f));
    ++drawn;
  }
  // The heading sits below the advertisement's place (the top 50 points) and above the title,
  // which the more-games layout shrinks into the panel's top at y 202 to 245.
  drawLabel(c, f.bold, "MORE GAMES", 17, {92, 62}, hex(0xffd040));
  c.fill(rect({30, 72, 125, 1.5f}), hex(0xc9a0ff, 0.6f));
}

}  // namespace

std::vector<Picture> moreGamesPictures() {
  return {{"moregames_back_l.png", 170, 320, drawBackground}};
}

}  // namespace assetgen
