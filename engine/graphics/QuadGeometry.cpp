/*
 * Scales pixel rectangles to texture coordinates by dividing by the texture's size: x 32 in a
 * texture 128 pixels wide becomes 0.25.
 */
#include "engine/graphics/QuadGeometry.h"

#include "engine/graphics/Texture.h"

namespace eng {

Rect textureCoordinates(const Texture& texture, const Rect& pixelRect) {
  const float w = static_cast<float>(texture.getPixelsWide());
  const float h = static_cast<float>(texture.getPixelsHigh());
  if (texture.isPlaceholder() || w <= 0 || h <= 0) return Rect(0, 0, 1, 1);
  return Rect(pixelRect.origin.x / w, pixelRect.origin.y / h, pixelRect.size.width / w,
              pixelRect.size.height / h);
}

}  // namespace eng
