/*
 * Defines the small value types for positions, areas and colours, and the affine matrix that maps
 * between coordinate spaces. They are plain aggregates of floats or bytes, copied freely and
 * compared field by field with exact equality, so two results that differ only by rounding are
 * unequal. Rect builds on Point and Size; Transform acts on points and rectangles.
 */
#pragma once
// Points, sizes, rectangles, colours and 2D affine transforms in design points.
#include <cstdint>

namespace eng {

struct Point {
  float x = 0;
  float y = 0;
  constexpr Point() = default;
  constexpr Point(float px, float py) : x(px), y(py) {}
  constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
  constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
  constexpr Point operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Point&) const = default;
};

struct Size {
  float width = 0;
  float height = 0;
  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  Point origin;
  Size size;
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(Point o, Size s) : origin(o), size(s) {}
  constexpr float minX() const { return origin.x; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float maxY() const { return origin.y + size.height; }
  // Closed on all edges, as touch hit tests expect.
  constexpr bool containsPoint(Point p) const {
    // With closed edges a rectangle of size zero still contains its origin, and a point on the
    // border of two neighbours lies in both.
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  constexpr bool intersects(const Rect& o) const {
    // Tests that no gap separates the two on either axis, so touching counts: x ranges 0 to 10 and
    // 10 to 20 intersect.
    return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
  }
  constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
  std::uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color4F&) const = default;
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Transform {
  // The defaults are the identity, which leaves points unchanged.
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this ∘ other: apply other first, then this.
  constexpr Transform operator*(const Transform& o) const {
    // Order matters: scaling by 2 times a shift by (3, 0) gives tx = 2 * 3 = 6, the other way
    // round tx = 3.
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Transform inverse() const;
  Rect apply(const Rect& r) const;  // axis-aligned bounds of the transformed rectangle
};

}  // namespace eng
