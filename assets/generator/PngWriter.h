#pragma once
// Writes a canvas as an 8-bit RGBA PNG file.
#include <string>

#include "Canvas.h"

namespace assetgen {

// False, with libpng's reason in `error`, when the file cannot be written.
bool writePng(const Canvas& canvas, const std::string& path, std::string& error);

}  // namespace assetgen
