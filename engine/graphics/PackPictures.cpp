/*
 * Holds decoded pictures by full path and moves them out to whoever takes them, with a running
 * total of their bytes. Only files lying under a search path are accepted, judged by the path text
 * alone without touching the disk.
 */
#include "engine/graphics/PackPictures.h"

#include <filesystem>
#include <utility>

#include "engine/platform/FileUtils.h"

namespace eng {

bool PackPictures::isPackFile(const std::string& fullPath) {
  namespace fs = std::filesystem;
  const fs::path file = fs::path(fullPath).lexically_normal();
  for (const std::string& dir : FileUtils::shared()->getSearchPaths()) {
    if (dir.empty()) continue;
    fs::path base = fs::path(dir).lexically_normal();
    if (!base.has_filename()) base = base.parent_path();  // "assets/" as "assets"
    // Lexically, so that "assets/../data/photo.png" is not taken for a file of the pack.
    const fs::path inside = file.lexically_relative(base);
    // For base "assets", "assets/ui/a.png" gives "ui/a.png" and passes, while "data/a.png" gives
    // "../data/a.png" and fails. The result is empty when only one path is absolute.
    if (!inside.empty() && *inside.begin() != "..") return true;
  }
  return false;
}

void PackPictures::hold(const std::string& fullPath, DecodedImage image) {
  if (!isPackFile(fullPath)) return;
  DecodedImage& slot = held_[fullPath];
  // A picture held again replaces the old one, whose bytes leave the total first; a new slot takes
  // off 0.
  bytes_ -= slot.rgba.size();
  bytes_ += image.rgba.size();
  slot = std::move(image);
}

bool PackPictures::take(const std::string& fullPath, DecodedImage& out) {
  auto it = held_.find(fullPath);
  if (it == held_.end()) return false;
  // Counted before the move, which takes the pixels away.
  bytes_ -= it->second.rgba.size();
  out = std::move(it->second);
  held_.erase(it);
  return true;
}

void PackPictures::clear() {
  held_.clear();
  bytes_ = 0;
}

}  // namespace eng
