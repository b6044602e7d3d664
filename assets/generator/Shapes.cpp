/*
 * Builds shapes as closures that give a signed distance at a point, each paired with an enclosing
 * box. Basic shapes work from their own geometry; the combinators move the distance functions of
 * their arguments into a new closure and derive a new box. Evaluating a nested shape therefore
 * runs its whole chain for every point.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace assetgen {

Shape roundRect(Box box, float radius) {
  const Vec c = box.centre();
  // The core rectangle left after taking the radius off each side; the radius should not exceed
  // half the shorter side. A 40 by 20 box with radius 8 gives 12 and 2.
  const Vec half{box.w / 2 - radius, box.h / 2 - radius};
  return {[c, half, radius](Vec p) {
            const Vec q{std::abs(p.x - c.x) - half.x, std::abs(p.y - c.y) - half.y};
            const Vec outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            // The first term measures points beyond the core, the second points within it. At the
            // centre of that 40 by 20 box this is 0 - 2 - 8 = -10, the distance to the nearest
            // edge.
            return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
          },
          box};
}

Shape circle(Vec centre, float radius) {
  return {[centre, radius](Vec p) { return length(p - centre) - radius; },
          {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}};
}

Shape ellipse(Vec centre, float rx, float ry) {
  // Scaled circle distance: exact on the axes, close enough elsewhere for a one-pixel ramp.
  return {[centre, rx, ry](Vec p) {
            const Vec q{(p.x - centre.x) / rx, (p.y - centre.y) / ry};
            return (length(q) - 1) * std::min(rx, ry);
          },
          {centre.x - rx, centre.y - ry, 2 * rx, 2 * ry}};
}

Shape capsule(Vec a, Vec b, float width) {
  const float r = width / 2;
  const Box box{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::abs(a.x - b.x) + width,
                std::abs(a.y - b.y) + width};
  return {[a, b, r](Vec p) {
            const Vec ab = b - a, ap = p - a;
            const float len2 = dot(ab, ab);
            // Clamping to the segment's ends makes them round; when a equals b the shape is a
            // disc.
            const float t = len2 > 0 ? std::clamp(dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
            return length(ap - ab * t) - r;
          },
          box};
}

// Needs at least one point, and neighbouring points must differ, the last and first included,
// because each edge's squared length is a divisor.
Shape polygon(std::vector<Vec> points) {
  Box box{points[0].x, points[0].y, 0, 0};
  for (const Vec& p : points) box = unite(box, {p.x, p.y, 0, 0});
  return {[pts = std::move(points)](Vec p) {
            float best = 1e30f;
            bool inside = false;
            // j trails i and starts at the last point, so the closing edge is covered too.
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
              const Vec e = pts[j] - pts[i], w = p - pts[i];
              const float t = std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
              best = std::min(best, length(w - e * t));
              // Even-odd crossing test along +x.
              if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
                  p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x) {
                inside = !inside;
              }
            }
            return inside ? -best : best;
          },
          box};
}

Shape unite(Shape a, Shape b) {
  const Box box = unite(a.bounds, b.bounds);
  return {[da = std::move(a.distance), db = std::move(b.distance)](Vec p) { return std::min(da(p), db(p)); },
          box};
}

// The result cannot reach outside either shape, so a's box is still valid; passing the smaller
// shape first keeps it tight.
Shape intersect(Shape a, Shape b) {
  const Box box = a.bounds;
  return {[da = std::move(a.distance), db = std::move(b.distance)](Vec p) { return std::max(da(p), db(p)); },
          box};
}

Shape subtract(Shape from, Shape cut) {
  const Box box = from.bounds;
  return {[da = std::move(from.distance), db = std::move(cut.distance)](Vec p) {
            return std::max(da(p), -db(p));
          },
          box};
}

Shape rotated(Shape s, float degrees, Vec pivot) {
  // The rightmost map applies first: pivot to origin, turn, then back.
  const Affine forward =
      Affine::translate(pivot.x, pivot.y) * Affine::rotate(degrees) * Affine::translate(-pivot.x, -pivot.y);
  const Affine back = forward.inverse();
  const Box b = s.bounds;
  Box box{};
  bool first = true;
  for (const Vec corner :
       {Vec{b.x, b.y}, Vec{b.right(), b.y}, Vec{b.x, b.bottom()}, Vec{b.right(), b.bottom()}}) {
    const Vec q = forward.apply(corner);
    // The first corner seeds the box; uniting with the empty default would pull in the origin.
    box = first ? Box{q.x, q.y, 0, 0} : unite(box, {q.x, q.y, 0, 0});
    first = false;
  }
  // The query point is turned back instead of the shape, and turning preserves distances.
  return {[d = std::move(s.distance), back](Vec p) { return d(back.apply(p)); }, box};
}

Shape translated(Shape s, Vec by) {
  const Box box{s.bounds.x + by.x, s.bounds.y + by.y, s.bounds.w, s.bounds.h};
  return {[d = std::move(s.distance), by](Vec p) { return d(p - by); }, box};
}

Shape grown(Shape s, float by) {
  const Box box{s.bounds.x - by, s.bounds.y - by, s.bounds.w + 2 * by, s.bounds.h + 2 * by};
  // A point 3 pixels outside, grown by 5, reads -2 and is now inside.
  return {[d = std::move(s.distance), by](Vec p) { return d(p) - by; }, box};
}

}  // namespace assetgen
