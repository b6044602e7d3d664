/*
 * Turns raw RGBA8 pixels into PNG files through libpng and moves plain bytes to and from disk, so
 * that tests can make good, odd or broken pictures. A pixel picture is first repacked in memory
 * for its layout, then a file is opened and its header set, and then header, rows and end are
 * written in the order libpng demands. Failures surface as std::runtime_error, which fails the
 * test that asked for the file.
 */
#include "tests/engine/graphics/PngTestFiles.h"

#include <png.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace tumbleroo::test {

namespace {

// Owns libpng's two structs and the open file for one picture. Cleanup sits in the destructor, so
// it also runs when a writer throws; the null defaults cover a throw before anything was created.
struct Encoder {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::FILE* file = nullptr;
  ~Encoder() {
    png_destroy_write_struct(&png, &info);
    if (file) std::fclose(file);
  }
};

// Converts pixel by pixel into 8-bit samples. For Palette the output holds one index a pixel,
// while palette and alphas grow in step, so entry n of both describes the same colour.
std::vector<std::uint8_t> packRows(int width, int height, const std::vector<std::uint8_t>& rgba,
                                   PngLayout layout, std::vector<png_color>& palette,
                                   std::vector<png_byte>& alphas) {
  std::vector<std::uint8_t> out;
  std::map<std::uint32_t, std::uint8_t> indexOf;
  for (int i = 0; i < width * height; ++i) {
    const std::uint8_t* p = &rgba[static_cast<std::size_t>(i) * 4];
    switch (layout) {
      case PngLayout::Rgba:
        out.insert(out.end(), p, p + 4);
        break;
      case PngLayout::Rgb:
        out.insert(out.end(), p, p + 3);
        break;
      case PngLayout::Gray:
        out.push_back(p[0]);
        break;
      case PngLayout::Palette: {
        const std::uint32_t key = static_cast<std::uint32_t>(p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]);
        // The next free index is offered; a colour met before keeps its first one. Pixels A, B, A
        // give 0, 1, 0 and two palette entries.
        auto [it, added] = indexOf.emplace(key, static_cast<std::uint8_t>(palette.size()));
        if (added) {
          // An index is one byte: with 256 entries in use, the next would wrap to 0 and alias the
          // first colour, so this throws before it is used.
          if (palette.size() == 256) throw std::runtime_error("more than 256 colours for a palette PNG");
          palette.push_back(png_color{p[0], p[1], p[2]});
          alphas.push_back(p[3]);
        }
        out.push_back(it->second);
        break;
      }
    }
  }
  return out;
}

// Opens the file and sets the header; the caller sets libpng's error jump on what it returns.
jmp_buf* startPng(Encoder& enc, const std::string& path, int width, int height, int bitDepth, int colorType) {
  enc.file = std::fopen(path.c_str(), "wb");
  if (!enc.file) throw std::runtime_error("cannot create " + path);
  enc.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  enc.info = png_create_info_struct(enc.png);
  png_init_io(enc.png, enc.file);
  png_set_IHDR(enc.png, enc.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), bitDepth,
               colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  return &png_jmpbuf(enc.png);
}

}  // namespace

void writeBlankPng(const std::string& path, int width, int height) {
  Encoder enc;
  if (setjmp(*startPng(enc, path, width, height, 1, PNG_COLOR_TYPE_GRAY))) {
    throw std::runtime_error("libpng failed writing " + path);
  }
  png_write_info(enc.png, enc.info);
  // One bit a pixel, rounded up to whole bytes: a width of 9 needs 2 bytes. The same zeroed row
  // serves for every line, so memory stays at one row.
  const std::vector<png_byte> row(static_cast<std::size_t>(width + 7) / 8, 0);
  for (int y = 0; y < height; ++y) png_write_row(enc.png, row.data());
  png_write_end(enc.png, nullptr);
}

void writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              PngLayout layout) {
  static const std::map<PngLayout, std::pair<int, int>> kTypes = {
      {PngLayout::Rgba, {PNG_COLOR_TYPE_RGBA, 4}},
      {PngLayout::Rgb, {PNG_COLOR_TYPE_RGB, 3}},
      {PngLayout::Gray, {PNG_COLOR_TYPE_GRAY, 1}},
      {PngLayout::Palette, {PNG_COLOR_TYPE_PALETTE, 1}}};
  const auto [colorType, channels] = kTypes.at(layout);
  std::vector<png_color> palette;
  std::vector<png_byte> alphas;
  // Packed before the file is opened, so too many colours throws without leaving a file behind.
  std::vector<std::uint8_t> packed = packRows(width, height, rgba, layout, palette, alphas);

  Encoder enc;
  if (setjmp(*startPng(enc, path, width, height, 8, colorType)))
    throw std::runtime_error("libpng failed writing " + path);
  // Both tables must be set before png_write_info, which writes them ahead of the pixel data.
  if (layout == PngLayout::Palette) {
    png_set_PLTE(enc.png, enc.info, palette.data(), static_cast<int>(palette.size()));
    png_set_tRNS(enc.png, enc.info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
  }
  png_write_info(enc.png, enc.info);
  for (int y = 0; y < height; ++y) {
    // Rows are tightly packed: for Rgb at width 4, row 2 starts at byte 2 * 12 = 24.
    png_write_row(enc.png, &packed[static_cast<std::size_t>(y) * static_cast<std::size_t>(width * channels)]);
  }
  png_write_end(enc.png, nullptr);
}

std::vector<std::uint8_t> coordinatePixels(int width, int height) {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The cast keeps the low 8 bits, so column 32 gives 0 again like column 0; places are unique
      // only within 32 × 32 pixels.
      rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8), 100, 255});
    }
  }
  return rgba;
}

void writeBytes(const std::string& path, const std::string& bytes) {
  // The stream is a temporary, closed at the end of this statement, so the bytes are written out
  // before the caller goes on. Existing contents are replaced.
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened yields an empty string, not an error.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace tumbleroo::test
