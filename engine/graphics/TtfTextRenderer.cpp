/*
 * Turns a text into a white picture with glyph coverage as alpha, in two passes over the
 * characters. The first looks up each character's advance and breaks the text into spans; the
 * size, alignment and caret position follow from the span widths. The second walks the spans with
 * a pen, fetches glyph bitmaps from the face's GlyphCache and blits them, clipped to the picture.
 * Both passes use the same advances array, so glyphs land where the measured widths say, and both
 * add to out.glyphLoads.
 */
#include "engine/graphics/TtfTextRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/graphics/GlyphCache.h"
#include "engine/graphics/PngDecoder.h"

namespace eng {

namespace {

// The '\n' or space that ended a line belongs to no span, so the next begin may be end + 1. An
// empty line has begin == end.
struct LineSpan {
  std::size_t begin = 0, end = 0;  // code point range, end exclusive
  float width = 0;                 // points
};

// The advances of the characters of one text, each character's looked up once: names and lines
// repeat a few characters many times.
class Advances {
 public:
  Advances(GlyphCache& glyphs, std::size_t& loads) : glyphs_(glyphs), loads_(loads) {}
  float of(char32_t c) {
    // A line break has no glyph to measure, so it is neither looked up nor counted as a load.
    if (c == U'\n') return 0;
    if (c < kSmall) {
      // The optional tells "not looked up yet" from a real advance of 0.
      if (!small_[c]) small_[c] = load(c);
      return *small_[c];
    }
    const auto known = large_.find(c);
    if (known != large_.end()) return known->second;
    return large_.emplace(c, load(c)).first->second;
  }

 private:
  static constexpr char32_t kSmall = 256;
  float load(char32_t c) {
    ++loads_;
    return glyphs_.advance(c);
  }
  GlyphCache& glyphs_;
  std::size_t& loads_;
  std::optional<float> small_[kSmall];
  std::unordered_map<char32_t, float> large_;
};

float sum(const std::vector<float>& advances, std::size_t begin, std::size_t end) {
  float total = 0;
  for (std::size_t i = begin; i < end; ++i) total += advances[i];
  return total;
}

// Ends lines at '\n' and, with a wrap width, before the character that would overflow it: at the
// last space of the line when there is one (the space is dropped), else inside the word.
std::vector<LineSpan> breakLines(std::u32string_view text, const std::vector<float>& advances,
                                 float wrapWidth) {
  constexpr std::size_t kNone = std::u32string_view::npos;
  std::vector<LineSpan> lines;
  std::size_t start = 0;
  std::size_t lastSpace = kNone;
  float width = 0;  // of [start, i)
  // Sums the width afresh because a line may end at an earlier space, before i. The running width
  // is left to the caller to reset.
  auto endLine = [&](std::size_t end, std::size_t next) {
    lines.push_back(LineSpan{start, end, sum(advances, start, end)});
    start = next;
    lastSpace = kNone;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'\n') {
      endLine(i, i + 1);
      width = 0;
      continue;
    }
    // i > start gives every wrapped line at least one character; without it a character wider than
    // the wrap width would first produce an empty line.
    if (wrapWidth > 0 && i > start && width + advances[i] > wrapWidth) {
      // An overflowing space is itself the break, so the whole word before it stays on this line.
      if (c == U' ') {
        endLine(i, i + 1);
        width = 0;
        continue;
      }
      // With advances of 10 and a wrap width of 50, "ab cdef" overflows at 'e' (50 + 10): "ab"
      // ends at the space with width 20, "cd" moves down, and width restarts at 20.
      if (lastSpace != kNone) {
        endLine(lastSpace, lastSpace + 1);
      } else {
        endLine(i, i);
      }
      width = sum(advances, start, i);
    }
    if (c == U' ') lastSpace = i;
    width += advances[i];
  }
  // Runs even for an empty text or after a final '\n', so there is always a last line; renderText
  // relies on that for lines.back().
  endLine(text.size(), text.size());
  return lines;
}

void blitGlyph(const GlyphBitmap& glyph, int left, int top, TextImage& out) {
  for (unsigned row = 0; row < glyph.rows; ++row) {
    const int y = top + static_cast<int>(row);
    if (y < 0 || y >= out.height) continue;
    const std::uint8_t* src = glyph.coverage.data() + static_cast<std::size_t>(row) * glyph.width;
    for (unsigned col = 0; col < glyph.width; ++col) {
      const int x = left + static_cast<int>(col);
      if (x < 0 || x >= out.width) continue;
      // Byte 3 of the pixel: in a picture 100 wide, x = 5 and y = 2 give (200 + 5) * 4 + 3 = 823.
      std::uint8_t& alpha = out.rgba[(static_cast<std::size_t>(y) * static_cast<unsigned>(out.width) +
                                      static_cast<unsigned>(x)) *
                                         4 +
                                     3];
      // The maximum keeps the ink of a neighbouring glyph whose box overlaps this one.
      alpha = std::max(alpha, src[col]);
    }
  }
}

}  // namespace

