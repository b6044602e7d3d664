/*
 * Walks the text once with a pen, turning font glyphs into placed rectangles and measuring the
 * label. The font's y-down offsets are flipped to y-up here: lines start at the total height and
 * go down.
 */
#include "engine/graphics/BMFontLayout.h"

#include <algorithm>

namespace eng {

Size layoutBMFontText(const BMFontData& font, std::u32string_view text, std::vector<PlacedGlyph>& out) {
  out.clear();
  // The count starts at 1, so empty text still takes one line height.
  const auto lines = 1 + std::count(text.begin(), text.end(), U'\n');
  const float lineHeight = static_cast<float>(font.lineHeight);
  const float totalHeight = static_cast<float>(lines) * lineHeight;
  float width = 0;
  float pen = 0;
  float lineTop = totalHeight;
  char32_t previous = 0;
  for (char32_t c : text) {
    if (c == U'\n') {
      pen = 0;
      lineTop -= lineHeight;
      previous = 0;
      continue;
    }
    const BMFontGlyph* glyph = font.glyph(c);
    // A missing glyph leaves previous alone, so kerning applies between its neighbours.
    if (!glyph) continue;
    if (previous != 0) pen += static_cast<float>(font.kerning(previous, c));
    previous = c;
    // Empty glyphs, such as a space, produce no rectangle but still advance the pen.
    if (glyph->width > 0 && glyph->height > 0) {
      const float w = static_cast<float>(glyph->width);
      const float h = static_cast<float>(glyph->height);
      const float left = pen + static_cast<float>(glyph->xOffset);
      const float top = lineTop - static_cast<float>(glyph->yOffset);
      out.push_back(PlacedGlyph{Rect(left, top - h, w, h),
                                Rect(static_cast<float>(glyph->x), static_cast<float>(glyph->y), w, h),
                                glyph->page});
      width = std::max(width, left + w);
    }
    pen += static_cast<float>(glyph->xAdvance);
    width = std::max(width, pen);
  }
  return Size(width, totalHeight);
}

}  // namespace eng
