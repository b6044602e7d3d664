#pragma once
// Lays out and rasterises lines of text with a FreeType face.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/graphics/TextAlignment.h"

struct FT_FaceRec_;

namespace eng {

struct TextImage {
  Size contentSize;  // points
  // Where a caret after the last character goes: the pen there and its line's top and bottom,
  // points from the content's top-left corner, y down.
  float endX = 0, endLineTop = 0, endLineBottom = 0;
  // White RGBA whose alpha is the glyph coverage, rows top to bottom; covers the top-left of
  // the content, cut at kMaxPictureSide pixels a side.
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  // Glyphs the picture took (from FreeType or kept): one per distinct character for the layout,
  // one per glyph that reaches the picture (a text far longer than the picture costs no more).
  std::size_t glyphLoads = 0;
};

// Without dimensions (0 × 0) the content is as wide as the widest line by glyph advances and one
// line height per line ('\n' breaks lines). A width wraps the lines at spaces (or inside a word
// longer than the width); a height fixes the height. Lines stack from the top and are aligned
// within the width.
void renderText(FT_FaceRec_* face, std::u32string_view text, Size dimensions, TextAlignment alignment,
                TextImage& out);

}  // namespace eng
