/*
 * Pairs a texture with one region of it, checking for the texture before anything is allocated.
 */
#include "engine/graphics/SpriteFrame.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
  if (!texture) return nullptr;
  auto* frame = new SpriteFrame(texture, rect);
  frame->autorelease();
  return frame;
}

}  // namespace eng
