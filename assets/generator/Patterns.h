#pragma once
// What colour a fill gets: a cairo pattern, shared by its copies.
#include <cairo.h>

#include "Color.h"
#include "Geometry.h"

namespace assetgen {

class Paint {
 public:
  explicit Paint(cairo_pattern_t* adopted) : pattern_(adopted) {}
  ~Paint() { cairo_pattern_destroy(pattern_); }
  Paint(const Paint& other) : pattern_(cairo_pattern_reference(other.pattern_)) {}
  Paint& operator=(const Paint& other) {
    cairo_pattern_t* kept = cairo_pattern_reference(other.pattern_);
    cairo_pattern_destroy(pattern_);
    pattern_ = kept;
    return *this;
  }

  cairo_pattern_t* pattern() const { return pattern_; }

 private:
  cairo_pattern_t* pattern_;
};

Paint solid(Rgba c);
// c0 at p0 to c1 at p1, held beyond both ends.
Paint linear(Vec p0, Rgba c0, Vec p1, Rgba c1);
// Top of `box` to its bottom.
Paint vertical(Box box, Rgba top, Rgba bottom);
// `inner` at the centre to `outer` at `radius` and beyond.
Paint radial(Vec centre, float radius, Rgba inner, Rgba outer);

}  // namespace assetgen
