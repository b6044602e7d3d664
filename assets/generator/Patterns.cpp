/*
 * Creates the cairo patterns behind each kind of paint. Every new pattern is handed straight to a
 * `Paint`, which takes over its single reference, so nothing is released here.
 */
#include "Patterns.h"

namespace assetgen {

namespace {

Paint twoStops(cairo_pattern_t* pattern, Rgba from, Rgba to) {
  cairo_pattern_add_color_stop_rgba(pattern, 0, from.r, from.g, from.b, from.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1, to.r, to.g, to.b, to.a);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  return Paint(pattern);
}

}  // namespace

Paint solid(Rgba c) {
  return Paint(cairo_pattern_create_rgba(c.r, c.g, c.b, c.a));
}

Paint linear(Vec p0, Rgba c0, Vec p1, Rgba c1) {
  return twoStops(cairo_pattern_create_linear(p0.x, p0.y, p1.x, p1.y), c0, c1);
}

Paint vertical(Box box, Rgba top, Rgba bottom) {
  return linear({box.x, box.y}, top, {box.x, box.bottom()}, bottom);
}

Paint radial(Vec centre, float radius, Rgba inner, Rgba outer) {
  // Both circles share a centre and the first has radius 0, so the gradient starts at the centre
  // point.
  return twoStops(cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), inner,
                  outer);
}

}  // namespace assetgen
