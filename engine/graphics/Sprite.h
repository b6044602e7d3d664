#pragma once
// A node showing a rectangle of a texture, placed by its anchor point (default: its centre).
//
// Creating a sprite from an asset always gives a sprite: a missing or broken picture logs one
// line and shows the placeholder texture, so a lost asset never stops a screen. Pictures that
// may legitimately be absent (a friend's photo) use createIfLoadable, which gives none then.
#include <string>

#include "engine/base/Ref.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

class Sprite : public Node {
 public:
  // The whole picture (the placeholder when the file is missing or broken). Autoreleased.
  static Sprite* create(const std::string& file);
  // `rect` in pixels of the picture, origin top left, y down.
  static Sprite* create(const std::string& file, const Rect& rect);
  // The whole picture, or none when the file is missing or broken.
  static Sprite* createIfLoadable(const std::string& file);
  // None without a texture.
  static Sprite* createWithTexture(Texture* texture);
  static Sprite* createWithTexture(Texture* texture, const Rect& rect);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);

  Sprite();
  bool initWithFile(const std::string& file);
  bool initWithFile(const std::string& file, const Rect& rect);
  bool initWithTexture(Texture* texture, const Rect& rect);
  bool initWithSpriteFrame(SpriteFrame* frame);

  Texture* getTexture() const { return texture_.get(); }
  // Shows another region of the texture (pixels, origin top left); the content size follows.
  void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return rect_; }
  // Shows the frame's region, switching to its texture. Ignored without a frame.
  void setDisplayFrame(SpriteFrame* frame);
  // A new frame (autoreleased) of what the sprite shows now.
  SpriteFrame* displayFrame() const;

  void draw(const RenderState& self) override;

 private:
  Ref<Texture> texture_;
  Rect rect_;
  // rect_ in texture coordinates, for the texture's pixels of this generation (0: none yet).
  Rect uv_;
  std::uint32_t uvGeneration_ = 0;
};

}  // namespace eng
