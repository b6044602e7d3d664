#pragma once
// Building textured quads for the draw list.
#include "engine/base/Geometry.h"
#include "engine/graphics/DrawList.h"

namespace eng {

class Texture;

// Texture coordinates (0..1, origin top left) of a rectangle in pixels of the picture (origin
// top left, y down). A placeholder texture is shown whole, whatever the rectangle, since the
// rectangle was meant for the missing picture.
Rect textureCoordinates(const Texture& texture, const Rect& pixelRect);

// Writes the quad covering `local` (node points, origin bottom left) mapped through `world`,
// with the texture rectangle `uv` (top of the picture at the top of the quad) and one colour.
// Inline, so that a quad for the draw list is written straight into its storage.
inline void writeQuad(Quad& out, const Transform& world, const Rect& local, const Rect& uv, Color4B color) {
  // Local y grows upward while texture v grows downward: the bottom corners take the larger v.
  const auto corner = [&](Vertex& v, float x, float y, float u, float tv) {
    const Point p = world.apply({x, y});
    v = Vertex{p.x, p.y, u, tv, color};
  };
  corner(out.v[0], local.minX(), local.minY(), uv.minX(), uv.maxY());
  corner(out.v[1], local.maxX(), local.minY(), uv.maxX(), uv.maxY());
  corner(out.v[2], local.minX(), local.maxY(), uv.minX(), uv.minY());
  corner(out.v[3], local.maxX(), local.maxY(), uv.maxX(), uv.minY());
}

inline Quad makeQuad(const Transform& world, const Rect& local, const Rect& uv, Color4B color) {
  Quad quad;
  writeQuad(quad, world, local, uv, color);
  return quad;
}

// A node's colour with its displayed opacity, as straight-alpha vertex colour.
constexpr Color4B vertexColor(Color3B color, std::uint8_t opacity) {
  return Color4B{color.r, color.g, color.b, opacity};
}

}  // namespace eng
