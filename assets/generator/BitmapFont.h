#pragma once
// A text-format bitmap font: one page picture of white glyphs and its .fnt description.
#include <string>

#include "Font.h"

namespace assetgen {

struct BitmapFontFiles {
  std::string fntPath;   // where the description goes
  std::string pngPath;   // where the page goes
  std::string pageName;  // the page's file name as the description names it
  std::string faceName;  // the face name in the info line
};

// ASCII 32..126 at `pixelSize`. False, with a reason in `error`, when a file cannot be written.
bool writeBitmapFont(const Font& font, int pixelSize, const BitmapFontFiles& files, std::string& error);

}  // namespace assetgen
