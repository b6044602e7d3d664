// The lane's target and the stamp bonus mode's strip and items.
#include "GameArt.h"
#include "Picture.h"
#include "Widgets.h"

namespace assetgen {

namespace {

// The game cuts its target from the 50 × 60 region at (180, 0).
constexpr Box kTargetRegion{180, 0, 50, 60};

void drawItems(Surface& c) {
  drawTargetBoard(c, {kTargetRegion.centre().x, kTargetRegion.bottom()}, 21);
}

// The tap strip on the left edge: a golden glow fading to the right, faint enough that the
// white percent pop-up, which reaches over its right end, still reads.
void drawStampZone(Surface& c, const Fonts& fonts) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.fill(rect({0, 0, w, h}), linear({0, 0}, hex(0xffd040, 0.4f), {w, 0}, hex(0xffd040, 0.0f)));
  c.fill(rect({0, 0, 3, h}), hex(0xfff0a0, 0.9f));
  // Below the race bar and its names, which the strip lies over along the top of the screen.
  for (int i = 0; i < 4; ++i) {
    const float y = 130 + 50.0f * i;
    drawOutlinedLabel(c, fonts.bold, "TAP", 16, {34, y}, solid(hex(0xffffff, 0.85f)), hex(0xb06a00, 0.6f),
                      1.5f);
  }
}

}  // namespace

std::vector<Picture> lanePictures() {
  return {
      {"ig_items.png", 256, 64, [](Surface& c, const Fonts&) { drawItems(c); }},
      {"stamp_zone.png", 100, 320, drawStampZone},
      {"stamp_item_bg.png", 60, 60,
       [](Surface& c, const Fonts&) {
         drawSunburst(c, {30, 30}, 29);
       }},
      {"stamp_item_x2.png", 40, 40,
       [](Surface& c, const Fonts& f) {
         drawBonusCoin(c, f.bold, {20, 20}, 17);
       }},
  };
}

}  // namespace assetgen
