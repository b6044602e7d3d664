#pragma once
// Writes small PNG files for the graphics tests with libpng's own encoder, independent of the
// engine's decoder.
#include <cstdint>
#include <string>
#include <vector>

namespace tumbleroo::test {

enum class PngLayout { Rgba, Rgb, Gray, Palette };

// `rgba` holds width × height straight RGBA8 pixels, rows top to bottom; they are stored in the
// given layout (Rgb and Gray drop what they cannot hold; Palette keeps alpha through tRNS).
void writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              PngLayout layout = PngLayout::Rgba);

// A black picture of one bit a pixel, written row by row: a few kilobytes on disk whatever it
// declares.
void writeBlankPng(const std::string& path, int width, int height);

// A picture whose every pixel tells its place: (x * 8, y * 8, 100, 255).
std::vector<std::uint8_t> coordinatePixels(int width, int height);

void writeBytes(const std::string& path, const std::string& bytes);
std::string readBytes(const std::string& path);

}  // namespace tumbleroo::test
