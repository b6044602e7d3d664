// The three ground strips. Each is seamless when tiled: outlines are sums of whole sine
// periods across the width, and every scattered shape is also drawn one width to each side.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "GroundArt.h"
#include "Picture.h"
#include "Random.h"

namespace assetgen {

namespace {

struct Ripple {
  int periods;  // whole periods across the width, so both edges meet
  float amplitude, phase;
};

using Edge = std::function<float(float)>;  // y of an edge at each x

// The area between two edges across a strip `width` wide, traced a pixel at a time.
Path between(Edge top, Edge bottom, float width) {
  return {[top = std::move(top), bottom = std::move(bottom), width](cairo_t* cr) {
    cairo_new_sub_path(cr);
    for (float x = 0; x < width + 0.5f; x += 1) cairo_line_to(cr, x, top(x));
    for (float x = width; x > -0.5f; x -= 1) cairo_line_to(cr, x, bottom(x));
    cairo_close_path(cr);
  }};
}

// A wavy line y = base + Σ ripples across a strip `width` wide.
struct Outline {
  float width, base;
  std::vector<Ripple> ripples;

  float at(float x) const {
    float y = base;
    for (const Ripple& r : ripples) {
      y += r.amplitude * std::sin(2 * std::numbers::pi_v<float> * r.periods * x / width + r.phase);
    }
    return y;
  }
  Edge edge() const {
    return [line = *this](float x) { return line.at(x); };
  }
  // Everything under the line, down to `height`.
  Path below(float height) const {
    return between(
        edge(), [height](float) { return height; }, width);
  }
  // Everything under the line and above `lower`.
  Path above(const Outline& lower) const { return between(edge(), lower.edge(), width); }
};

void fillWrapped(Surface& c, const Path& s, const Paint& paint) {
  const float w = static_cast<float>(c.width());
  for (float dx : {-w, 0.0f, w}) c.fill(translated(s, {dx, 0}), paint);
}

}  // namespace

// Far strip: a night sky with faint stars over dark mountains. The game zooms out far enough to
// show the strip's top, so the sky fills everything above the mountains. Texts lie over it whose
// colours the game fixes, blue and cyan among them, so it stays dark enough for each of them:
// - the HUD, top right, over the sky above the mountains' highest peak (rows from the strip's
//   bottom: the closest zoom, scale 1.5, shows row 105 under the speed label);
// - the friends rows on the menu (its lowest 160 points: the strip's bottom 80 rows at scale 2),
//   under the menu's veils, which lighten anything by up to a fifth of white: there it is all but
//   black, so red and grey still read on the grey veil.
void drawFarGround(Surface& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const float m = h - kFarMountainsHeight;  // where the mountains' band begins
  c.fill(rect({0, 0, w, h}), vertical({0, 0, w, m + 30}, hex(0x05071a), hex(0x121838)));
  Random random(5);
  for (int i = 0; i < 60; ++i) {  // small and dim, so no text meets more than a speck of light
    const Vec at{random.range(0, w), random.range(4, m + 10)};
    fillWrapped(c, circle(at, random.range(0.45f, 0.9f)), solid(hex(0xc8d4ff, random.range(0.25f, 0.6f))));
  }
  // The peaks stay below row 97 from the bottom, under any text of the HUD.
  const Outline back{w, m + 58, {{3, 22, 0.4f}, {7, 9, 1.9f}, {13, 4, 0.3f}}};
  const Outline front{w, m + 88, {{4, 14, 2.2f}, {9, 7, 0.8f}, {17, 3, 1.1f}}};
  c.fill(back.below(h), vertical({0, m + 23, w, 60}, hex(0x1a1f3a), hex(0x0b0d18)));
  // Moonlit snow, faint, on the higher peaks.
  const float snowLine = m + 44;
  c.fill(between(
             back.edge(),
             [back, snowLine](float x) {
               const float top = back.at(x);
               return top < snowLine ? top + 2 + (snowLine - top) * 0.7f : top;
             },
             w),
         hex(0x3a4470, 0.9f));
  c.fill(front.below(h), vertical({0, m + 60, w, h - m - 60}, hex(0x0c0e1a), hex(0x07080e)));
}

// Middle hills: green rolls with round trees, by night, so the white and green pop-ups read on them.
void drawMiddleGround(Surface& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Outline hills{w, 52, {{2, 12, 0.7f}, {5, 6, 2.0f}, {11, 2.5f, 0.2f}}};
  Random random(7);
  for (int i = 0; i < 9; ++i) {
    const float x = w * (i + random.range(0.1f, 0.9f)) / 9;
    const float ground = hills.at(x);
    const float r = random.range(7, 12);
    fillWrapped(c, rect({x - 1.5f, ground - r - 4, 3, r + 8}), solid(hex(0x2e1e10)));
    fillWrapped(c, circle({x, ground - r - 6}, r),
                radial({x - r / 3, ground - r - 9}, r * 1.5f, hex(0x3a7a3a), hex(0x163a20)));
  }
  c.fill(hills.below(h), vertical({0, 30, w, h}, hex(0x2f6a36), hex(0x17401f)));
  c.fill(Outline{w, 74, {{3, 5, 1.3f}, {8, 2, 0.4f}}}.below(h),
         vertical({0, 60, w, h}, hex(0x235a2c), hex(0x123418)));
}

// Near ground: grass on dirt by night; the walking line is 15 points above the bottom.
void drawNearGround(Surface& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const float surface = h - 15;
  Random random(11);
  for (int i = 0; i < 40; ++i) {  // blades rising above the turf
    const float x = random.range(0, w), tall = random.range(5, 11), lean = random.range(-2.5f, 2.5f);
    fillWrapped(c,
                polygon({{x - 1.8f, surface - 3}, {x + lean, surface - 3 - tall}, {x + 1.8f, surface - 3}}),
                solid(hex(0x2f7a2e)));
  }
  for (int i = 0; i < 7; ++i) {  // small flowers
    const float x = random.range(0, w), tall = random.range(9, 15);
    const Rgba petal = i % 2 ? hex(0xd8c048) : hex(0xc8ccd8);
    fillWrapped(c, capsule({x, surface - 3}, {x, surface - tall}, 1.2f), solid(hex(0x245a22)));
    fillWrapped(c, circle({x, surface - tall}, 2.6f), solid(petal));
    fillWrapped(c, circle({x, surface - tall}, 1.0f), solid(hex(0xb05a22)));
  }
  c.fill(rect({0, surface, w, h - surface}),
         vertical({0, surface, w, h - surface}, hex(0x5a3e22), hex(0x382410)));
  for (int i = 0; i < 26; ++i) {  // pebbles in the dirt
    const float x = random.range(0, w), y = random.range(surface + 5, h - 2);
    const float rx = random.range(1.5f, 3.5f), ry = random.range(1, 2);
    fillWrapped(c, ellipse({x, y}, rx, ry), solid(hex(0x86705a, 0.8f)));
  }
  // Turf between two wavy lines, with a darker fringe where it meets the dirt.
  const Outline turfTop{w, surface - 4, {{24, 1.5f, 0}, {37, 1, 1.3f}}};
  const Outline turfBottom{w, surface + 3, {{19, 1, 0.5f}}};
  const Outline fringeBottom{w, surface + 5, {{29, 1, 2.1f}}};
  c.fill(turfBottom.above(fringeBottom), hex(0x1a4016, 0.85f));
  c.fill(turfTop.above(turfBottom), vertical({0, surface - 7, w, 12}, hex(0x58a844), hex(0x256a28)));
}

std::vector<Picture> groundPictures() {
  return {
      {"ground3.png", kFarGroundWidth, kFarGroundHeight, [](Surface& c, const Fonts&) { drawFarGround(c); }},
      {"ig_m_ground.png", 480, 100, [](Surface& c, const Fonts&) { drawMiddleGround(c); }},
      {"ig_ground.png", 480, 64, [](Surface& c, const Fonts&) { drawNearGround(c); }},
  };
}

}  // namespace assetgen
