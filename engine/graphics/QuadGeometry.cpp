/*
 * Converts pixel rectangles to texture coordinates and combines such coordinates with transformed
 * corners into quads ready for the draw list.
 */
#include "engine/graphics/QuadGeometry.h"

#include "engine/graphics/Texture.h"

namespace eng {

Rect textureCoordinates(const Texture& texture, const Rect& pixelRect) {
  const float w = static_cast<float>(texture.getPixelsWide());
  const float h = static_cast<float>(texture.getPixelsHigh());
  if (texture.isPlaceholder() || w <= 0 || h <= 0) return Rect(0, 0, 1, 1);
  // In a 256 by 128 picture, a 64 by 32 rectangle at (128, 0) becomes origin (0.5, 0) and size
  // (0.25, 0.25).
  return Rect(pixelRect.origin.x / w, pixelRect.origin.y / h, pixelRect.size.width / w,
              pixelRect.size.height / h);
}

Quad makeQuad(const Transform& world, const Rect& local, const Rect& uv, Color4B color) {
  // Order is bottom left, bottom right, top left, top right. The us and vs arrays share these
  // indices, so all three must change together.
  const Point corners[4] = {{local.minX(), local.minY()},
                            {local.maxX(), local.minY()},
                            {local.minX(), local.maxY()},
                            {local.maxX(), local.maxY()}};
  // Local y grows upward while texture v grows downward: the bottom corners take the larger v.
  const float us[4] = {uv.minX(), uv.maxX(), uv.minX(), uv.maxX()};
  const float vs[4] = {uv.maxY(), uv.maxY(), uv.minY(), uv.minY()};
  Quad quad;
  for (int i = 0; i < 4; ++i) {
    const Point p = world.apply(corners[i]);
    quad.v[i] = Vertex{p.x, p.y, us[i], vs[i], color};
  }
  return quad;
}

}  // namespace eng
