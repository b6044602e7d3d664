#pragma once
// A TrueType face rendered with FreeType: glyph bitmaps, measuring and drawing of ASCII text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Canvas.h"

using FT_Library = struct FT_LibraryRec_*;
using FT_Face = struct FT_FaceRec_*;

namespace assetgen {

struct GlyphBitmap {
  int width = 0, height = 0;           // pixels
  int left = 0;                        // pen to the bitmap's left edge
  int top = 0;                         // baseline up to the bitmap's top edge
  int advance = 0;                     // pen movement
  std::vector<std::uint8_t> coverage;  // rows top to bottom
};

struct LineMetrics {
  int ascender = 0, descender = 0, height = 0;  // pixels; descender is negative
};

// The ink of a line of text relative to its pen start on the baseline (y down).
struct TextExtent {
  int advance = 0;
  int inkTop = 0, inkBottom = 0;
};

class Font {
 public:
  // Throws std::runtime_error when the file is not a usable font.
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  GlyphBitmap glyph(char c, int pixelSize) const;
  LineMetrics metrics(int pixelSize) const;
  TextExtent measure(std::string_view text, int pixelSize) const;
  // Pen starts at `pen` on the baseline.
  void draw(Canvas& canvas, std::string_view text, int pixelSize, Vec pen, const Paint& paint) const;
  // The ink of the text centred on `centre`.
  void drawCentred(Canvas& canvas, std::string_view text, int pixelSize, Vec centre,
                   const Paint& paint) const;
  // Words regrouped into lines no wider than `maxWidth`.
  std::vector<std::string> wrap(std::string_view text, int pixelSize, int maxWidth) const;

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

}  // namespace assetgen
