#include "BitmapFont.h"

#include <algorithm>
#include <fstream>
#include <vector>


namespace assetgen {

namespace {

constexpr char kFirst = 32, kLast = 126;
constexpr int kPageWidth = 512, kPageHeight = 256;
constexpr int kPadding = 2;  // keeps bilinear sampling from bleeding between glyphs

struct Placed {
  char id;
  GlyphBitmap bitmap;
  int x = 0, y = 0;
};

// Shelf packing in code order; false when the page is too small.
bool pack(std::vector<Placed>& glyphs) {
  int x = kPadding, y = kPadding, shelf = 0;
  for (Placed& g : glyphs) {
    if (x + g.bitmap.width + kPadding > kPageWidth) {
      x = kPadding;
      y += shelf + kPadding;
      shelf = 0;
    }
    g.x = x;
    g.y = y;
    x += g.bitmap.width + kPadding;
    shelf = std::max(shelf, g.bitmap.height);
  }
  return y + shelf + kPadding <= kPageHeight;
}

// White through the glyph's own coverage, pixel for pixel.
void paintWhite(Surface& page, const Placed& g) {
  if (g.bitmap.width == 0 || g.bitmap.height == 0) return;
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, g.bitmap.width, g.bitmap.height);
  unsigned char* data = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  for (int y = 0; y < g.bitmap.height; ++y) {
    std::copy_n(g.bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(y) * g.bitmap.width, g.bitmap.width,
                data + static_cast<std::ptrdiff_t>(y) * stride);
  }
  cairo_surface_mark_dirty(mask);
  cairo_t* cr = page.context();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_mask_surface(cr, mask, g.x, g.y);
  cairo_surface_destroy(mask);
}

}  // namespace

bool writeBitmapFont(const Font& font, int pixelSize, const BitmapFontFiles& files, std::string& error) {
  std::vector<Placed> glyphs;
  for (char c = kFirst; c <= kLast; ++c) glyphs.push_back({c, font.glyph(c, pixelSize)});
  if (!pack(glyphs)) {
    error = "glyphs do not fit on one page";
    return false;
  }

  Surface page(kPageWidth, kPageHeight);
  for (const Placed& g : glyphs) paintWhite(page, g);
  if (!page.writePng(files.pngPath, error)) return false;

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
    fnt << "char id=" << static_cast<int>(g.id) << " x=" << g.x << " y=" << g.y << " width=" << g.bitmap.width
        << " height=" << g.bitmap.height << " xoffset=" << g.bitmap.left
        << " yoffset=" << m.ascender - g.bitmap.top << " xadvance=" << g.bitmap.advance
        << " page=0 chnl=15\n";
  }
  fnt.close();
  if (!fnt) {
    error = "cannot write " + files.fntPath;
    return false;
  }
  return true;
}

}  // namespace assetgen
