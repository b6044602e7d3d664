#pragma once
// A label drawn from a bitmap font (".fnt" description plus page pictures), one quad per glyph.
// A missing or damaged description logs one line and gives an empty label, never a crash.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/graphics/BMFontLayout.h"
#include "engine/graphics/TextNode.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

class LabelBMFont : public Node, public TextNode {
 public:
  // `fntFile` is looked up through the file utilities; its pages are looked up beside it.
  // Autoreleased; none only if the node itself cannot be made.
  static LabelBMFont* create(const std::string& text, const std::string& fntFile);
  LabelBMFont();
  bool initWithString(const std::string& text, const std::string& fntFile);

  // UTF-8; lays the glyphs out again and updates the content size (points).
  void setString(const std::string& text);
  std::string getString() const override { return text_; }
  const std::string& getFntFile() const { return fntFile_; }
  // Where each glyph sits, in label points, for tests and hit checks.
  const std::vector<PlacedGlyph>& getGlyphs() const { return glyphs_; }

  void draw(const RenderState& self) override;

  // Forgets the parsed descriptions, so the next label reads its file again.
  static void purgeCachedData();

 private:
  void relayout();

  std::string text_;
  std::string fntFile_;
  std::shared_ptr<const BMFontData> font_;  // none when the description is unusable
  std::vector<Ref<Texture>> pages_;
  std::vector<PlacedGlyph> glyphs_;
};

}  // namespace eng
