#include "hosts/sdl/SoundFiles.h"

#include <filesystem>

#include "engine/platform/FileUtils.h"

namespace tumbleroo::sdl {

std::string resolveSoundFile(const std::string& path) {
  std::filesystem::path file(path);
  if (file.extension() == ".m4a") file.replace_extension(".ogg");
  // A name the search paths did not find came back bare; a full path stays as it is.
  const std::string name = file.is_absolute() && !eng::FileUtils::shared()->fileExists(file.string())
                               ? file.filename().string()
                               : file.string();
  return eng::FileUtils::shared()->fullPathForFilename(name);
}

}  // namespace tumbleroo::sdl
