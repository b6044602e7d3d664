#include "BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

namespace assetgen {

namespace {

constexpr char kFirst = 32, kLast = 126;
constexpr int kPageWidth = 512, kPageHeight = 256;
constexpr int kPadding = 2;  // keeps bilinear sampling from bleeding between glyphs
// A dark rim round every glyph: the labels tint the page by multiplying, so the fill takes the
// label's colour while the rim stays dark, and a blue or white label still reads on the sky.
constexpr float kRimRadius = 2.0f;                            // pixels
constexpr int kRimPixels = static_cast<int>(kRimRadius) + 1;  // the bitmap's growth on each side
const Rgba kRimColour = hex(0x14141e, 0.85f);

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

// The glyph's coverage grown by the rim radius, with a soft edge: each pixel takes the strongest
// coverage within reach, fading over the last pixel of the radius.
GlyphBitmap withRim(const GlyphBitmap& glyph) {
  if (glyph.width == 0 || glyph.height == 0) return glyph;
  GlyphBitmap rim = glyph;
  rim.width = glyph.width + 2 * kRimPixels;
  rim.height = glyph.height + 2 * kRimPixels;
  rim.left = glyph.left - kRimPixels;
  rim.top = glyph.top + kRimPixels;
  rim.coverage.assign(static_cast<std::size_t>(rim.width) * rim.height, 0);
  for (int y = 0; y < rim.height; ++y) {
    for (int x = 0; x < rim.width; ++x) {
      float strongest = 0;
      for (int dy = -kRimPixels; dy <= kRimPixels; ++dy) {
        for (int dx = -kRimPixels; dx <= kRimPixels; ++dx) {
          const int gx = x - kRimPixels + dx, gy = y - kRimPixels + dy;
          if (gx < 0 || gy < 0 || gx >= glyph.width || gy >= glyph.height) continue;
          const float reach = std::clamp(
              kRimRadius + 1 - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.0f, 1.0f);
          strongest =
              std::max(strongest, reach * glyph.coverage[static_cast<std::size_t>(gy) * glyph.width + gx]);
        }
      }
      rim.coverage[static_cast<std::size_t>(y) * rim.width + x] =
          static_cast<std::uint8_t>(std::lround(strongest));
    }
  }
  return rim;
}

// Paints `colour` through the coverage, pixel for pixel, with its top-left corner at (x, y).
void paintCoverage(Surface& page, const GlyphBitmap& bitmap, int x, int y, Rgba colour) {
  if (bitmap.width == 0 || bitmap.height == 0) return;
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, bitmap.width, bitmap.height);
  unsigned char* data = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  for (int row = 0; row < bitmap.height; ++row) {
    std::copy_n(bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width, bitmap.width,
                data + static_cast<std::ptrdiff_t>(row) * stride);
  }
  cairo_surface_mark_dirty(mask);
  cairo_t* cr = page.context();
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
  cairo_mask_surface(cr, mask, x, y);
  cairo_surface_destroy(mask);
}

// The rim, then the white glyph over it.
void paintGlyph(Surface& page, const Placed& g, const GlyphBitmap& glyph) {
  paintCoverage(page, g.bitmap, g.x, g.y, kRimColour);
  paintCoverage(page, glyph, g.x + kRimPixels, g.y + kRimPixels, hex(0xffffff));
}

}  // namespace

bool writeBitmapFont(const Font& font, int pixelSize, const BitmapFontFiles& files, std::string& error) {
  std::vector<Placed> glyphs;
  std::vector<GlyphBitmap> plain;
  for (char c = kFirst; c <= kLast; ++c) {
    plain.push_back(font.glyph(c, pixelSize));
    glyphs.push_back({c, withRim(plain.back())});
  }
  if (!pack(glyphs)) {
    error = "glyphs do not fit on one page";
    return false;
  }

  Surface page(kPageWidth, kPageHeight);
  for (std::size_t i = 0; i < glyphs.size(); ++i) paintGlyph(page, glyphs[i], plain[i]);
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
