#pragma once
// Points, boxes and affine maps in picture pixels (origin top left, y down).
#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

struct Vec {
  float x = 0, y = 0;
};

constexpr Vec operator+(Vec a, Vec b) {
  return {a.x + b.x, a.y + b.y};
}
constexpr Vec operator-(Vec a, Vec b) {
  return {a.x - b.x, a.y - b.y};
}
constexpr Vec operator*(Vec a, float s) {
  return {a.x * s, a.y * s};
}
constexpr float dot(Vec a, Vec b) {
  return a.x * b.x + a.y * b.y;
}
inline float length(Vec a) {
  return std::sqrt(dot(a, a));
}

constexpr float radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.0f;
}

// An axis-aligned box: left, top, width, height.
struct Box {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr float right() const { return x + w; }
  constexpr float bottom() const { return y + h; }
  constexpr Vec centre() const { return {x + w / 2, y + h / 2}; }
  // The same box shrunk by `by` on every side.
  constexpr Box inset(float by) const { return {x + by, y + by, w - 2 * by, h - 2 * by}; }
};

constexpr Box unite(Box a, Box b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.right(), b.right()) - x0, std::max(a.bottom(), b.bottom()) - y0};
}

// p' = (a p.x + c p.y + e, b p.x + d p.y + f).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  static constexpr Affine translate(float dx, float dy) { return {1, 0, 0, 1, dx, dy}; }
  static constexpr Affine scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Clockwise on screen for positive degrees, since y points down.
  static Affine rotate(float degrees) {
    const float s = std::sin(radians(degrees)), co = std::cos(radians(degrees));
    return {co, s, -s, co, 0, 0};
  }

  constexpr Vec apply(Vec p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

  Affine inverse() const {
    const float det = a * d - b * c;
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
  }
};

// First `second`, then `first`.
constexpr Affine operator*(const Affine& first, const Affine& second) {
  return {
      first.a * second.a + first.c * second.b,           first.b * second.a + first.d * second.b,
      first.a * second.c + first.c * second.d,           first.b * second.c + first.d * second.d,
      first.a * second.e + first.c * second.f + first.e, first.b * second.e + first.d * second.f + first.f};
}

}  // namespace assetgen
