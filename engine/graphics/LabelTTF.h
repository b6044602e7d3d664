#pragma once
// A label rendered from a TrueType font into a texture of its own. The text is rendered again
// only when the text, the font or the size changes; colour and opacity are applied when drawn.
// A font that cannot be opened logs one line and gives a label of zero content size.
#include <string>

#include "engine/base/Ref.h"
#include "engine/graphics/TextAlignment.h"
#include "engine/graphics/TextNode.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

class LabelTTF : public Node, public TextNode {
 public:
  // `fontName` is mapped to a file by fontFileForName; `fontSize` in points. Autoreleased.
  static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
  // With `dimensions` (points) the content size is the dimensions: lines wrap at its width and
  // are aligned within it, from the top. A zero width or height keeps the text's own.
  static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                          Size dimensions, TextAlignment alignment);
  LabelTTF();
  bool initWithString(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                      TextAlignment alignment);

  // UTF-8; ill-formed bytes show as U+FFFD.
  void setString(const std::string& text);
  std::string getString() const override { return text_; }
  void setFontName(const std::string& fontName);
  const std::string& getFontName() const { return fontName_; }
  void setFontSize(float fontSize);
  float getFontSize() const { return fontSize_; }
  // The label's own texture; none while the font cannot be used.
  Texture* getTexture() const { return texture_.get(); }
  // Where a caret after the last character goes, points of the content (origin bottom left): a
  // rectangle of no width, as tall as that line. Empty while the font cannot be used.
  Rect getTextEnd() const { return textEnd_; }

  void draw(const RenderState& self) override;

 private:
  void render();

  std::string text_;
  std::string fontName_;
  float fontSize_ = 0;
  Size dimensions_;
  TextAlignment alignment_ = TextAlignment::Left;
  Size textSize_;  // points, as rendered; the quad follows it even if the content size is changed
  Rect textEnd_;
  Ref<Texture> texture_;
};

}  // namespace eng
