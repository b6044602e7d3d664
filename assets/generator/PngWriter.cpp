/*
 * Passes the canvas's pixels to libpng's simplified write API and turns its outcome into a bool
 * and a message.
 */
#include "PngWriter.h"

#include <png.h>

#include <cstring>

namespace assetgen {

bool writePng(const Canvas& canvas, const std::string& path, std::string& error) {
  const std::vector<std::uint8_t> pixels = canvas.rgba8();
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(canvas.width());
  image.height = static_cast<png_uint_32>(canvas.height());
  image.format = PNG_FORMAT_RGBA;
  // The second 0 lets libpng derive the row stride, so rows must be tightly packed.
  if (!png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

}  // namespace assetgen
