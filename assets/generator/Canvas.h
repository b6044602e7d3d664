#pragma once
// An RGBA picture that shapes, text and other pictures are painted onto.
#include <cstdint>
#include <vector>

#include "Color.h"
#include "Geometry.h"
#include "Paint.h"
#include "Shapes.h"

namespace assetgen {

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  void fill(const Shape& shape, const Paint& paint);
  void fill(const Shape& shape, Rgba colour) { fill(shape, solid(colour)); }
  // A band `width` wide centred on the shape's edge.
  void stroke(const Shape& shape, float width, Rgba colour);
  // Lays `colour` over one pixel with the given coverage (0..1); outside pixels are ignored.
  void blend(int x, int y, Rgba colour, float coverage);
  // Paints `source` through `toCanvas` (source pixels to this canvas), sampled bilinearly.
  void draw(const Canvas& source, const Affine& toCanvas);
  // Only the part of `source` inside `region`, with the region's top-left corner at the
  // origin of `toCanvas`.
  void draw(const Canvas& source, Box region, const Affine& toCanvas);

  // Rows top to bottom, 8 bits a channel, straight alpha.
  std::vector<std::uint8_t> rgba8() const;
  // A quarter turn clockwise: the top edge becomes the right edge.
  Canvas rotatedClockwise() const;

 private:
  // Straight-alpha colour of one pixel.
  Rgba straight(int x, int y) const;
  // Premultiplied colour at a point in source pixel units, bilinear, clamped to the region.
  Rgba sample(float x, float y, Box region) const;

  int width_;
  int height_;
  std::vector<Rgba> pixels_;  // premultiplied
};

}  // namespace assetgen
