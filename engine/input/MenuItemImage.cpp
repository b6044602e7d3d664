/*
 * Turns picture file names into the sprite nodes that the base class shows for an item's states.
 * The create overloads differ in the handler they install and in whether a disabled picture can be
 * given. The handler is set on a fresh item before initWithFiles gets the textures from the shared
 * cache and hands the sprites to initWithNodes; finishCreate then receives the item together with
 * the result of that step.
 */
#include "engine/input/MenuItemImage.h"

#include <utility>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"

namespace eng {
namespace {

// The placeholder picture for a file that cannot be loaded, so the item always has a size.
Node* pictureFor(const std::string& file) {
  return Sprite::createWithTexture(TextureCache::shared()->addImage(file));
}

// None for an empty name.
Node* optionalPictureFor(const std::string& file) {
  return file.empty() ? nullptr : pictureFor(file);
}

}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile) {
  return create(normalFile, selectedFile, {}, nullptr, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Object* target, MenuHandler handler) {
  return create(normalFile, selectedFile, {}, target, handler);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Object* target, MenuHandler handler) {
  auto* item = new MenuItemImage();
  item->setTarget(target, handler);
  return finishCreate(item, item->initWithFiles(normalFile, selectedFile, disabledFile));
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Callback callback) {
  auto* item = new MenuItemImage();
  item->setCallback(std::move(callback));
  return finishCreate(item, item->initWithFiles(normalFile, selectedFile, {}));
}

bool MenuItemImage::initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                                  const std::string& disabledFile) {
  // Only the two optional names are tested for being empty. initWithNodes refuses a null normal
  // picture, while a null selected or disabled one just leaves that state to the normal picture.
  return initWithNodes(pictureFor(normalFile), optionalPictureFor(selectedFile),
                       optionalPictureFor(disabledFile));
}

}  // namespace eng
