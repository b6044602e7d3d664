/*
 * Groups sprites of one texture under a node that admits children by comparing texture pointers.
 * Both creators end in initWithTexture, which sets the texture addChild checks against, so it must
 * run before children are added.
 */
#include "engine/graphics/SpriteBatchNode.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/Log.h"

namespace eng {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, std::size_t capacity) {
  return createWithTexture(TextureCache::shared()->addImage(file), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture, std::size_t capacity) {
  auto* batch = new SpriteBatchNode();
  return finishCreate(batch, batch->initWithTexture(texture, capacity));
}

bool SpriteBatchNode::initWithTexture(Texture* texture, std::size_t capacity) {
  if (!texture || !Node::init()) return false;
  texture_ = texture;
  // Room only, not a limit: addChild never checks the capacity.
  children_.reserve(capacity);
  return true;
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
  if (!child) return;
  const auto* sprite = dynamic_cast<const Sprite*>(child);
  // Identity counts, not the file name: a texture loaded again after removal from the cache is
  // another object, and its sprites are refused.
  if (!sprite || !texture_ || sprite->getTexture() != texture_.get()) {
    logMessage(LogPriority::Error, kEngineLogTag,
               "sprite batch on '" + (texture_ ? texture_->getName() : std::string("no texture")) +
                   "': refused a child that is not a sprite of the batch's texture");
    return;
  }
  Node::addChild(child, zOrder, tag);
}

}  // namespace eng
