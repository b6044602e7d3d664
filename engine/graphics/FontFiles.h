#pragma once
// Which TrueType file a font name stands for.
#include <string>

namespace eng {

// The system font every name falls back to.
inline constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// "<name>.ttf" (or the name itself when it already ends in ".ttf") from the first asset search
// path that holds it, or that absolute path when it exists; otherwise the default font. So the
// game's "regular" and "Arial" both mean the default font unless the assets bring their own.
std::string fontFileForName(const std::string& fontName);

}  // namespace eng
