#include "AppIcons.h"

#include "GameArt.h"

namespace assetgen {

namespace {

// The icon is drawn in a square 100 units across, scaled to each size, so every size is sharp.
constexpr float kSide = 100;

// The hammer swinging in from the lower right, its head just short of the board's rim.
void drawHammer(Surface& c) {
  c.fill(capsule({79, 79}, {67, 54}, 5), vertical({60, 50, 20, 30}, hex(0xb07a45), hex(0x6a4320)));
  const Path head = rotated(roundRect({54, 44, 26, 13}, 3), -25, {67, 50.5f});
  c.fill(head, vertical({54, 40, 26, 20}, hex(0xdfe5ee), hex(0x7d8794)));
  c.stroke(head, 1, hex(0x3a4048));
}

// The target board on a sunburst in the game's sky, over a hill, with the hammer; all of it
// inside the circle a phone may cut a maskable icon to (radius 40 round the middle).
void drawEmblem(Surface& c) {
  c.fill(rect({0, 0, kSide, kSide}), vertical({0, 0, kSide, kSide}, hex(0x173f86), hex(0x4f8fd0)));
  drawSunburst(c, {44, 44}, 34);
  c.fill(ellipse({50, 104}, 62, 30), vertical({0, 74, kSide, 26}, hex(0x79c45a), hex(0x3d8a3a)));
  drawTargetBoard(c, {42, 84}, 21);
  drawHammer(c);
}

Picture icon(const std::string& name, int size, bool rounded) {
  return {name, size, size, [size, rounded](Surface& c, const Fonts&) {
            cairo_scale(c.context(), size / kSide, size / kSide);
            if (rounded) {
              c.clipped(roundRect({0, 0, kSide, kSide}, 22), [&c] { drawEmblem(c); });
            } else {
              drawEmblem(c);
            }
          }};
}

}  // namespace

std::vector<Picture> appIconPictures() {
  return {
      icon("icon-192.png", 192, true),           icon("icon-512.png", 512, true),
      icon("icon-maskable-192.png", 192, false), icon("icon-maskable-512.png", 512, false),
      icon("apple-touch-icon.png", 180, false),
  };
}

std::vector<Picture> desktopIconPictures() {
  std::vector<Picture> icons;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string side = std::to_string(size);
    icons.push_back(icon("hicolor/" + side + "x" + side + "/apps/tumbleroo.png", size, true));
  }
  return icons;
}

}  // namespace assetgen
