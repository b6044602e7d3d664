#pragma once
// RGBA8 pictures (rows top to bottom) to and from PNG files.
#include <cstdint>
#include <string>
#include <vector>

namespace tumbleroo::render {

struct Picture {
  int width = 0;  // pixels
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// False, with the reason in `error`, when the file cannot be written.
bool savePng(const Picture& picture, const std::string& path, std::string& error);
// False, with the reason in `error`, when the file is missing or not a PNG.
bool loadPng(const std::string& path, Picture& picture, std::string& error);

}  // namespace tumbleroo::render
