#pragma once
// A picture being drawn: a cairo image surface (premultiplied ARGB) with its drawing context.
// Coordinates are pixels from the top-left corner, y down.
#include <cairo.h>

#include <functional>
#include <string>

#include "Color.h"
#include "Geometry.h"
#include "Paths.h"
#include "Patterns.h"

namespace assetgen {

class Surface {
 public:
  // A clear picture.
  Surface(int width, int height);
  ~Surface();
  Surface(Surface&& other) noexcept;
  Surface& operator=(Surface&& other) noexcept;
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  cairo_t* context() const { return cr_; }

  void fill(const Path& path, const Paint& paint);
  void fill(const Path& path, Rgba colour) { fill(path, solid(colour)); }
  // Makes the inside of the path clear again.
  void clear(const Path& path);
  // A band `width` wide centred on the outline.
  void stroke(const Path& path, float width, Rgba colour);
  // The shape with every edge pushed outwards by `by` (round corners): a rim or halo that the
  // shape itself is then laid over.
  void fillGrown(const Path& path, float by, Rgba colour);
  // Runs `draw` with everything outside `path` left as it was.
  void clipped(const Path& path, const std::function<void()>& draw);
  // Runs `draw` on a clear layer that is then laid over the picture at `opacity`, so parts
  // that overlap inside it do not darken each other.
  void withOpacity(float opacity, const std::function<void()>& draw);
  // Lays `source` over this picture through `toSurface` (source pixels to these), smoothly
  // resampled. With a region, only that part of the source, its top-left corner at the
  // origin of `toSurface`.
  void draw(const Surface& source, const Affine& toSurface);
  void draw(const Surface& source, Box region, const Affine& toSurface);

  // A quarter turn clockwise: the top edge becomes the right edge.
  Surface rotatedClockwise() const;
  // False, with the reason in `error`, when the file cannot be written.
  bool writePng(const std::string& path, std::string& error) const;

 private:
  int width_ = 0;
  int height_ = 0;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

}  // namespace assetgen
