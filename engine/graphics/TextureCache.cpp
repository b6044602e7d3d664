/*
 * Turns picture names into shared textures: a name is resolved to its full path, looked up in
 * textures_, and on a miss built from pixels held in packPictures_ or from the decoded file.
 * Cached loads hand out raw pointers whose counted reference stays in the map; uncached ones give
 * the reference to the caller. A failed addImage leaves a placeholder in the map, while the
 * optional loads note the path in failuresLogged_, which silences repeats until a load succeeds.
 * Dropping a texture offers a copy of its pixels to packPictures_, and reloading refills the
 * existing objects from their files.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/graphics/PngDecoder.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace eng {

namespace {

std::string resolve(const std::string& file) {
  return FileUtils::shared()->fullPathForFilename(file);
}

bool decodeFile(const std::string& fullPath, DecodedImage& image, std::string& error) {
  std::string bytes;
  if (!FileUtils::readFile(fullPath, bytes)) {
    error = "file not found or unreadable";
    return false;
  }
  return decodePng(bytes, image, error);
}

// The texture takes the decoded pixels over.
Ref<Texture> textureOf(DecodedImage& image, const std::string& fullPath) {
  return Ref<Texture>::adopt(new Texture(image.width, image.height, std::move(image.rgba), fullPath));
}

void logFailure(const std::string& fullPath, const std::string& error, const char* consequence) {
  logMessage(LogPriority::Warn, kEngineLogTag,
             "texture: cannot load '" + fullPath + "': " + error + consequence);
}

}  // namespace

TextureCache* TextureCache::shared() {
  static TextureCache cache;
  return &cache;
}

// Touches none of the cache's state, so each call reads the file again and each failure is logged,
// repeats included.
Ref<Texture> TextureCache::loadUncached(const std::string& fullPath) {
  DecodedImage image;
  std::string error;
  if (!decodeFile(fullPath, image, error)) {
    logFailure(fullPath, error, "");
    return {};
  }
  return textureOf(image, fullPath);
}

bool TextureCache::decodePicture(const std::string& fullPath, DecodedImage& image, std::string& error) {
  // Held pixels come first; the file is read only when take() gives nothing.
  return packPictures_.take(fullPath, image) || decodeFile(fullPath, image, error);
}

void TextureCache::decodeAhead(const std::string& file) {
  const std::string fullPath = resolve(file);
  if (textures_.count(fullPath) != 0 || packPictures_.holds(fullPath) ||
      !PackPictures::isPackFile(fullPath)) {
    return;
  }
  DecodedImage image;
  std::string error;
  // A picture that does not decode is left to the load that needs it, which logs it.
  if (decodeFile(fullPath, image, error)) packPictures_.hold(fullPath, std::move(image));
}

Texture* TextureCache::addImage(const std::string& file) {
  const std::string fullPath = resolve(file);
  // A cached placeholder is a hit too, so a file that failed here is not tried again until its
  // entry is dropped or reloaded.
  if (auto it = textures_.find(fullPath); it != textures_.end()) return it->second.get();
  DecodedImage image;
  std::string error;
  Ref<Texture> texture;
  if (decodePicture(fullPath, image, error)) {
    texture = textureOf(image, fullPath);
  } else {
    logFailure(fullPath, error, "; showing a placeholder");
    texture = Texture::createPlaceholder(fullPath);
  }
  // Taken before the move hands the reference to the map, which then keeps the texture alive for
  // the caller.
  Texture* result = texture.get();
  textures_.emplace(fullPath, std::move(texture));
  return result;
}

Texture* TextureCache::tryAddImage(const std::string& file) {
  const std::string fullPath = resolve(file);
  if (auto it = textures_.find(fullPath); it != textures_.end()) {
    // A placeholder left by addImage counts as absent, without another look at the file.
    return it->second->isPlaceholder() ? nullptr : it->second.get();
  }
  DecodedImage image;
  std::string error;
  if (!decodePicture(fullPath, image, error)) {
    logFirstFailure(fullPath, error);
    return nullptr;
  }
  // Forgets an earlier failure, so that if this file fails again after its texture is dropped,
  // that is logged as news.
  failuresLogged_.erase(fullPath);
  Ref<Texture> texture = textureOf(image, fullPath);
  Texture* result = texture.get();
  textures_.emplace(fullPath, std::move(texture));
  return result;
}

Ref<Texture> TextureCache::loadOutsidePicture(const std::string& fullPath) {
  std::string bytes;
  std::string error;
  DecodedImage image;
  // The byte limit applies before decoding starts, the side limit within it. The path is used as
  // given, without resolve().
  if (!FileUtils::readFile(fullPath, bytes, kMaxOutsidePictureBytes, &error) ||
      !decodePng(bytes, image, error, kMaxOutsidePictureSide)) {
    logFirstFailure(fullPath, error);
    return {};
  }
  failuresLogged_.erase(fullPath);
  return textureOf(image, fullPath);
}

void TextureCache::logFirstFailure(const std::string& fullPath, const std::string& error) {
  // Panels ask again on every reload: a missing picture is news only the first time.
  if (failuresLogged_.insert(fullPath).second) logFailure(fullPath, error, "");
}

Texture* TextureCache::textureForKey(const std::string& file) const {
  auto it = textures_.find(resolve(file));
  return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& file) {
  auto it = textures_.find(resolve(file));
  if (it == textures_.end()) return;
  const Texture& texture = *it->second;
  // A copy, since sprites may still show the dropped texture; the pack's picture is the same
  // when it is loaded again.
  if (!texture.isPlaceholder()) {
    // A held placeholder would later come back through decodePicture as a successfully loaded
    // picture, hence the check above.
    packPictures_.hold(it->first, {texture.getPixelsWide(), texture.getPixelsHigh(), texture.getPixels()});
  }
  textures_.erase(it);
}

void TextureCache::removeAllTextures() {
  textures_.clear();
  packPictures_.clear();
  failuresLogged_.clear();
}

void TextureCache::reloadAllTextures() {
  for (auto& [fullPath, texture] : textures_) {
    DecodedImage image;
    std::string error;
    // Goes straight to the file, past any held pixels, so that a changed picture is picked up.
    if (!decodeFile(fullPath, image, error)) {
      logFailure(fullPath, error,
                 texture->isPlaceholder() ? "; keeping the placeholder" : "; keeping the old pixels");
      continue;
    }
    texture->replacePixels(image.width, image.height, std::move(image.rgba));
    // From here on tryAddImage returns this texture too, where it gave none for the placeholder.
    texture->setPlaceholder(false);
  }
}

}  // namespace eng
