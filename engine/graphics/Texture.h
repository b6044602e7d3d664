#pragma once
// A decoded picture: size in pixels (= design points) and RGBA pixels for backends.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace eng {

class Texture : public Object {
 public:
  // Wraps straight (non-premultiplied) RGBA8 pixels, rows top to bottom.
  Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name);

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
  const std::vector<std::uint8_t>& getPixels() const { return pixels_; }
  const std::string& getName() const { return name_; }
  // True when the file was missing or broken and this is the stand-in picture.
  bool isPlaceholder() const { return placeholder_; }
  void setPlaceholder(bool placeholder) { placeholder_ = placeholder; }
  // Bumped when the pixels change (labels re-render, reloads), so backends know to re-upload.
  std::uint32_t getGeneration() const { return generation_; }
  void replacePixels(int width, int height, std::vector<std::uint8_t> rgba);

  // The stand-in for a missing or broken picture: a 32 × 32 magenta and black checker.
  static Ref<Texture> createPlaceholder(std::string name);

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  std::string name_;
  bool placeholder_ = false;
  std::uint32_t generation_ = 1;
};

}  // namespace eng
