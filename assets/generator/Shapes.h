#pragma once
// Shapes as signed distance fields in pixels (negative inside), so every edge is antialiased
// by the same one-pixel ramp whatever the shape.
#include <functional>
#include <vector>

#include "Geometry.h"

namespace assetgen {

struct Shape {
  std::function<float(Vec)> distance;
  Box bounds;  // nothing outside it is inside the shape
};

Shape roundRect(Box box, float radius);
inline Shape rect(Box box) {
  return roundRect(box, 0);
}
Shape circle(Vec centre, float radius);
Shape ellipse(Vec centre, float rx, float ry);
// A line from a to b with round ends, `width` across.
Shape capsule(Vec a, Vec b, float width);
// Any simple polygon, points in order.
Shape polygon(std::vector<Vec> points);

Shape unite(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape from, Shape cut);
// Turned clockwise by `degrees` about `pivot`.
Shape rotated(Shape s, float degrees, Vec pivot);
Shape translated(Shape s, Vec by);
// Every edge pushed outwards by `by` pixels (inwards when negative): outlines and halos.
Shape grown(Shape s, float by);

}  // namespace assetgen
