#pragma once
// Outlines traced into a cairo context. Every builder traces its subpaths clockwise on screen,
// so subpaths joined into one path unite under cairo's nonzero rule instead of cutting holes.
#include <cairo.h>

#include <functional>
#include <vector>

#include "Geometry.h"

namespace assetgen {

struct Path {
  // Adds the outline to the context's current path, in its current user space.
  std::function<void(cairo_t*)> trace;
};

Path rect(Box box);
Path roundRect(Box box, float radius);
Path circle(Vec centre, float radius);
Path ellipse(Vec centre, float rx, float ry);
// A line from a to b with round ends, `width` across.
Path capsule(Vec a, Vec b, float width);
// Any simple polygon, points in either order.
Path polygon(std::vector<Vec> points);
// `points` tips, alternately `outer` and `inner` from the centre; the first tip points up,
// turned clockwise by `turnDegrees`.
Path star(Vec centre, float outer, float inner, int points, float turnDegrees = 0);
// The band between two circles: a disc with a round hole.
Path ring(Vec centre, float outer, float inner);

// Both outlines as one path.
Path unite(Path a, Path b);
// Turned clockwise by `degrees` about `pivot`.
Path rotated(Path path, float degrees, Vec pivot);
Path translated(Path path, Vec by);

}  // namespace assetgen
