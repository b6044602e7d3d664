#pragma once
// Sound names the library asks for, to files of the asset pack.
#include <string>

namespace tumbleroo::sdl {

// The pack holds OGG where the phone app had M4A: a path ending in ".m4a" becomes the ".ogg" of
// the same base name, looked up on the asset search paths. Other paths are looked up as they are.
std::string resolveSoundFile(const std::string& path);

}  // namespace tumbleroo::sdl
