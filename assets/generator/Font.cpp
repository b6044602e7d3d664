/*
 * Opens one font file as two separate faces, one read directly through FreeType for glyph bitmaps
 * and line metrics, the other given to cairo for measuring, outlining and drawing text. Measuring
 * and drawing share the same font options, so a measured width matches what is painted. Centring
 * and wrapping are both built on measure().
 */
#include "Font.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace assetgen {

namespace {

// One FreeType instance for the whole run: cairo may hold its faces until the process ends.
FT_Library freetype() {
  // The initialiser runs once; if it throws, the static stays unset and the next call tries again.
  static FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("FreeType does not start");
    return made;
  }();
  return library;
}

FT_Face openFace(const std::string& path) {
  FT_Face face = nullptr;
  if (FT_New_Face(freetype(), path.c_str(), 0, &face) != 0)
    throw std::runtime_error("cannot open font " + path);
  return face;
}

// Only the address matters: cairo uses it to tell this user data from others.
const cairo_user_data_key_t kFaceKey{};

void closeFace(void* face) {
  FT_Done_Face(static_cast<FT_Face>(face));
}

cairo_font_options_t* textOptions() {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  // Rounds metrics to whole pixels. Both measure() and select() need this setting, or centred and
  // wrapped text would drift from its measured size.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  return options;
}

// The face at `pixelSize` and the pen at `pen`, rounded to whole pixels so glyphs stay crisp.
void select(cairo_t* cr, cairo_font_face_t* face, float pixelSize, Vec pen) {
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, pixelSize);
  cairo_font_options_t* options = textOptions();
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  cairo_move_to(cr, std::round(pen.x), std::round(pen.y));
}

}  // namespace

Font::Font(const std::string& path) : rasterFace_(openFace(path)) {
  // A face carries its current size, so cairo gets its own and cannot disturb the size that
  // glyph() and metrics() set on rasterFace_.
  FT_Face cairoFtFace = openFace(path);
  cairoFace_ = cairo_ft_font_face_create_for_ft_face(cairoFtFace, 0);
  // Cairo does not own the FreeType face and may keep using it after ~Font drops its reference.
  // Attached as user data, the face is closed only when cairo releases its font face for good.
  if (cairo_font_face_set_user_data(cairoFace_, &kFaceKey, cairoFtFace, closeFace) != CAIRO_STATUS_SUCCESS) {
    // The attachment failed, so closeFace will not run, and a throwing constructor gets no
    // destructor call. Both FreeType faces are therefore closed by hand.
    cairo_font_face_destroy(cairoFace_);
    FT_Done_Face(cairoFtFace);
    FT_Done_Face(rasterFace_);
    throw std::runtime_error("cairo cannot use font " + path);
  }
}

Font::~Font() {
  cairo_font_face_destroy(cairoFace_);
  FT_Done_Face(rasterFace_);
}

GlyphBitmap Font::glyph(char c, int pixelSize) const {
  // The size stays on the face between calls, so it is set each time; width 0 means the same as
  // the height.
  FT_Set_Pixel_Sizes(rasterFace_, 0, static_cast<FT_UInt>(pixelSize));
  GlyphBitmap out;
  // The cast keeps codes above 127 from turning negative. A failed load returns an empty bitmap
  // with no advance.
  if (FT_Load_Char(rasterFace_, static_cast<unsigned char>(c), FT_LOAD_RENDER) != 0) return out;
  const FT_GlyphSlot slot = rasterFace_->glyph;
  out.width = static_cast<int>(slot->bitmap.width);
  out.height = static_cast<int>(slot->bitmap.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  // FreeType counts in 64ths of a pixel; adding 32 rounds to nearest: 620 is 9.69 pixels, and (620
  // + 32) >> 6 gives 10.
  out.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    // Rows are pitch bytes apart, which can be more than the width, so each is copied separately
    // into the tightly packed coverage.
    const unsigned char* row = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch;
    std::copy(row, row + out.width, out.coverage.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
  }
  return out;
}

LineMetrics Font::metrics(int pixelSize) const {
  FT_Set_Pixel_Sizes(rasterFace_, 0, static_cast<FT_UInt>(pixelSize));
  const FT_Size_Metrics& m = rasterFace_->size->metrics;
  return {static_cast<int>((m.ascender + 32) >> 6), static_cast<int>((m.descender - 32) >> 6),
          static_cast<int>((m.height + 32) >> 6)};
}

TextExtent Font::measure(std::string_view text, float pixelSize) const {
  cairo_matrix_t size, identity;
  cairo_matrix_init_scale(&size, pixelSize, pixelSize);
  // With an identity transform the extents come out in plain pixels, whatever transform a surface
  // may have.
  cairo_matrix_init_identity(&identity);
  cairo_font_options_t* options = textOptions();
  cairo_scaled_font_t* scaled = cairo_scaled_font_create(cairoFace_, &size, &identity, options);
  cairo_font_options_destroy(options);
  cairo_text_extents_t e;
  cairo_scaled_font_text_extents(scaled, std::string(text).c_str(), &e);
  cairo_scaled_font_destroy(scaled);
  // The bearing is negative above the baseline: a bearing of -20 with height 25 gives ink from -20
  // to 5.
  return {static_cast<float>(e.x_advance), static_cast<float>(e.y_bearing),
          static_cast<float>(e.y_bearing + e.height)};
}

Path Font::path(std::string_view text, float pixelSize, Vec pen) const {
  // The text is copied because the path runs later, but the face is a bare pointer: the Font must
  // outlive the path.
  return {[face = cairoFace_, words = std::string(text), pixelSize, pen](cairo_t* cr) {
    cairo_save(cr);
    select(cr, face, pixelSize, pen);
    cairo_text_path(cr, words.c_str());
    // Restores the font settings only; cairo keeps the path out of its saved state, so the outline
    // remains for the caller.
    cairo_restore(cr);
  }};
}

Vec Font::centredPen(std::string_view text, float pixelSize, Vec centre) const {
  const TextExtent e = measure(text, pixelSize);
  // Across, the advance is centred; down, the ink. For advance 40, ink from -20 to 5 and centre
  // (100, 50), the pen is (80, 57.5), which select() rounds to (80, 58).
  return {centre.x - e.advance / 2, centre.y - (e.inkTop + e.inkBottom) / 2};
}

Path Font::centredPath(std::string_view text, float pixelSize, Vec centre) const {
  return path(text, pixelSize, centredPen(text, pixelSize, centre));
}

void Font::draw(Surface& surface, std::string_view text, float pixelSize, Vec pen, const Paint& paint) const {
  cairo_t* cr = surface.context();
  cairo_save(cr);
  cairo_new_path(cr);
  select(cr, cairoFace_, pixelSize, pen);
  cairo_set_source(cr, paint.pattern());
  cairo_show_text(cr, std::string(text).c_str());
  cairo_restore(cr);
}

void Font::drawCentred(Surface& surface, std::string_view text, float pixelSize, Vec centre,
                       const Paint& paint) const {
  draw(surface, text, pixelSize, centredPen(text, pixelSize, centre), paint);
}

std::vector<std::string> Font::wrap(std::string_view text, float pixelSize, float maxWidth) const {
  std::vector<std::string> lines;
  std::istringstream words{std::string(text)};
  std::string word, line;
  while (words >> word) {
    const std::string candidate = line.empty() ? word : line + " " + word;
    // The test is skipped for an empty line, so a word wider than maxWidth gets a line to itself
    // instead of an empty line before it.
    if (!line.empty() && measure(candidate, pixelSize).advance > maxWidth) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace assetgen
