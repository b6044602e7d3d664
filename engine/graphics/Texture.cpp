/*
 * Holds decoded pixels and swaps them in place, so holders of a texture keep the same object while
 * its generation tells that the content changed.
 */
#include "engine/graphics/Texture.h"

#include <utility>

namespace eng {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : width_(width), height_(height), pixels_(std::move(rgba)), name_(std::move(name)) {}

// The name and placeholder flag stay as they were, so a caller putting real pixels into a
// placeholder clears the flag itself, as TextureCache::reloadAllTextures does.
void Texture::replacePixels(int width, int height, std::vector<std::uint8_t> rgba) {
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  ++generation_;
}

Ref<Texture> Texture::createPlaceholder(std::string name) {
  // Magenta and black squares of 8 pixels: impossible to mistake for real artwork.
  constexpr int kSide = 32;
  constexpr int kSquare = 8;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSide) * kSide * 4);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Square indices are summed: pixel (9, 3) gives 1 + 0, odd, so black; (9, 9) gives 1 + 1,
      // even, so magenta.
      const bool magenta = ((x / kSquare) + (y / kSquare)) % 2 == 0;
      std::uint8_t* px = &rgba[(static_cast<std::size_t>(y) * kSide + x) * 4];
      px[0] = magenta ? 255 : 0;
      px[1] = 0;
      px[2] = magenta ? 255 : 0;
      px[3] = 255;
    }
  }
  auto texture = Ref<Texture>::adopt(new Texture(kSide, kSide, std::move(rgba), std::move(name)));
  texture->setPlaceholder(true);
  return texture;
}

}  // namespace eng
