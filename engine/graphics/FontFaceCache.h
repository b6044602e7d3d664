#pragma once
// FreeType faces, one per (font file, size), opened on first use and kept for the process.
#include <string>

struct FT_FaceRec_;

namespace eng {

// The face of `path` set to `pixelSize` (points = pixels). None when the file cannot be
// opened as a font; that is logged once per file, and the file is not tried again.
FT_FaceRec_* fontFace(const std::string& path, float pixelSize);

}  // namespace eng
