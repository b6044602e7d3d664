/*
 * Decodes PNG bytes held in memory through libpng's simplified API, with each stage guarding the
 * next: signature, header, size limits, then pixels. A failure at any stage sets the error text
 * and returns false, leaving the output picture as it was.
 */
#include "engine/graphics/PngDecoder.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace eng {

namespace {

constexpr std::size_t kSignatureBytes = 8;

// Frees libpng's decoder state on every path out of decodePng.
struct ImageGuard {
  png_image* image;
  ~ImageGuard() { png_image_free(image); }
};

}  // namespace

bool decodePng(std::string_view bytes, DecodedImage& out, std::string& error, int maxSide) {
  if (bytes.size() < kSignatureBytes ||
      png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, kSignatureBytes) != 0) {
    error = "not a PNG file";
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ImageGuard guard{&image};
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = std::string("unreadable PNG header: ") + image.message;
    return false;
  }
  // A negative maxSide becomes 0 and refuses every picture instead of wrapping to a huge unsigned
  // value; a large one cannot lift the limit.
  const auto side = static_cast<png_uint_32>(std::clamp(maxSide, 0, kMaxPictureSide));
  if (image.width == 0 || image.height == 0 || image.width > side || image.height > side) {
    error = "PNG of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
            " pixels is outside the supported size";
    return false;
  }
  // Must come before PNG_IMAGE_SIZE, which reads the format: at 4 bytes a pixel, 100 x 50 takes
  // 20000 bytes.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    error = std::string("damaged PNG data: ") + image.message;
    return false;
  }
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba = std::move(pixels);
  return true;
}

}  // namespace eng
