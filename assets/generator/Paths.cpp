/*
 * Builds outlines as closures that replay cairo calls later, so nothing is traced until a caller
 * passes a context to `trace`. Sizes and points are captured by value, and the combining functions
 * wrap the closures they are given, so a path keeps no tie to its arguments. Rotation and
 * translation change the context only while the inner outline is traced.
 */
#include "Paths.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace assetgen {

namespace {

constexpr double kPi = std::numbers::pi;

// Twice the signed area; positive for a clockwise loop on screen (y down).
double doubledArea(const std::vector<Vec>& points) {
  double sum = 0;
  // j trails i and starts at the last point, so the closing edge is counted. (0,0), (1,0), (1,1)
  // gives 1, twice its area of 0.5.
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    sum += static_cast<double>(points[j].x) * points[i].y - static_cast<double>(points[i].x) * points[j].y;
  }
  return sum;
}

}  // namespace

Path rect(Box box) {
  return {[box](cairo_t* cr) { cairo_rectangle(cr, box.x, box.y, box.w, box.h); }};
}

Path roundRect(Box box, float radius) {
  // Opposite corners may meet but not overlap: a 100 by 40 box asked for radius 30 gets 20.
  const float r = std::clamp(radius, 0.0f, std::min(box.w, box.h) / 2);
  if (r <= 0) return rect(box);
  return {[box, r](cairo_t* cr) {
    // Without a new subpath, cairo would draw a line from the previous outline's end to the first
    // arc.
    cairo_new_sub_path(cr);
    // Cairo joins each arc to the next with a straight line, which makes the sides. Angles grow
    // clockwise because y points down.
    cairo_arc(cr, box.right() - r, box.y + r, r, -kPi / 2, 0);
    cairo_arc(cr, box.right() - r, box.bottom() - r, r, 0, kPi / 2);
    cairo_arc(cr, box.x + r, box.bottom() - r, r, kPi / 2, kPi);
    cairo_arc(cr, box.x + r, box.y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
  }};
}

Path circle(Vec centre, float radius) {
  return {[centre, radius](cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * kPi);
    cairo_close_path(cr);
  }};
}

Path ellipse(Vec centre, float rx, float ry) {
  return {[centre, rx, ry](cairo_t* cr) {
    // Restoring undoes the scale but keeps the traced points, since the path is not part of
    // cairo's saved state; a later stroke therefore has an even width. Neither radius may be zero,
    // as cairo rejects a matrix it cannot invert.
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
  }};
}

Path capsule(Vec a, Vec b, float width) {
  const float r = width / 2;
  return {[a, b, r](cairo_t* cr) {
    // When a and b coincide the angle is 0 and the two half circles close into a full disc.
    const double angle = std::atan2(b.y - a.y, b.x - a.x);
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x, b.y, r, angle - kPi / 2, angle + kPi / 2);
    cairo_arc(cr, a.x, a.y, r, angle + kPi / 2, angle + 3 * kPi / 2);
    cairo_close_path(cr);
  }};
}

Path polygon(std::vector<Vec> points) {
  if (doubledArea(points) < 0) std::reverse(points.begin(), points.end());
  return {[pts = std::move(points)](cairo_t* cr) {
    // With no current point, the first line_to acts as a move_to.
    cairo_new_sub_path(cr);
    for (const Vec& p : pts) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
  }};
}

Path star(Vec centre, float outer, float inner, int points, float turnDegrees) {
  std::vector<Vec> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Five points give ten vertices 36 degrees apart, starting at -90, which is straight up; even
    // ones are tips.
    const float angle = radians(turnDegrees - 90.0f + 180.0f * i / points);
    const float r = i % 2 == 0 ? outer : inner;
    pts.push_back({centre.x + std::cos(angle) * r, centre.y + std::sin(angle) * r});
  }
  return polygon(std::move(pts));
}

Path ring(Vec centre, float outer, float inner) {
  return {[centre, outer, inner](cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, centre.x, centre.y, outer, 0, 2 * kPi);
    cairo_close_path(cr);
    // Counter-clockwise, so the nonzero rule leaves the middle open.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, centre.x, centre.y, inner, 2 * kPi, 0);
    cairo_close_path(cr);
  }};
}

Path unite(Path a, Path b) {
  return {[ta = std::move(a.trace), tb = std::move(b.trace)](cairo_t* cr) {
    ta(cr);
    tb(cr);
  }};
}

Path rotated(Path path, float degrees, Vec pivot) {
  return {[t = std::move(path.trace), degrees, pivot](cairo_t* cr) {
    cairo_save(cr);
    // Cairo applies the last transform to points first: the pivot moves to the origin, the turn
    // happens, then it moves back.
    cairo_translate(cr, pivot.x, pivot.y);
    cairo_rotate(cr, radians(degrees));
    cairo_translate(cr, -pivot.x, -pivot.y);
    t(cr);
    cairo_restore(cr);
  }};
}

Path translated(Path path, Vec by) {
  return {[t = std::move(path.trace), by](cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, by.x, by.y);
    t(cr);
    cairo_restore(cr);
  }};
}

}  // namespace assetgen
