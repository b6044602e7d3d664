#include "engine/graphics/Sprite.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/QuadGeometry.h"
#include "engine/graphics/TextureCache.h"

namespace eng {

namespace {

Rect wholeTexture(const Texture& texture) {
  return Rect(Point(), texture.getContentSize());
}

}  // namespace

Sprite* Sprite::create(const std::string& file) {
  // Assets always give a sprite: a missing or broken picture shows the placeholder texture.
  Texture* texture = TextureCache::shared()->addImage(file);
  return createWithTexture(texture);
}

// Goes through tryAddImage(), so a null texture makes creation fail here, where create() would
// show the placeholder.
Sprite* Sprite::createIfLoadable(const std::string& file) {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->initWithFile(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
  return createWithTexture(TextureCache::shared()->addImage(file), rect);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
  auto* sprite = new Sprite();
  // The null test must come first, since wholeTexture() dereferences the texture; the overload
  // with a rectangle leaves that test to initWithTexture().
  return finishCreate(sprite, texture && sprite->initWithTexture(texture, wholeTexture(*texture)));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->initWithTexture(texture, rect));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  auto* sprite = new Sprite();
  return finishCreate(sprite, sprite->initWithSpriteFrame(frame));
}

Sprite::Sprite() {
  setAnchorPoint(Point(0.5f, 0.5f));
}

bool Sprite::initWithFile(const std::string& file) {
  Texture* texture = TextureCache::shared()->tryAddImage(file);
  return texture && initWithTexture(texture, wholeTexture(*texture));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
  return initWithTexture(TextureCache::shared()->tryAddImage(file), rect);
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
  // Node::init, not the virtual one: a subclass's init may well call initWithFile itself.
  if (!texture || !Node::init()) return false;
  texture_ = texture;
  setTextureRect(rect);
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  return frame && initWithTexture(frame->getTexture(), frame->getRect());
}

void Sprite::setTextureRect(const Rect& rect) {
  rect_ = rect;
  uvGeneration_ = 0;
  setContentSize(rect.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
  if (!frame) return;
  texture_ = frame->getTexture();
  setTextureRect(frame->getRect());  // which also asks for the texture coordinates again
}

// Built from the current texture and rectangle rather than remembered from setDisplayFrame(), so a
// later setTextureRect() shows in the result.
SpriteFrame* Sprite::displayFrame() const {
  return SpriteFrame::create(texture_.get(), rect_);
}

void Sprite::draw(const RenderState& self) {
  if (!texture_ || !self.list) return;
  // Worked out again only when the picture changed (a reload, a label drawn anew).
  if (uvGeneration_ != texture_->getGeneration()) {
    uv_ = textureCoordinates(*texture_, rect_);
    uvGeneration_ = texture_->getGeneration();
  }
  // The quad covers the texture rectangle even if the content size was set to something else.
  writeQuad(*self.list->appendQuads(texture_.get(), BlendMode::Alpha, 1), self.world,
            Rect(Point(), rect_.size), uv_, vertexColor(color_, self.opacity));
}

}  // namespace eng