// The face must already have its size set, since the line metrics are read from it. Every field of
// out is overwritten, so one TextImage can be reused.
void renderText(FT_FaceRec_* face, std::u32string_view text, Size dimensions, TextAlignment alignment,
                TextImage& out) {
  out.glyphLoads = 0;
  GlyphCache& glyphs = GlyphCache::of(face);
  Advances advance(glyphs, out.glyphLoads);
  std::vector<float> advances(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) advances[i] = advance.of(text[i]);
  const std::vector<LineSpan> lines = breakLines(text, advances, dimensions.width);

  const FT_Size_Metrics& metrics = face->size->metrics;
  // FreeType gives these metrics in 1/64 pixel: 1230 is 19.2 and becomes 20. Whole line heights
  // and ascenders keep each baseline on a whole pixel row.
  const float lineHeight = std::ceil(static_cast<float>(metrics.height) / 64.0f);
  const float ascender = std::round(static_cast<float>(metrics.ascender) / 64.0f);
  float widest = 0;
  for (const LineSpan& line : lines) widest = std::max(widest, line.width);
  out.contentSize.width = dimensions.width > 0 ? dimensions.width : std::ceil(widest);
  out.contentSize.height =
      dimensions.height > 0 ? dimensions.height : lineHeight * static_cast<float>(lines.size());

  auto alignedStart = [&](const LineSpan& line) {
    if (alignment == TextAlignment::Center) return std::floor((out.contentSize.width - line.width) / 2);
    if (alignment == TextAlignment::Right) return out.contentSize.width - line.width;
    return 0.0f;
  };
  // The caret follows the full layout, so it can lie outside a picture that was cut.
  out.endX = alignedStart(lines.back()) + lines.back().width;
  out.endLineTop = static_cast<float>(lines.size() - 1) * lineHeight;
  out.endLineBottom = out.endLineTop + lineHeight;

  // The cap applies to the pixels alone; contentSize keeps the full layout size.
  out.width = std::min(static_cast<int>(std::ceil(out.contentSize.width)), kMaxPictureSide);
  out.height = std::min(static_cast<int>(std::ceil(out.contentSize.height)), kMaxPictureSide);
  out.rgba.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4, 255);
  for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 0;

  for (std::size_t n = 0; n < lines.size(); ++n) {
    const LineSpan& line = lines[n];
    const float baseline = static_cast<float>(n) * lineHeight + ascender;
    // Lines stack downwards, so once one starts below the picture the rest do too.
    if (baseline - ascender >= static_cast<float>(out.height)) break;
    float pen = alignedStart(line);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      // Only glyphs that can reach the picture are rendered: ink strays from the pen by less
      // than a line's height.
      if (pen > static_cast<float>(out.width) + lineHeight) break;
      if (pen + advances[i] + lineHeight >= 0) {
        ++out.glyphLoads;
        if (const GlyphBitmap* glyph = glyphs.bitmap(text[i])) {
          // The pen keeps its fraction and is rounded per glyph, so errors don't add up: advances
          // of 7.4 put glyphs at 0, 7 and 15 (from 14.8). A positive top lifts the bitmap above
          // the baseline.
          blitGlyph(*glyph, static_cast<int>(std::lround(pen)) + glyph->left,
                    static_cast<int>(baseline) - glyph->top, out);
        }
      }
      pen += advances[i];
    }
  }
}

}  // namespace eng
