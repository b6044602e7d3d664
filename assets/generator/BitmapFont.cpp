/*
 * Renders a run of characters in white, packs them onto one fixed-size page and writes that page
 * as a PNG with a text description beside it. The glyphs are packed first, because both the
 * picture and the description use the positions found there. The page is written before the
 * description, so a failed PNG leaves the description untouched.
 */
#include "BitmapFont.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "PngWriter.h"

namespace assetgen {

namespace {

constexpr char kFirst = 32, kLast = 126;
constexpr int kPageWidth = 512, kPageHeight = 256;
constexpr int kPadding = 2;  // keeps bilinear sampling from bleeding between glyphs

// A rendered glyph and the top-left corner of its place on the page, filled in by pack.
struct Placed {
  char id;
  GlyphBitmap bitmap;
  int x = 0, y = 0;
};

// Shelf packing in code order; false when the page is too small.
bool pack(std::vector<Placed>& glyphs) {
  int x = kPadding, y = kPadding, shelf = 0;
  for (Placed& g : glyphs) {
    // The right-hand padding counts too: a glyph 20 wide still fits at x = 490 (490 + 20 + 2 =
    // 512), but at 491 it starts a new shelf.
    if (x + g.bitmap.width + kPadding > kPageWidth) {
      x = kPadding;
      y += shelf + kPadding;
      shelf = 0;
    }
    g.x = x;
    g.y = y;
    x += g.bitmap.width + kPadding;
    // A shelf is as tall as its tallest glyph, so the next one clears them all.
    shelf = std::max(shelf, g.bitmap.height);
  }
  return y + shelf + kPadding <= kPageHeight;
}

}  // namespace

bool writeBitmapFont(const Font& font, int pixelSize, const BitmapFontFiles& files, std::string& error) {
  std::vector<Placed> glyphs;
  for (char c = kFirst; c <= kLast; ++c) glyphs.push_back({c, font.glyph(c, pixelSize)});
  if (!pack(glyphs)) {
    error = "glyphs do not fit on one page";
    return false;
  }

  Canvas page(kPageWidth, kPageHeight);
  for (const Placed& g : glyphs) {
    for (int gy = 0; gy < g.bitmap.height; ++gy) {
      for (int gx = 0; gx < g.bitmap.width; ++gx) {
        page.blend(g.x + gx, g.y + gy, {1, 1, 1, 1},
                   g.bitmap.coverage[static_cast<std::size_t>(gy) * g.bitmap.width + gx] / 255.0f);
      }
    }
  }
  if (!writePng(page, files.pngPath, error)) return false;

  const LineMetrics m = font.metrics(pixelSize);
  std::ofstream fnt(files.fntPath);
  fnt << "info face=\"" << files.faceName << "\" size=" << pixelSize
      << " bold=1 italic=0 charset=\"\" unicode=0 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing="
      << kPadding << ',' << kPadding << '\n'
      << "common lineHeight=" << m.height << " base=" << m.ascender << " scaleW=" << kPageWidth
      << " scaleH=" << kPageHeight << " pages=1 packed=0\n"
      << "page id=0 file=\"" << files.pageName << "\"\n"
      << "chars count=" << glyphs.size() << '\n';
  for (const Placed& g : glyphs) {
    // yoffset runs from the top of the line down to the glyph: with an ascender of 30 and a top of
    // 22 it is 8.
    fnt << "char id=" << static_cast<int>(g.id) << " x=" << g.x << " y=" << g.y << " width=" << g.bitmap.width
        << " height=" << g.bitmap.height << " xoffset=" << g.bitmap.left
        << " yoffset=" << m.ascender - g.bitmap.top << " xadvance=" << g.bitmap.advance
        << " page=0 chnl=15\n";
  }
  // Closing flushes the buffered text, so the check below also catches a write that fails only at
  // the end.
  fnt.close();
  if (!fnt) {
    error = "cannot write " + files.fntPath;
    return false;
  }
  return true;
}

}  // namespace assetgen
