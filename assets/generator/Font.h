#pragma once
// A TrueType face through FreeType: cairo sets text with it, and its own glyph bitmaps feed the
// bitmap font.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Surface.h"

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

// The ink of a line of text relative to its pen start on the baseline (y down), in pixels.
struct TextExtent {
  float advance = 0;
  float inkTop = 0, inkBottom = 0;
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
  TextExtent measure(std::string_view text, float pixelSize) const;
  // The outline of the text with its pen at `pen` on the baseline (rounded to whole pixels).
  Path path(std::string_view text, float pixelSize, Vec pen) const;
  // The same with the ink centred on `centre`.
  Path centredPath(std::string_view text, float pixelSize, Vec centre) const;
  void draw(Surface& surface, std::string_view text, float pixelSize, Vec pen, const Paint& paint) const;
  void drawCentred(Surface& surface, std::string_view text, float pixelSize, Vec centre,
                   const Paint& paint) const;
  // Words regrouped into lines no wider than `maxWidth`.
  std::vector<std::string> wrap(std::string_view text, float pixelSize, float maxWidth) const;

 private:
  // Where the pen starts so that the ink is centred on `centre`.
  Vec centredPen(std::string_view text, float pixelSize, Vec centre) const;

  FT_Face rasterFace_ = nullptr;  // the bitmap font's glyphs; cairo keeps a face of its own
  cairo_font_face_t* cairoFace_ = nullptr;
};

}  // namespace assetgen
