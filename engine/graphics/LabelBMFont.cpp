/*
 * Turns a string and a bitmap font into placed glyphs, then draws one quad for each. Parsed fonts
 * are shared between labels through a cache keyed by full path, while each label has its own list
 * of page textures. Layout runs only when the label is initialised or its text changes; draw just
 * walks the stored glyphs with the current colour and opacity.
 */
#include "engine/graphics/LabelBMFont.h"

#include <unordered_map>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/QuadGeometry.h"
#include "engine/graphics/TextureCache.h"
#include "engine/graphics/Utf8.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace eng {

namespace {

// Parsed descriptions by full path; a failed one is kept as none so it is reported only once.
std::unordered_map<std::string, std::shared_ptr<const BMFontData>>& fontCache() {
  static std::unordered_map<std::string, std::shared_ptr<const BMFontData>> cache;
  return cache;
}

std::shared_ptr<const BMFontData> loadFont(const std::string& fullPath) {
  auto& cache = fontCache();
  // The entry found may be none, which the caller takes as an unusable font without a second
  // warning.
  if (auto it = cache.find(fullPath); it != cache.end()) return it->second;
  std::shared_ptr<const BMFontData> font;
  std::string text;
  if (!FileUtils::readFile(fullPath, text)) {
    logMessage(LogPriority::Warn, kEngineLogTag,
               "bitmap font: cannot read '" + fullPath + "'; the label stays empty");
  } else if (BMFontParseResult parsed = parseBMFont(text); !parsed.ok) {
    logMessage(LogPriority::Warn, kEngineLogTag,
               "bitmap font: '" + fullPath + "' is damaged (" + parsed.error + "); the label stays empty");
  } else {
    if (parsed.skippedLines > 0) {
      logMessage(LogPriority::Warn, kEngineLogTag,
                 "bitmap font: '" + fullPath + "': left out " + std::to_string(parsed.skippedLines) +
                     " damaged lines");
    }
    font = std::make_shared<const BMFontData>(std::move(parsed.font));
  }
  // Failures are stored as well, so a file repaired on disk is not read again until
  // purgeCachedData.
  cache.emplace(fullPath, font);
  return font;
}

std::string directoryOf(const std::string& path) {
  // Keeps the slash, so a page name can be appended directly: "fonts/a.fnt" gives "fonts/", and a
  // bare "a.fnt" gives an empty string.
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile) {
  auto* label = new LabelBMFont();
  return finishCreate(label, label->initWithString(text, fntFile));
}

LabelBMFont::LabelBMFont() {
  setAnchorPoint(Point(0.5f, 0.5f));
}

bool LabelBMFont::initWithString(const std::string& text, const std::string& fntFile) {
  if (!Node::init()) return false;
  fntFile_ = fntFile;
  const std::string fullPath = FileUtils::shared()->fullPathForFilename(fntFile);
  font_ = loadFont(fullPath);
  // Textures of an earlier initialisation must go first, or the new pages would be added behind
  // them and glyph page numbers would pick the wrong ones.
  pages_.clear();
  if (font_) {
    const std::string directory = directoryOf(fullPath);
    for (const std::string& page : font_->pages) {
      // A page without a name still takes a slot, so that the position in pages_ stays equal to
      // the page id.
      pages_.emplace_back(page.empty() ? nullptr : TextureCache::shared()->addImage(directory + page));
    }
  }
  // Set directly rather than through setString, which would skip the layout when the text equals
  // the old one even though the font may have changed.
  text_ = text;
  relayout();
  return true;
}

void LabelBMFont::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  relayout();
}

void LabelBMFont::relayout() {
  if (!font_) {
    // Old glyphs refer to pages that were cleared, so they must not reach draw.
    glyphs_.clear();
    setContentSize(Size());
    return;
  }
  setContentSize(layoutBMFontText(*font_, decodeUtf8(text_), glyphs_));
}

void LabelBMFont::draw(const RenderState& self) {
  if (!self.list) return;
  const Color4B color = vertexColor(color_, self.opacity);
  for (const PlacedGlyph& glyph : glyphs_) {
    // Neighbouring glyphs on the same page share one draw command; a change of page starts
    // another.
    const Texture* page = pages_[static_cast<std::size_t>(glyph.page)].get();
    writeQuad(*self.list->appendQuads(page, BlendMode::Alpha, 1), self.world, glyph.local,
              textureCoordinates(*page, glyph.source), color);
  }
}

void LabelBMFont::purgeCachedData() {
  // Labels already made hold their own shared reference, so their fonts stay valid.
  fontCache().clear();
}

}  // namespace eng
