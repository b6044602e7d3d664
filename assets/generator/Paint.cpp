/*
 * Builds paints as closures that hold copies of their colours and geometry, so they outlive the
 * caller's arguments.
 */
#include "Paint.h"

#include <algorithm>

namespace assetgen {

Paint solid(Rgba c) {
  return [c](Vec) { return c; };
}

Paint linear(Vec p0, Rgba c0, Vec p1, Rgba c1) {
  const Vec axis = p1 - p0;
  // Keeps the division defined when both ends coincide; the fraction is then 0.
  const float len2 = std::max(dot(axis, axis), 1e-6f);
  return [=](Vec p) { return mix(c0, c1, std::clamp(dot(p - p0, axis) / len2, 0.0f, 1.0f)); };
}

Paint vertical(Box box, Rgba top, Rgba bottom) {
  return linear({box.x, box.y}, top, {box.x, box.bottom()}, bottom);
}

Paint radial(Vec centre, float radius, Rgba inner, Rgba outer) {
  return [=](Vec p) { return mix(inner, outer, std::clamp(length(p - centre) / radius, 0.0f, 1.0f)); };
}

}  // namespace assetgen
