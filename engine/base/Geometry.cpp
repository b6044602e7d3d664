/*
 * Inverts affine transforms and finds the axis-aligned bounds of transformed rectangles.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace eng {

Transform Transform::inverse() const {
  const float det = a * d - b * c;
  // A collapsed matrix, such as one with a zero scale, has no inverse; the identity comes back
  // instead.
  if (det == 0) return {};
  const float inv = 1.0f / det;
  return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect Transform::apply(const Rect& r) const {
  const Point p[4] = {apply(Point{r.minX(), r.minY()}), apply(Point{r.maxX(), r.minY()}),
                      apply(Point{r.minX(), r.maxY()}), apply(Point{r.maxX(), r.maxY()})};
  // Bounds start from a real corner, since starting at zero would wrongly take in the origin.
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (const Point& q : p) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace eng
