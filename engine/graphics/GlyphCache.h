#pragma once
// What FreeType gives for a face's characters, kept with the face: every label renders its text
// anew, and names and banners bring the same few characters again and again (hinting a glyph
// is most of a label's cost). Glyphs are placed on whole pixels, so a kept bitmap is exactly
// the one FreeType would render again. At most kMostGlyphs characters are kept per face; past
// them (a text of thousands of rare characters) each is loaded afresh, as before.
#include <cstdint>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace eng {

struct GlyphBitmap {
  int left = 0, top = 0;  // pixels from the pen and above the baseline
  unsigned width = 0, rows = 0;
  std::vector<std::uint8_t> coverage;  // rows × width, top to bottom
};

class GlyphCache {
 public:
  static constexpr std::size_t kMostGlyphs = 2048;

  // The cache of a face, made on first use and freed with the face.
  static GlyphCache& of(FT_FaceRec_* face);

  // Points; 0 when FreeType cannot load the character.
  float advance(char32_t c);
  // The rendered glyph; none when FreeType cannot render it in grey levels. Valid until the next
  // call.
  const GlyphBitmap* bitmap(char32_t c);

 private:
  explicit GlyphCache(FT_FaceRec_* face) : face_(face) {}
  static void release(void* face);
  float loadAdvance(char32_t c) const;
  bool render(char32_t c, GlyphBitmap& out) const;

  struct Kept {
    float advance = 0;
    bool advanceKnown = false;
    bool bitmapKnown = false;
    bool hasBitmap = false;
    GlyphBitmap bitmap;
  };
  Kept* kept(char32_t c);

  FT_FaceRec_* face_;
  std::unordered_map<char32_t, Kept> kept_;
  GlyphBitmap scratch_;  // a glyph past kMostGlyphs
};

}  // namespace eng
