/*
 * Draws on a cairo image through one long-lived context. Shape calls start a new path, trace the
 * outline and paint it; the calls taking a callback change the context around it and put it back
 * afterwards. Source colour and line settings can stay behind after a call, so each drawing call
 * sets its own.
 */
#include "Surface.h"

#include <numbers>
#include <utility>

namespace assetgen {

namespace {

// a and b are where the x axis goes, c and d the y axis, e and f the shift.
cairo_matrix_t toCairo(const Affine& m) {
  cairo_matrix_t out;
  cairo_matrix_init(&out, m.a, m.b, m.c, m.d, m.e, m.f);
  return out;
}

void setColour(cairo_t* cr, Rgba c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

}  // namespace

// The context is made from `surface_`, so that member must stay declared before `cr_`.
Surface::Surface(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Surface::~Surface() {
  // Both pointers are null after a move.
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
}

Surface::Surface(Surface&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      surface_(std::exchange(other.surface_, nullptr)),
      cr_(std::exchange(other.cr_, nullptr)) {}

Surface& Surface::operator=(Surface&& other) noexcept {
  // Swapping leaves the old picture in `other`, whose destructor frees it.
  std::swap(width_, other.width_);
  std::swap(height_, other.height_);
  std::swap(surface_, other.surface_);
  std::swap(cr_, other.cr_);
  return *this;
}

void Surface::fill(const Path& path, const Paint& paint) {
  cairo_new_path(cr_);
  path.trace(cr_);
  cairo_set_source(cr_, paint.pattern());
  cairo_fill(cr_);
}

void Surface::clear(const Path& path) {
  // Saved so that the clear operator does not carry over to later fills.
  cairo_save(cr_);
  cairo_new_path(cr_);
  path.trace(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

void Surface::stroke(const Path& path, float width, Rgba colour) {
  cairo_new_path(cr_);
  path.trace(cr_);
  setColour(cr_, colour);
  cairo_set_line_width(cr_, width);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr_);
}

void Surface::fillGrown(const Path& path, float by, Rgba colour) {
  // Fill and stroke overlap inside the edge. Painted directly at alpha 0.5 the overlap would reach
  // 0.75, so both go opaque onto one layer that is faded once.
  withOpacity(colour.a, [&] {
    const Rgba opaque = withAlpha(colour, 1);
    fill(path, opaque);
    // Half of a stroke lies inside the outline: growing by 3 needs a width of 6.
    stroke(path, 2 * by, opaque);
  });
}

void Surface::clipped(const Path& path, const std::function<void()>& draw) {
  // Clips intersect, so nested calls narrow the area further; `draw` must balance its own saves
  // and restores.
  cairo_save(cr_);
  cairo_new_path(cr_);
  path.trace(cr_);
  cairo_clip(cr_);
  draw();
  cairo_restore(cr_);
}

void Surface::withOpacity(float opacity, const std::function<void()>& draw) {
  cairo_push_group(cr_);
  draw();
  cairo_pop_group_to_source(cr_);
  cairo_paint_with_alpha(cr_, opacity);
}

void Surface::draw(const Surface& source, const Affine& toSurface) {
  draw(source, {0, 0, static_cast<float>(source.width_), static_cast<float>(source.height_)}, toSurface);
}

void Surface::draw(const Surface& source, Box region, const Affine& toSurface) {
  // Finishes pending drawing on the source before its pixels are read.
  cairo_surface_flush(source.surface_);
  cairo_save(cr_);
  const cairo_matrix_t m = toCairo(toSurface);
  cairo_transform(cr_, &m);
  cairo_new_path(cr_);
  cairo_rectangle(cr_, 0, 0, region.w, region.h);
  cairo_clip(cr_);
  // Shifts the source so the region's corner lands on the origin, where the clip rectangle starts.
  cairo_set_source_surface(cr_, source.surface_, -region.x, -region.y);
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

Surface Surface::rotatedClockwise() const {
  cairo_surface_flush(surface_);
  Surface out(height_, width_);
  // Together with the turn this sends (x, y) to (height - y, x), so the top-left corner lands at
  // the top right.
  cairo_translate(out.cr_, height_, 0);
  cairo_rotate(out.cr_, std::numbers::pi / 2);
  cairo_set_source_surface(out.cr_, surface_, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(out.cr_), CAIRO_FILTER_NEAREST);
  cairo_paint(out.cr_);
  // Later drawing on the returned picture must use plain pixel coordinates again.
  cairo_identity_matrix(out.cr_);
  return out;
}

bool Surface::writePng(const std::string& path, std::string& error) const {
  cairo_surface_flush(surface_);
  const cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace assetgen
