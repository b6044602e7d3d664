/*
 * Keeps advances and rendered bitmaps per character in a cache that hangs on the FreeType face
 * itself. The two are filled in separately, each on first request, so measuring text renders
 * nothing. Both loads go through the face's single glyph slot, so results are copied out before
 * the next load.
 */
#include "engine/graphics/GlyphCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>

namespace eng {

GlyphCache& GlyphCache::of(FT_FaceRec_* face) {
  if (!face->generic.data) {
    face->generic.data = new GlyphCache(face);
    // FreeType calls this when the face is destroyed, which ties the cache's life to the face. The
    // face's generic field must stay reserved for this cache.
    face->generic.finalizer = &GlyphCache::release;
  }
  return *static_cast<GlyphCache*>(face->generic.data);
}

void GlyphCache::release(void* face) {
  auto* done = static_cast<FT_Face>(face);
  delete static_cast<GlyphCache*>(done->generic.data);
  done->generic.data = nullptr;
}

GlyphCache::Kept* GlyphCache::kept(char32_t c) {
  if (const auto found = kept_.find(c); found != kept_.end()) return &found->second;
  if (kept_.size() >= kMostGlyphs) return nullptr;
  // Map elements do not move on a rehash, so the pointer outlives later insertions.
  return &kept_[c];
}

float GlyphCache::advance(char32_t c) {
  Kept* glyph = kept(c);
  if (!glyph) return loadAdvance(c);
  if (!glyph->advanceKnown) {
    glyph->advance = loadAdvance(c);
    glyph->advanceKnown = true;
  }
  return glyph->advance;
}

const GlyphBitmap* GlyphCache::bitmap(char32_t c) {
  Kept* glyph = kept(c);
  if (!glyph) return render(c, scratch_) ? &scratch_ : nullptr;
  if (!glyph->bitmapKnown) {
    // A failure is kept too, so a character that cannot be rendered is tried only once.
    glyph->hasBitmap = render(c, glyph->bitmap);
    glyph->bitmapKnown = true;
  }
  return glyph->hasBitmap ? &glyph->bitmap : nullptr;
}

float GlyphCache::loadAdvance(char32_t c) const {
  if (FT_Load_Char(face_, c, FT_LOAD_DEFAULT) != 0) return 0;
  // FreeType gives 26.6 fixed point: 640 is 10 pixels.
  return static_cast<float>(face_->glyph->advance.x) / 64.0f;
}

bool GlyphCache::render(char32_t c, GlyphBitmap& out) const {
  if (FT_Load_Char(face_, c, FT_LOAD_RENDER) != 0) return false;
  const FT_GlyphSlot glyph = face_->glyph;
  const FT_Bitmap& bitmap = glyph->bitmap;
  // A negative pitch means rows stored bottom up, which the copy below does not handle.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.pitch < 0) return false;
  out.left = glyph->bitmap_left;
  out.top = glyph->bitmap_top;
  out.width = bitmap.width;
  out.rows = bitmap.rows;
  out.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.rows);
  for (unsigned row = 0; row < bitmap.rows && bitmap.width > 0; ++row) {
    // Drops the row padding: with width 5 and pitch 8, row 2 is read at byte 16 and written at
    // byte 10.
    std::memcpy(out.coverage.data() + static_cast<std::size_t>(row) * bitmap.width,
                bitmap.buffer + static_cast<std::size_t>(row) * static_cast<unsigned>(bitmap.pitch),
                bitmap.width);
  }
  return true;
}

}  // namespace eng
