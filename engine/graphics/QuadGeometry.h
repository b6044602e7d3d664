#pragma once
// Building textured quads for the draw list.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/base/BitCast.h"
#include "engine/base/Geometry.h"
#include "engine/graphics/DrawList.h"

namespace eng {

class Texture;

// Texture coordinates (0..1, origin top left) of a rectangle in pixels of the picture (origin
// top left, y down). A placeholder texture is shown whole, whatever the rectangle, since the
// rectangle was meant for the missing picture.
Rect textureCoordinates(const Texture& texture, const Rect& pixelRect);

// Four 32-bit words of a quad, as bits (a vector type of GCC's and Clang's).
using QuadWords = std::uint32_t __attribute__((vector_size(16)));

// Writes the quad with corners (x[i], y[i]) in the order of its vertices, the texture rectangle
// `uv` (top of the picture at the top of the quad) and one colour (the bytes of a Color4B). Its 80
// bytes go out as five 16-byte words, where a vertex at a time took three stores or more.
inline void storeQuad(Quad& out, const float (&x)[4], const float (&y)[4], const Rect& uv,
                      std::uint32_t color) {
  static_assert(sizeof(Quad) == 5 * sizeof(QuadWords) && offsetof(Vertex, color) == 16);
  const auto bits = [](float f) { return bitCast<std::uint32_t>(f); };
  const std::uint32_t left = bits(uv.minX()), right = bits(uv.maxX());
  const std::uint32_t top = bits(uv.minY()), bottom = bits(uv.maxY());
  auto* bytes = reinterpret_cast<unsigned char*>(&out);
  const auto put = [&](std::size_t index, QuadWords words) {
    std::memcpy(bytes + index * sizeof words, &words, sizeof words);
  };
  // Local y grows upward while texture v grows downward: the bottom corners take the larger v.
  put(0, QuadWords{bits(x[0]), bits(y[0]), left, bottom});
  put(1, QuadWords{color, bits(x[1]), bits(y[1]), right});
  put(2, QuadWords{bottom, color, bits(x[2]), bits(y[2])});
  put(3, QuadWords{left, top, color, bits(x[3])});
  put(4, QuadWords{bits(y[3]), right, top, color});
}

// Writes the quad covering `local` (node points, origin bottom left) mapped through `world`,
// with the texture rectangle `uv` (top of the picture at the top of the quad) and one colour.
// Inline, so that a quad for the draw list is written straight into its storage.
inline void writeQuad(Quad& out, const Transform& world, const Rect& local, const Rect& uv, Color4B color) {
  const Point corner[4] = {
      world.apply({local.minX(), local.minY()}), world.apply({local.maxX(), local.minY()}),
      world.apply({local.minX(), local.maxY()}), world.apply({local.maxX(), local.maxY()})};
  const float x[4] = {corner[0].x, corner[1].x, corner[2].x, corner[3].x};
  const float y[4] = {corner[0].y, corner[1].y, corner[2].y, corner[3].y};
  storeQuad(out, x, y, uv, bitCast<std::uint32_t>(color));
}

// A node's colour with its displayed opacity, as straight-alpha vertex colour.
constexpr Color4B vertexColor(Color3B color, std::uint8_t opacity) {
  return Color4B{color.r, color.g, color.b, opacity};
}

}  // namespace eng
