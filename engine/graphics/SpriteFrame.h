#pragma once
// A region of a texture that a sprite can show: the pieces of a sheet, the steps of an animation.
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/graphics/Texture.h"

namespace eng {

class SpriteFrame : public Object {
 public:
  // `rect` is in pixels of the picture, origin at its top-left corner, y down. None without a
  // texture. Autoreleased.
  static SpriteFrame* create(Texture* texture, const Rect& rect);

  Texture* getTexture() const { return texture_.get(); }
  const Rect& getRect() const { return rect_; }

 private:
  SpriteFrame(Texture* texture, const Rect& rect) : texture_(texture), rect_(rect) {}

  Ref<Texture> texture_;
  Rect rect_;
};

}  // namespace eng
