#pragma once
// PNG bytes to straight (non-premultiplied) RGBA8 pixels.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct DecodedImage {
  int width = 0;                   // pixels
  int height = 0;                  // pixels
  std::vector<std::uint8_t> rgba;  // rows top to bottom
};

// Pictures larger than this many pixels a side are refused, so a forged header cannot make us
// allocate gigabytes.
inline constexpr int kMaxPictureSide = 8192;

// Any PNG colour type and bit depth becomes RGBA8. False, with a short reason in `error`, when
// the bytes are not a complete, valid PNG or it declares more than maxSide pixels a side (told
// by its header, before any pixel is decoded).
bool decodePng(std::string_view bytes, DecodedImage& out, std::string& error, int maxSide = kMaxPictureSide);

}  // namespace eng
