/*
 * Paints shapes, single pixels and other canvases onto a grid of premultiplied colours. Shapes
 * pass through fill, which turns distance into coverage and hands each pixel to blend; pictures
 * are mapped back to their source and sampled. Both ways end in the same compositing step, so
 * later painting lies over earlier. Colours become straight alpha again only when the bytes are
 * exported.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Premultiplied `over` compositing.
void over(Rgba& dst, Rgba premul) {
  // What shows through of the old pixel. Half-opaque white over opaque black: 0.5 + 0 * 0.5 gives
  // mid grey, and alpha 0.5 + 1 * 0.5 stays 1.
  const float keep = 1 - premul.a;
  dst = {premul.r + dst.r * keep, premul.g + dst.g * keep, premul.b + dst.b * keep, premul.a + dst.a * keep};
}

Rgba premultiply(Rgba c, float coverage) {
  const float a = c.a * coverage;
  return {c.r * a, c.g * a, c.b * a, a};
}

std::uint8_t toByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

// The pixels start as Rgba's defaults, which is fully transparent.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

void Canvas::blend(int x, int y, Rgba colour, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
  over(pixels_[static_cast<std::size_t>(y) * width_ + x], premultiply(colour, std::min(coverage, 1.0f)));
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
  // One pixel wider than the bounds on each side, so the soft edge isn't cut off, then clipped to
  // the canvas.
  const int x0 = std::max(0, static_cast<int>(std::floor(shape.bounds.x - 1)));
  const int y0 = std::max(0, static_cast<int>(std::floor(shape.bounds.y - 1)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(shape.bounds.right() + 1)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(shape.bounds.bottom() + 1)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Vec p{x + 0.5f, y + 0.5f};
      // The distance is negative inside the shape. A pixel centre right on the edge gets 0.5, one
      // 0.25 outside gets 0.25, and from 0.5 outside nothing is painted.
      const float coverage = std::clamp(0.5f - shape.distance(p), 0.0f, 1.0f);
      if (coverage > 0) blend(x, y, paint(p), coverage);
    }
  }
}

void Canvas::stroke(const Shape& shape, float width, Rgba colour) {
  const float half = width / 2;
  const Box b = shape.bounds;
  // The absolute distance measures from the edge in both directions, so subtracting half the width
  // leaves a band that is negative inside. The bounds grow by the same half on each side.
  fill({[&shape, half](Vec p) { return std::abs(shape.distance(p)) - half; },
        {b.x - half, b.y - half, b.w + width, b.h + width}},
       solid(colour));
}

Rgba Canvas::sample(float x, float y, Box region) const {
  // Pixel centres lie at half units, so x = 3 becomes 2.5 and mixes pixels 2 and 3 equally. The
  // clamp keeps neighbouring parts of a shared picture from leaking in.
  const float fx = std::clamp(x - 0.5f, region.x, region.right() - 1);
  const float fy = std::clamp(y - 0.5f, region.y, region.bottom() - 1);
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const float tx = fx - ix, ty = fy - iy;
  const int lastX = static_cast<int>(region.right()) - 1, lastY = static_cast<int>(region.bottom()) - 1;
  // At the far edge the second neighbour would fall outside the region, so the last pixel is used
  // again.
  auto at = [&](int px, int py) {
    return pixels_[static_cast<std::size_t>(std::min(py, lastY)) * width_ + std::min(px, lastX)];
  };
  return mix(mix(at(ix, iy), at(ix + 1, iy), tx), mix(at(ix, iy + 1), at(ix + 1, iy + 1), tx), ty);
}

void Canvas::draw(const Canvas& source, Box region, const Affine& toCanvas) {
  const Affine toRegion = Affine::translate(-region.x, -region.y);
  // The region's corner is moved to the origin first, then toCanvas applies.
  const Affine forward = toCanvas * toRegion;
  // Working back from each canvas pixel to the source leaves no holes when the picture is enlarged
  // or turned.
  const Affine back = forward.inverse();
  Box reach{};
  bool first = true;
  for (const Vec corner : {Vec{region.x, region.y}, Vec{region.right(), region.y},
                           Vec{region.x, region.bottom()}, Vec{region.right(), region.bottom()}}) {
    const Vec q = forward.apply(corner);
    // The first corner starts the box; uniting with the empty one would wrongly pull in the
    // origin.
    reach = first ? Box{q.x, q.y, 0, 0} : unite(reach, {q.x, q.y, 0, 0});
    first = false;
  }
  const int x0 = std::max(0, static_cast<int>(std::floor(reach.x))),
            x1 = std::min(width_, static_cast<int>(std::ceil(reach.right())));
  const int y0 = std::max(0, static_cast<int>(std::floor(reach.y))),
            y1 = std::min(height_, static_cast<int>(std::ceil(reach.bottom())));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Vec s = back.apply({x + 0.5f, y + 0.5f});
      // The reach is an upright box, so under a rotation some of its pixels lie outside the
      // picture.
      if (s.x < region.x || s.y < region.y || s.x >= region.right() || s.y >= region.bottom()) continue;
      over(pixels_[static_cast<std::size_t>(y) * width_ + x], source.sample(s.x, s.y, region));
    }
  }
}

void Canvas::draw(const Canvas& source, const Affine& toCanvas) {
  draw(source, Box{0, 0, static_cast<float>(source.width_), static_cast<float>(source.height_)}, toCanvas);
}

Rgba Canvas::straight(int x, int y) const {
  const Rgba p = pixels_[static_cast<std::size_t>(y) * width_ + x];
  // A fully transparent pixel has no colour to recover, and dividing by its alpha would fail.
  if (p.a <= 0) return {};
  return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

std::vector<std::uint8_t> Canvas::rgba8() const {
  std::vector<std::uint8_t> out;
  out.reserve(pixels_.size() * 4);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Rgba c = straight(x, y);
      for (float v : {c.r, c.g, c.b, c.a}) out.push_back(toByte(v));
    }
  }
  return out;
}

Canvas Canvas::rotatedClockwise() const {
  Canvas out(height_, width_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Old row y becomes column height - 1 - y, and old column x becomes row x. In a 3 by 2
      // picture the top-left pixel goes to column 1, row 0, the new top right.
      out.pixels_[static_cast<std::size_t>(x) * out.width_ + (height_ - 1 - y)] =
          pixels_[static_cast<std::size_t>(y) * width_ + x];
    }
  }
  return out;
}

}  // namespace assetgen
