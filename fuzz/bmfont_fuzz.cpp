// Feeds arbitrary bytes to the BMFont description parser and lays the same bytes out as text
// with whatever font came out of it.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/graphics/BMFontLayout.h"
#include "engine/graphics/BMFontParser.h"
#include "engine/graphics/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const eng::BMFontParseResult result = eng::parseBMFont(bytes);
  if (result.ok) {
    std::vector<eng::PlacedGlyph> glyphs;
    const eng::Size content =
        eng::layoutBMFontText(result.font, eng::decodeUtf8(bytes.substr(0, 512)), glyphs);
    if (content.height <= 0 || glyphs.size() > 512) __builtin_trap();
  }
  return 0;
}
