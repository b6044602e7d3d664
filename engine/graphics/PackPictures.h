#pragma once
// Decoded pixels of the asset pack's pictures that no texture holds at the moment.
//
// The pack is read-only, so each of its pictures decodes to the same pixels every time: a scene
// that drops a texture to load it afresh gets the pixels back without a second PNG decode, and a
// host can decode pictures ahead, before a scene that needs them is built. Pictures from anywhere
// else (the writable directory, paths outside the search paths) are never held: they may change,
// and their size is not the pack's.
//
// Memory: at most the pixels (width × height × 4 bytes) of the pack's pictures, and only of those
// no texture holds, since a texture takes its pixels over when it is made.
#include <cstddef>
#include <string>
#include <unordered_map>

#include "engine/graphics/PngDecoder.h"

namespace eng {

class PackPictures {
 public:
  // Whether the full path names a file under one of the search paths (the pack).
  static bool isPackFile(const std::string& fullPath);

  // Holds the picture's pixels; ignored for a file outside the pack.
  void hold(const std::string& fullPath, DecodedImage image);
  bool holds(const std::string& fullPath) const { return held_.count(fullPath) != 0; }
  // Hands the held pixels over and holds them no longer; false when none are held.
  bool take(const std::string& fullPath, DecodedImage& out);
  // The pixel bytes held.
  std::size_t bytes() const { return bytes_; }
  void clear();

 private:
  std::unordered_map<std::string, DecodedImage> held_;
  std::size_t bytes_ = 0;
};

}  // namespace eng
