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

// The quad covering `local` (node points, origin bottom left) mapped through `world`, with the
// texture rectangle `uv` (top of the picture at the top of the quad) and one colour.
Quad makeQuad(const Transform& world, const Rect& local, const Rect& uv, Color4B color);

// A node's colour with its displayed opacity, as straight-alpha vertex colour.
constexpr Color4B vertexColor(Color3B color, std::uint8_t opacity) {
  return Color4B{color.r, color.g, color.b, opacity};
}

}  // namespace eng
