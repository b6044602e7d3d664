#include "engine/graphics/FontFiles.h"

#include <string_view>

#include "engine/platform/FileUtils.h"

namespace eng {

namespace {

bool endsWith(const std::string& text, std::string_view suffix) {
  return text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

std::string fontFileForName(const std::string& fontName) {
  if (fontName.empty()) return kDefaultFontFile;
  const std::string file = endsWith(fontName, ".ttf") ? fontName : fontName + ".ttf";
  const FileUtils* files = FileUtils::shared();
  if (file.front() == '/') return files->fileExists(file) ? file : kDefaultFontFile;
  // Searched by hand rather than through fullPathForFilename: a font name the assets do not
  // override is the normal case, not a missing file worth a notice.
  for (const std::string& dir : files->getSearchPaths()) {
    std::string candidate = dir.empty() || dir.back() == '/' ? dir + file : dir + "/" + file;
    if (files->fileExists(candidate)) return candidate;
  }
  return kDefaultFontFile;
}

}  // namespace eng
