#pragma once
// Textures by file name, loaded once.
//
// Two ways in, for two kinds of caller:
// - addImage is for the game's own assets: a missing or broken file logs one line and yields a
//   visible placeholder texture (cached, so the line is not repeated), never a crash.
// - tryAddImage is for pictures that may legitimately be absent (a friend's photo): it gives
//   none instead of a placeholder and caches nothing on failure, so a file that appears later
//   is picked up; each missing file is logged once, however often a panel asks for it again.
//   Sprite::create uses it, which is why a sprite from a missing file is none.
// - loadOutsidePicture is for pictures from outside the pack (the writable directory, filled by
//   the platform or a server): bounded in size, and never kept here, so each goes with the last
//   sprite that shows it.
// A picture of the pack comes back without a second decode: a dropped texture's pixels are kept
// (PackPictures), and a host may decode the pack's pictures ahead of the scenes that show them.
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Ref.h"
#include "engine/graphics/PackPictures.h"
#include "engine/graphics/Texture.h"

namespace eng {

class TextureCache {
 public:
  static TextureCache* shared();

  // The cached texture for the file (looked up through the file utilities), loading it when
  // needed; a placeholder when the file is missing or not a PNG.
  Texture* addImage(const std::string& file);
  // Like addImage, but none (and nothing cached) when the file is missing or not a PNG; the
  // first failure of each file is logged, later ones are not until it has loaded once.
  Texture* tryAddImage(const std::string& file);
  // The cached texture or none, without loading.
  Texture* textureForKey(const std::string& file) const;
  // Loads without caching; none when the file is missing or not a picture (no placeholder).
  // Logs one line on failure.
  static Ref<Texture> loadUncached(const std::string& fullPath);
  // Loads a picture from outside the pack without caching it: none when the file is missing, not
  // a picture, larger than kMaxOutsidePictureBytes or declares more than kMaxOutsidePictureSide
  // pixels a side. Each file's first failure is logged, later ones not until it has loaded once.
  Ref<Texture> loadOutsidePicture(const std::string& fullPath);
  // Such pictures are drawn at about 48 points (the sample server's are 48 pixels); a side of ten
  // times that is at most 1 MiB of pixels, and its file at most about as much.
  static constexpr int kMaxOutsidePictureSide = 512;
  static constexpr std::size_t kMaxOutsidePictureBytes = 2 * 1024 * 1024;
  // Drops the cached texture; the next load makes a fresh one (for a picture of the pack, from
  // its kept pixels).
  void removeTextureForKey(const std::string& file);
  // Drops every texture and every held picture.
  void removeAllTextures();
  // Decodes a picture of the pack now, so that its first load makes the texture without decoding;
  // nothing for a file outside the pack, one already cached or held, or one that does not decode.
  void decodeAhead(const std::string& file);
  // The pixel bytes of pack pictures decoded but not in a texture.
  std::size_t heldPictureBytes() const { return packPictures_.bytes(); }
  // Decodes every cached texture again from its file (after the surface was recreated). The
  // texture objects stay the same, so sprites keep working; a file that no longer decodes
  // keeps the pixels it had.
  void reloadAllTextures();
  std::size_t count() const { return textures_.size(); }

 private:
  // The held pixels of a pack picture, else the file decoded.
  bool decodePicture(const std::string& fullPath, DecodedImage& image, std::string& error);
  // Logs the failure unless this file's last load failed too.
  void logFirstFailure(const std::string& fullPath, const std::string& error);
  // Keyed by the resolved full path, so two names of one file share a texture.
  std::unordered_map<std::string, Ref<Texture>> textures_;
  // Full paths whose optional load has failed and been logged.
  std::unordered_set<std::string> failuresLogged_;
  PackPictures packPictures_;
};

}  // namespace eng
