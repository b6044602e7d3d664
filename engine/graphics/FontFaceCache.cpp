/*
 * Opens FreeType faces on demand and shares them by path and size. A request looks among the open
 * faces first, then among failed paths, and only then starts the library and opens the file.
 */
#include "engine/graphics/FontFaceCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "engine/platform/Log.h"

namespace eng {

namespace {

class FaceCache {
 public:
  ~FaceCache() {
    // Faces go first, because closing the library also frees the faces it still owns.
    for (auto& entry : faces_) FT_Done_Face(entry.second);
    if (library_) FT_Done_FreeType(library_);
  }

  FT_Face get(const std::string& path, FT_F26Dot6 size) {
    if (auto it = faces_.find({path, size}); it != faces_.end()) return it->second;
    if (failed_.count(path) != 0 || !ensureLibrary()) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(library_, path.c_str(), 0, &face) != 0) {
      fail(path, "cannot open it as a font");
      return nullptr;
    }
    // At 72 dpi one point is one pixel; the zero width means the same as the height.
    if (FT_Set_Char_Size(face, 0, size, 72, 72) != 0) {
      FT_Done_Face(face);
      fail(path, "cannot set its size");
      return nullptr;
    }
    faces_.emplace(std::make_pair(path, size), face);
    return face;
  }

 private:
  bool ensureLibrary() {
    if (!library_ && FT_Init_FreeType(&library_) != 0) {
      library_ = nullptr;
      logMessage(LogPriority::Error, kEngineLogTag, "font: FreeType did not start; labels stay empty");
      return false;
    }
    return true;
  }
  void fail(const std::string& path, const char* reason) {
    // The failure is stored by path alone, so other sizes not yet open are refused too.
    failed_.insert(path);
    logMessage(LogPriority::Warn, kEngineLogTag,
               "font: '" + path + "': " + reason + "; its labels stay empty");
  }

  FT_Library library_ = nullptr;
  std::map<std::pair<std::string, FT_F26Dot6>, FT_Face> faces_;
  std::set<std::string> failed_;
};

FaceCache& cache() {
  static FaceCache faces;
  return faces;
}

}  // namespace

FT_FaceRec_* fontFace(const std::string& path, float pixelSize) {
  // Sizes become 26.6 fixed point: 12.5 gives 800. Sizes that round to the same 1/64 share a face,
  // which the cache keeps owning.
  return cache().get(path, static_cast<FT_F26Dot6>(std::lround(pixelSize * 64)));
}

}  // namespace eng
