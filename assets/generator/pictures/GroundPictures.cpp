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
    return between(edge(), [height](float) { return height; }, width);
  }
  // Everything under the line and above `lower`.
  Path above(const Outline& lower) const { return between(edge(), lower.edge(), width); }
};

void fillWrapped(Surface& c, const Path& s, const Paint& paint) {
  const float w = static_cast<float>(c.width());
  for (float dx : {-w, 0.0f, w}) c.fill(translated(s, {dx, 0}), paint);
}

}  // namespace

// Far strip: a sky with drifting clouds over hazy blue mountains with snow caps. The game zooms
// out far enough to show the strip's top, so the sky fills everything above the mountains.
void drawFarGround(Surface& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const float m = h - kFarMountainsHeight;  // where the mountains' band begins
  // A deep blue, so that the white and cyan texts laid over the world stay readable on it.
  c.fill(rect({0, 0, w, h}), vertical({0, 0, w, m + 60}, hex(0x173f86), hex(0x4f8fd0)));
  Random random(5);
  for (int i = 0; i < 5; ++i) {  // a few thin clouds low over the mountains
    const float x = w * (i + random.range(0.1f, 0.9f)) / 5, y = random.range(m * 0.55f, m * 0.9f);
    const float size = random.range(10, 16);
    const Rgba white = hex(0xe8f2ff, 0.45f);
    for (const Vec puff : {Vec{-1.2f, 0.25f}, Vec{0, 0}, Vec{1.1f, 0.2f}, Vec{0.5f, -0.35f}}) {
      fillWrapped(c, ellipse({x + puff.x * size, y + puff.y * size}, size * 0.9f, size * 0.55f), solid(white));
    }
  }
  const Outline back{w, m + 48, {{3, 22, 0.4f}, {7, 9, 1.9f}, {13, 4, 0.3f}}};
  const Outline front{w, m + 84, {{4, 14, 2.2f}, {9, 7, 0.8f}, {17, 3, 1.1f}}};
  c.fill(back.below(h), vertical({0, m + 10, w, h - m}, hex(0x9fb4d8), hex(0x6d83b4)));
  // Snow caps, deeper on the higher peaks, wherever the range rises above m + 44.
  const float snowLine = m + 44;
  c.fill(between(back.edge(),
                 [back, snowLine](float x) {
                   const float top = back.at(x);
                   return top < snowLine ? top + 3 + (snowLine - top) * 0.9f : top;
                 },
                 w),
         hex(0xf4f7ff, 0.95f));
  c.fill(front.below(h), vertical({0, m + 50, w, h - m}, hex(0x5f76a8), hex(0x3e5286)));
}

// Middle hills: green rolls with round trees.
void drawMiddleGround(Surface& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Outline hills{w, 52, {{2, 12, 0.7f}, {5, 6, 2.0f}, {11, 2.5f, 0.2f}}};
  Random random(7);
  for (int i = 0; i < 9; ++i) {
    const float x = w * (i + random.range(0.1f, 0.9f)) / 9;
    const float ground = hills.at(x);
    const float r = random.range(7, 12);
    fillWrapped(c, rect({x - 1.5f, ground - r - 4, 3, r + 8}), solid(hex(0x5b3a1e)));
    fillWrapped(c, circle({x, ground - r - 6}, r),
                radial({x - r / 3, ground - r - 9}, r * 1.5f, hex(0x6fc25a), hex(0x2f7a34)));
  }
  c.fill(hills.below(h), vertical({0, 30, w, h}, hex(0x79c45a), hex(0x3d8a3a)));
  c.fill(Outline{w, 74, {{3, 5, 1.3f}, {8, 2, 0.4f}}}.below(h),
         vertical({0, 60, w, h}, hex(0x4f9e43), hex(0x2f6e2e)));
}

// Near ground: grass on dirt; the walking line is 15 points above the bottom.
void drawNearGround(Surface& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const float surface = h - 15;
  Random random(11);
  for (int i = 0; i < 40; ++i) {  // blades rising above the turf
    const float x = random.range(0, w), tall = random.range(5, 11), lean = random.range(-2.5f, 2.5f);
    fillWrapped(c,
                polygon({{x - 1.8f, surface - 3}, {x + lean, surface - 3 - tall}, {x + 1.8f, surface - 3}}),
                solid(hex(0x4fae3c)));
  }
  for (int i = 0; i < 7; ++i) {  // small flowers
    const float x = random.range(0, w), tall = random.range(9, 15);
    const Rgba petal = i % 2 ? hex(0xffe14a) : hex(0xffffff);
    fillWrapped(c, capsule({x, surface - 3}, {x, surface - tall}, 1.2f), solid(hex(0x3f8f30)));
    fillWrapped(c, circle({x, surface - tall}, 2.6f), solid(petal));
    fillWrapped(c, circle({x, surface - tall}, 1.0f), solid(hex(0xe0762a)));
  }
  c.fill(rect({0, surface, w, h - surface}),
         vertical({0, surface, w, h - surface}, hex(0x9a6a3a), hex(0x5e3c1c)));
  for (int i = 0; i < 26; ++i) {  // pebbles in the dirt
    const float x = random.range(0, w), y = random.range(surface + 5, h - 2);
    const float rx = random.range(1.5f, 3.5f), ry = random.range(1, 2);
    fillWrapped(c, ellipse({x, y}, rx, ry), solid(hex(0xc9a37a, 0.8f)));
  }
  // Turf between two wavy lines, with a darker fringe where it meets the dirt.
  const Outline turfTop{w, surface - 4, {{24, 1.5f, 0}, {37, 1, 1.3f}}};
  const Outline turfBottom{w, surface + 3, {{19, 1, 0.5f}}};
  const Outline fringeBottom{w, surface + 5, {{29, 1, 2.1f}}};
  c.fill(turfBottom.above(fringeBottom), hex(0x2f6a22, 0.85f));
  c.fill(turfTop.above(turfBottom),
         vertical({0, surface - 7, w, 12}, hex(0x8ee05c), hex(0x3f9a30)));
}

std::vector<Picture> groundPictures() {
  return {
      {"ground3.png", kFarGroundWidth, kFarGroundHeight, [](Surface& c, const Fonts&) { drawFarGround(c); }},
      {"ig_m_ground.png", 480, 100, [](Surface& c, const Fonts&) { drawMiddleGround(c); }},
      {"ig_ground.png", 480, 64, [](Surface& c, const Fonts&) { drawNearGround(c); }},
  };
}

}  // namespace assetgen
