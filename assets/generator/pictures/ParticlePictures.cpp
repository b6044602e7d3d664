// Particle textures. They are drawn light, because the particle systems tint them.
#include <cmath>

#include "Picture.h"
#include "Random.h"

namespace assetgen {

namespace {

// A soft round dot for dust and the menu's drifting motes.
void drawSoftDot(Surface& c) {
  const Vec centre{c.width() / 2.0f, c.height() / 2.0f};
  c.fill(circle(centre, c.width() / 2.0f), radial(centre, c.width() / 2.0f, hex(0xffffff), hex(0xffffff, 0)));
}

// A chipped stone: a jagged polygon, lit from the upper left.
void drawStone(Surface& c) {
  const Vec centre{c.width() / 2.0f, c.height() / 2.0f};
  Random random(3);
  std::vector<Vec> outline;
  for (int i = 0; i < 9; ++i) {
    const float angle = radians(40.0f * i + random.range(-10, 10));
    const float r = c.width() * random.range(0.32f, 0.46f);
    outline.push_back({centre.x + std::cos(angle) * r, centre.y + std::sin(angle) * r});
  }
  const Path stone = polygon(outline);
  c.fillGrown(stone, 1, hex(0x4a4440));
  c.fill(stone, radial(centre + Vec{-4, -4}, c.width() * 0.7f, hex(0xf2eee8), hex(0x8c847c)));
  c.fill(capsule(centre + Vec{-3, 1}, centre + Vec{2, 4}, 1.2f), hex(0x5e5750, 0.6f));
}

// A scrap of paper with a fold, for confetti.
void drawPaper(Surface& c) {
  const Vec centre{c.width() / 2.0f, c.height() / 2.0f};
  const Path sheet = rotated(rect({centre.x - 6, centre.y - 4, 12, 8}), 18, centre);
  c.fill(sheet, hex(0xffffff));
  c.clipped(sheet, [&] {
    c.fill(rotated(rect({centre.x, centre.y - 6, 6, 12}), 18, centre), hex(0xdcdcdc));
  });
}

}  // namespace

std::vector<Picture> particlePictures() {
  return {
      {"particle_main.png", 32, 32, [](Surface& c, const Fonts&) { drawSoftDot(c); }},
      // The engine's particle systems start on it before their owners give them their own.
      {"particle_default.png", 32, 32, [](Surface& c, const Fonts&) { drawSoftDot(c); }},
      {"particle_stone.png", 24, 24, [](Surface& c, const Fonts&) { drawStone(c); }},
      {"particle_paper.png", 16, 16, [](Surface& c, const Fonts&) { drawPaper(c); }},
  };
}

}  // namespace assetgen
