/*
 * Loads one face through FreeType and builds text work on top of single rendered glyphs. Measuring
 * and drawing step through the characters with the same rounded advances, so a measured width
 * matches what is drawn; centring and wrapping rely on that. Glyphs are rendered anew on each
 * request, and the face's current size is shared state, so glyph and metrics set it before reading
 * anything.
 */
#include "Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace assetgen {

Font::Font(const std::string& path) {
  if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType does not start");
  if (FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
    // The destructor doesn't run when a constructor throws, so the library is released here.
    FT_Done_FreeType(library_);
    throw std::runtime_error("cannot open font " + path);
  }
}

Font::~Font() {
  // The face belongs to the library and has to go first.
  FT_Done_Face(face_);
  FT_Done_FreeType(library_);
}

GlyphBitmap Font::glyph(char c, int pixelSize) const {
  FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
  GlyphBitmap out;
  // The cast keeps bytes above 127 from turning into negative character codes. A glyph that can't
  // be loaded comes back empty with no advance.
  if (FT_Load_Char(face_, static_cast<unsigned char>(c), FT_LOAD_RENDER) != 0) return out;
  const FT_GlyphSlot slot = face_->glyph;
  out.width = static_cast<int>(slot->bitmap.width);
  out.height = static_cast<int>(slot->bitmap.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  // FreeType counts in 1/64 pixel; adding 32 rounds to the nearest: 672 (10.5 pixels) gives 704 >>
  // 6 = 11.
  out.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    // Rows in FreeType's buffer are pitch bytes apart, which can be more than the width, so they
    // are copied one by one.
    const unsigned char* row = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch;
    std::copy(row, row + out.width, out.coverage.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
  }
  return out;
}

LineMetrics Font::metrics(int pixelSize) const {
  FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
  const FT_Size_Metrics& m = face_->size->metrics;
  return {static_cast<int>((m.ascender + 32) >> 6), static_cast<int>((m.descender - 32) >> 6),
          static_cast<int>((m.height + 32) >> 6)};
}

TextExtent Font::measure(std::string_view text, int pixelSize) const {
  TextExtent e;
  bool anyInk = false;
  for (char c : text) {
    const GlyphBitmap g = glyph(c, pixelSize);
    // A space has no ink but still moves the pen. With y down, a glyph with top 20 and height 25
    // reaches from -20 to 5.
    if (g.height > 0) {
      e.inkTop = anyInk ? std::min(e.inkTop, -g.top) : -g.top;
      e.inkBottom = anyInk ? std::max(e.inkBottom, g.height - g.top) : g.height - g.top;
      anyInk = true;
    }
    e.advance += g.advance;
  }
  return e;
}

void Font::draw(Canvas& canvas, std::string_view text, int pixelSize, Vec pen, const Paint& paint) const {
  int x = static_cast<int>(std::lround(pen.x));
  const int baseline = static_cast<int>(std::lround(pen.y));
  for (char c : text) {
    const GlyphBitmap g = glyph(c, pixelSize);
    for (int gy = 0; gy < g.height; ++gy) {
      for (int gx = 0; gx < g.width; ++gx) {
        const float coverage = g.coverage[static_cast<std::size_t>(gy) * g.width + gx] / 255.0f;
        const int px = x + g.left + gx, py = baseline - g.top + gy;
        // The paint is asked at the canvas position, so a gradient runs across the whole text
        // instead of restarting at each glyph.
        canvas.blend(px, py, paint({px + 0.5f, py + 0.5f}), coverage);
      }
    }
    x += g.advance;
  }
}

void Font::drawCentred(Canvas& canvas, std::string_view text, int pixelSize, Vec centre,
                       const Paint& paint) const {
  const TextExtent e = measure(text, pixelSize);
  // Horizontally the advance is centred, vertically the ink: with ink from -20 to 4 the baseline
  // lands 8 below the centre.
  draw(canvas, text, pixelSize, {centre.x - e.advance / 2.0f, centre.y - (e.inkTop + e.inkBottom) / 2.0f},
       paint);
}

std::vector<std::string> Font::wrap(std::string_view text, int pixelSize, int maxWidth) const {
  std::vector<std::string> lines;
  std::istringstream words{std::string(text)};
  std::string word, line;
  while (words >> word) {
    const std::string candidate = line.empty() ? word : line + " " + word;
    // A word too wide by itself still gets its own line, since an empty line is never broken. Runs
    // of white space, line breaks included, count as one space.
    if (!line.empty() && measure(candidate, pixelSize).advance > maxWidth) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace assetgen
