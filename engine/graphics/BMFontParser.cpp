/*
 * Parses the text form of a bitmap font description, one line at a time: splitLine cuts a line
 * into a tag and attributes, and parseBMFont stores what each known tag describes, ignoring other
 * tags. A bad common or page line ends the parse with an error, while a bad char or kerning line
 * is only counted and skipped. What depends on the whole text, such as whether a glyph's page
 * exists, is checked after the last line, so the lines may come in any order.
 */
#include "engine/graphics/BMFontParser.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace eng {

namespace {

// More pages than this means a damaged file; real fonts use one or two.
constexpr int kMaxPages = 64;
// The highest Unicode code point.
constexpr long kMaxCodePoint = 0x10FFFF;

// Packs the pair into one key, first character in the upper 32 bits, so (A, V) and (V, A) stay
// distinct.
std::uint64_t kerningKey(char32_t first, char32_t second) {
  return (static_cast<std::uint64_t>(first) << 32) | second;
}

// A page picture lies in the font's own folder or below it: a name that starts at the root or
// climbs out with ".." would read a picture from anywhere.
bool staysInTheFontsFolder(std::string_view file) {
  if (file.empty() || file.front() == '/') return false;
  std::size_t start = 0;
  // Compares whole path segments: "a/../b.png" is refused, "a..b.png" passes. Using <= also visits
  // the empty segment after a trailing slash, and start = end + 1 then ends the loop.
  while (start <= file.size()) {
    const std::size_t end = std::min(file.find('/', start), file.size());
    if (file.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// One line: its tag and its key=value pairs (quotes removed).
struct Line {
  // Views into the text being parsed, valid only as long as that text is.
  std::string_view tag;
  std::vector<std::pair<std::string_view, std::string_view>> attributes;

  // The first of repeated keys wins; a key without a value yields an empty view, not nullopt.
  std::optional<std::string_view> text(std::string_view key) const {
    for (const auto& [k, v] : attributes) {
      if (k == key) return v;
    }
    return std::nullopt;
  }
  std::optional<long> number(std::string_view key) const {
    const auto value = text(key);
    if (!value) return std::nullopt;
    long out = 0;
    const char* end = value->data() + value->size();
    const auto [ptr, ec] = std::from_chars(value->data(), end, out);
    // The whole value must be a number: "12px", an empty value and one too large for long all
    // count as absent.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return out;
  }
};

// Clears and refills `out`, so one Line serves the whole parse and its attribute storage is
// reused.
void splitLine(std::string_view line, Line& out) {
  out.tag = {};
  out.attributes.clear();
  std::size_t i = 0;
  auto skipSpaces = [&] {
    while (i < line.size() && isSpace(line[i])) ++i;
  };
  skipSpaces();
  const std::size_t tagStart = i;
  while (i < line.size() && !isSpace(line[i])) ++i;
  out.tag = line.substr(tagStart, i - tagStart);
  while (true) {
    skipSpaces();
    if (i >= line.size()) return;
    const std::size_t keyStart = i;
    while (i < line.size() && !isSpace(line[i]) && line[i] != '=') ++i;
    const std::string_view key = line.substr(keyStart, i - keyStart);
    std::string_view value;
    if (i < line.size() && line[i] == '=') {
      ++i;
      if (i < line.size() && line[i] == '"') {
        // A quoted value may contain spaces; without a closing quote it runs to the end of the
        // line.
        const std::size_t close = line.find('"', i + 1);
        const std::size_t valueEnd = close == std::string_view::npos ? line.size() : close;
        value = line.substr(i + 1, valueEnd - i - 1);
        i = close == std::string_view::npos ? line.size() : close + 1;
      } else {
        const std::size_t valueStart = i;
        while (i < line.size() && !isSpace(line[i])) ++i;
        value = line.substr(valueStart, i - valueStart);
      }
    }
    out.attributes.emplace_back(key, value);
  }
}

// Limits values to 2^24 either way, which fits int with ample room and is still exact as a float.
bool fitsInt(long v) {
  return v >= -(1L << 24) && v <= (1L << 24);
}

std::optional<BMFontGlyph> readGlyph(const Line& line, char32_t& id) {
  const auto cid = line.number("id");
  const auto x = line.number("x"), y = line.number("y");
  const auto w = line.number("width"), h = line.number("height");
  const auto xo = line.number("xoffset"), yo = line.number("yoffset"), xa = line.number("xadvance");
  const auto page = line.number("page");
  // The page is the one optional field and defaults to 0 below.
  if (!cid || !x || !y || !w || !h || !xo || !yo || !xa) return std::nullopt;
  // Offsets and advance may be negative, positions and sizes may not.
  if (*cid < 0 || *cid > kMaxCodePoint || *x < 0 || *y < 0 || *w < 0 || *h < 0) return std::nullopt;
  for (long v : {*x, *y, *w, *h, *xo, *yo, *xa}) {
    if (!fitsInt(v)) return std::nullopt;
  }
  const long pageId = page.value_or(0);
  if (pageId < 0 || pageId >= kMaxPages) return std::nullopt;
  id = static_cast<char32_t>(*cid);
  return BMFontGlyph{static_cast<int>(*x),  static_cast<int>(*y),    static_cast<int>(*w),
                     static_cast<int>(*h),  static_cast<int>(*xo),   static_cast<int>(*yo),
                     static_cast<int>(*xa), static_cast<int>(pageId)};
}

}  // namespace

const BMFontGlyph* BMFontData::glyph(char32_t id) const {
  auto it = glyphs.find(id);
  return it == glyphs.end() ? nullptr : &it->second;
}

int BMFontData::kerning(char32_t first, char32_t second) const {
  // Skips the lookup for fonts without kerning pairs.
  if (kernings.empty()) return 0;
  auto it = kernings.find(kerningKey(first, second));
  return it == kernings.end() ? 0 : it->second;
}

BMFontParseResult parseBMFont(std::string_view text) {
  BMFontParseResult result;
  BMFontData& font = result.font;
  bool haveCommon = false;
  Line line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // The last line needs no newline; start then moves past the end of the text and the loop
    // stops.
    if (end == std::string_view::npos) end = text.size();
    splitLine(text.substr(start, end - start), line);
    start = end + 1;

    if (line.tag == "common") {
      const auto lineHeight = line.number("lineHeight");
      if (!lineHeight || *lineHeight <= 0 || !fitsInt(*lineHeight)) {
        result.error = "the common line has no valid lineHeight";
        return result;
      }
      font.lineHeight = static_cast<int>(*lineHeight);
      const auto base = line.number("base");
      // A missing or oversized base falls back to the line height instead of failing the parse.
      font.base = base && fitsInt(*base) ? static_cast<int>(*base) : font.lineHeight;
      haveCommon = true;
    } else if (line.tag == "page") {
      const auto id = line.number("id");
      const auto file = line.text("file");
      if (!id || *id < 0 || *id >= kMaxPages || !file || file->empty()) {
        result.error = "a page line has no valid id or file";
        return result;
      }
      if (!staysInTheFontsFolder(*file)) {
        result.error = "page file \"" + std::string(*file) + "\" is outside the font's folder";
        return result;
      }
      // Page ids may arrive in any order: id 2 first makes three entries, and 0 and 1 stay empty
      // until their own lines fill them.
      if (font.pages.size() <= static_cast<std::size_t>(*id))
        font.pages.resize(static_cast<std::size_t>(*id) + 1);
      font.pages[static_cast<std::size_t>(*id)] = std::string(*file);
    } else if (line.tag == "char") {
      char32_t id = 0;
      if (auto glyph = readGlyph(line, id)) {
        // A repeated id replaces the earlier glyph, as a repeated pair does for kerning.
        font.glyphs[id] = *glyph;
      } else {
        ++result.skippedLines;
      }
    } else if (line.tag == "kerning") {
      const auto first = line.number("first"), second = line.number("second");
      const auto amount = line.number("amount");
      if (first && second && amount && *first >= 0 && *first <= kMaxCodePoint && *second >= 0 &&
          *second <= kMaxCodePoint && fitsInt(*amount)) {
        font.kernings[kerningKey(static_cast<char32_t>(*first), static_cast<char32_t>(*second))] =
            static_cast<int>(*amount);
      } else {
        ++result.skippedLines;
      }
    }
  }
  if (!haveCommon) {
    result.error = "no common line";
    return result;
  }
  // Page 0 is required even if every glyph names another page.
  if (font.pages.empty() || font.pages[0].empty()) {
    result.error = "no page 0";
    return result;
  }
  // A glyph on a page that was never described cannot be drawn.
  for (auto it = font.glyphs.begin(); it != font.glyphs.end();) {
    const auto page = static_cast<std::size_t>(it->second.page);
    if (page >= font.pages.size() || font.pages[page].empty()) {
      // erase returns the next iterator, so only the other branch advances.
      it = font.glyphs.erase(it);
      ++result.skippedLines;
    } else {
      ++it;
    }
  }
  result.ok = true;
  return result;
}

}  // namespace eng
