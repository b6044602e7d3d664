#pragma once
// A node whose children are sprites of one texture, drawn in child order as one draw command.
#include <cstddef>
#include <string>

#include "engine/base/Ref.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

class SpriteBatchNode : public Node {
 public:
  static constexpr std::size_t kDefaultCapacity = 29;

  // The texture comes from TextureCache::addImage, so a missing file gives a batch on the
  // placeholder rather than none. `capacity` is the number of sprites room is made for at once.
  static SpriteBatchNode* create(const std::string& file, std::size_t capacity = kDefaultCapacity);
  // None without a texture. Autoreleased.
  static SpriteBatchNode* createWithTexture(Texture* texture, std::size_t capacity = kDefaultCapacity);
  bool initWithTexture(Texture* texture, std::size_t capacity);

  Texture* getTexture() const { return texture_.get(); }

  using Node::addChild;
  // Only sprites on the batch's texture are taken; anything else is refused with a log line,
  // since it could not be drawn in the batch's single command.
  void addChild(Node* child, int zOrder, int tag) override;

 private:
  Ref<Texture> texture_;
};

}  // namespace eng
