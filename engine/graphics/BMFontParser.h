#pragma once
// The text form of the BMFont ".fnt" description: lines of a tag followed by key=value pairs.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

struct BMFontGlyph {
  // Region of the page picture in pixels, origin top left, y down.
  int x = 0, y = 0, width = 0, height = 0;
  // From the pen position to the glyph's top-left corner (y down), and on to the next pen, in points.
  int xOffset = 0, yOffset = 0, xAdvance = 0;
  int page = 0;
};

struct BMFontData {
  int lineHeight = 0;              // points from one line to the next
  int base = 0;                    // points from the top of a line to its baseline
  std::vector<std::string> pages;  // page picture names by page id, in or below the .fnt's folder
  std::unordered_map<char32_t, BMFontGlyph> glyphs;
  std::unordered_map<std::uint64_t, int> kernings;  // (first << 32 | second) -> points

  const BMFontGlyph* glyph(char32_t id) const;
  int kerning(char32_t first, char32_t second) const;
};

struct BMFontParseResult {
  bool ok = false;
  BMFontData font;
  std::string error;     // why the description is unusable, when not ok
  int skippedLines = 0;  // damaged char or kerning lines left out of a usable font
};

// Never throws and never trusts a length: any input gives either a usable font or an error.
BMFontParseResult parseBMFont(std::string_view text);

}  // namespace eng
