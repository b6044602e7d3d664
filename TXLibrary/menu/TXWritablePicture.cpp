/*
 * Turns a bare file name into a sprite: the name is checked before it is joined to the writable
 * path, so a refused one never reaches the texture loader.
 */
#include "TXLibrary/menu/TXWritablePicture.h"

#include "TXLibrary/menu/TXPrintable.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

bool isPlainFileName(const std::string& name) {
  // The explicit length 3 keeps the NUL in the searched set; built from the literal alone, the
  // string would end before it.
  return !name.empty() && name.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
         name.find("..") == std::string::npos;
}

eng::Sprite* spriteFromWritableFile(const std::string& name) {
  if (name.empty()) return nullptr;
  if (!isPlainFileName(name)) {
    eng::logMessage(
        eng::LogPriority::Warn, "TXWritablePicture",
        "not loading a picture whose name leaves the writable directory: \"" + printableText(name) + "\"");
    return nullptr;
  }
  const eng::Ref<eng::Texture> picture =
      eng::TextureCache::shared()->loadOutsidePicture(eng::FileUtils::shared()->getWritablePath() + name);
  return picture ? eng::Sprite::createWithTexture(picture.get()) : nullptr;
}
