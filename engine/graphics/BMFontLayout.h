#pragma once
// Placing the glyphs of a bitmap font along lines of text.
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/graphics/BMFontParser.h"

namespace eng {

struct PlacedGlyph {
  Rect local;   // label points, origin at the label's bottom-left corner
  Rect source;  // pixels of the page picture, origin top left
  int page = 0;
};

// Lays out the code points ('\n' starts a new line; characters the font lacks are left out).
// Fills `out` (cleared first, its storage reused) and returns the content size in points: the
// widest line by pen advance (or by glyph edge where a glyph reaches further) and one line
// height per line.
Size layoutBMFontText(const BMFontData& font, std::u32string_view text, std::vector<PlacedGlyph>& out);

}  // namespace eng
