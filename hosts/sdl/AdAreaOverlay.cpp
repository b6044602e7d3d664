/*
 * Builds a small node tree once, in the constructor: four dashed sides, a tag and its label.
 * Visiting the tree fills the draw list, which the host can then draw each frame without visiting
 * again.
 */
#include "hosts/sdl/AdAreaOverlay.h"

#include <algorithm>

#include "engine/graphics/LabelTTF.h"
#include "engine/scene/Layer.h"

namespace tumbleroo::sdl {

namespace {

constexpr eng::Color4B kFrameColour{255, 255, 255, 90};
constexpr eng::Color4B kTagColour{0, 0, 0, 90};
constexpr float kLine = 1;   // points
constexpr float kInset = 1;  // the frame keeps off the screen's edges

// Dashes of kLine along a side from `from`, `length` long, in direction (dx, dy).
void addDashes(eng::Node* root, eng::Point from, float length, float dx, float dy) {
  for (float along = 0; along < length; along += AdAreaOverlay::kDash + AdAreaOverlay::kGap) {
    // The last dash is cut to what is left: a length of 23 gives dashes at 0, 10 and 20, the last
    // one 3 long.
    const float dash = std::min(AdAreaOverlay::kDash, length - along);
    const float w = dx != 0 ? dash : kLine, h = dy != 0 ? dash : kLine;
    eng::LayerColor* piece = eng::LayerColor::create(kFrameColour, w, h);
    piece->setPosition(from.x + dx * along, from.y + dy * along);
    root->addChild(piece);
  }
}

}  // namespace

AdAreaOverlay::AdAreaOverlay() : root_(eng::Ref<eng::Node>(eng::Node::create())) {
  const eng::Rect r = kBannerPlace;
  const float left = r.minX() + kInset, bottom = r.minY() + kInset;
  // The line's own thickness comes off too, because pieces extend right and up from their
  // position. For a width of 320 this gives 317, so the right side covers 318 to 319 and keeps the
  // same inset as the left.
  const float width = r.size.width - 2 * kInset - kLine, height = r.size.height - 2 * kInset - kLine;
  addDashes(root_.get(), {left, bottom}, width, 1, 0);
  addDashes(root_.get(), {left, bottom + height}, width, 1, 0);
  addDashes(root_.get(), {left, bottom}, height, 0, 1);
  addDashes(root_.get(), {left + width, bottom}, height, 0, 1);

  eng::LabelTTF* label = eng::LabelTTF::create("AD", "regular", 9);
  const eng::Size text = label->getContentSize();
  eng::LayerColor* tag = eng::LayerColor::create(kTagColour, text.width + 8, text.height + 2);
  // A layer is placed by its lower-left corner, so the tag's height is subtracted to leave its top
  // edge 4 points below the banner's.
  tag->setPosition(r.minX() + 4, r.maxY() - 4 - tag->getContentSize().height);
  // Side by side, so the tag's own translucency does not thin the text.
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(tag->getPositionX() + tag->getContentSize().width / 2,
                     tag->getPositionY() + tag->getContentSize().height / 2);
  label->setOpacity(190);
  root_->addChild(tag);
  root_->addChild(label);

  eng::RenderState state;
  state.list = &list_;
  root_->visit(state);
}

}  // namespace tumbleroo::sdl
