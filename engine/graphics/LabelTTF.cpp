/*
 * Renders a whole string into one texture and draws it as a single quad. The setters store a
 * changed value and run render, which picks the face, makes the pixels and updates the texture,
 * the content size and the caret place together. An unusable size or font clears all of these, and
 * a later setter call can bring the label back. Colour and opacity are left to draw, so changing
 * them needs no new rendering.
 */
#include "engine/graphics/LabelTTF.h"

#include <algorithm>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/FontFaceCache.h"
#include "engine/graphics/FontFiles.h"
#include "engine/graphics/QuadGeometry.h"
#include "engine/graphics/TtfTextRenderer.h"
#include "engine/graphics/Utf8.h"
#include "engine/platform/Log.h"

namespace eng {

namespace {

// Sizes outside this range are typing mistakes, not fonts anyone can read.
constexpr float kMinFontSize = 1;
constexpr float kMaxFontSize = 1024;

}  // namespace

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
  // A zero size sets no bounds: lines do not wrap and the content takes the size of the text.
  return create(text, fontName, fontSize, Size(), TextAlignment::Left);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           Size dimensions, TextAlignment alignment) {
  auto* label = new LabelTTF();
  return finishCreate(label, label->initWithString(text, fontName, fontSize, dimensions, alignment));
}

LabelTTF::LabelTTF() {
  setAnchorPoint(Point(0.5f, 0.5f));
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              Size dimensions, TextAlignment alignment) {
  if (!Node::init()) return false;
  text_ = text;
  fontName_ = fontName;
  fontSize_ = fontSize;
  // Negative bounds become 0, which stands for the text's own size in that direction.
  dimensions_ = Size(std::max(dimensions.width, 0.0f), std::max(dimensions.height, 0.0f));
  alignment_ = alignment;
  // Comes last because render reads all the fields set above.
  render();
  return true;
}

void LabelTTF::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  render();
}

void LabelTTF::setFontName(const std::string& fontName) {
  if (fontName == fontName_) return;
  fontName_ = fontName;
  render();
}

void LabelTTF::setFontSize(float fontSize) {
  if (fontSize == fontSize_) return;
  fontSize_ = fontSize;
  render();
}

void LabelTTF::render() {
  FT_FaceRec_* face = nullptr;
  // Phrased as a negated range so that NaN, which fails every comparison, is rejected as well.
  if (!(fontSize_ >= kMinFontSize && fontSize_ <= kMaxFontSize)) {
    logMessage(LogPriority::Warn, kEngineLogTag,
               "label: font size " + std::to_string(fontSize_) + " is out of range; the label stays empty");
  } else {
    face = fontFace(fontFileForName(fontName_), fontSize_);
  }
  if (!face) {
    // Drops the old picture, so that draw shows nothing instead of text in the former font.
    texture_.reset();
    textSize_ = Size();
    textEnd_ = Rect();
    setContentSize(textSize_);
    return;
  }
  TextImage image;
  renderText(face, decodeUtf8(text_), dimensions_, alignment_, image);
  if (texture_) {
    // Refills the same Texture object, so a pointer from getTexture stays good while the font
    // remains usable.
    texture_->replacePixels(image.width, image.height, std::move(image.rgba));
  } else {
    texture_ = Ref<Texture>::adopt(new Texture(image.width, image.height, std::move(image.rgba), "label"));
  }
  textSize_ = image.contentSize;
  // The renderer counts down from the top and the content counts up from the bottom. In a content
  // 40 high, a last line from 20 to 40 gives y = 40 - 40 = 0 and height 20.
  textEnd_ =
      Rect(image.endX, textSize_.height - image.endLineBottom, 0, image.endLineBottom - image.endLineTop);
  setContentSize(textSize_);
}

void LabelTTF::draw(const RenderState& self) {
  if (!texture_ || !self.list || texture_->getPixelsWide() == 0 || texture_->getPixelsHigh() == 0) return;
  // The texture covers the top-left of the content (it is cut for enormous texts).
  const Size size = texture_->getContentSize();
  // A texture cut to 2000 points of a 3000 point high text starts at y = 1000, which keeps its top
  // edge on the content's top.
  const Rect local(0, textSize_.height - size.height, size.width, size.height);
  writeQuad(*self.list->appendQuads(texture_.get(), BlendMode::Alpha, 1), self.world, local, Rect(0, 0, 1, 1),
            vertexColor(color_, self.opacity));
}

}  // namespace eng
