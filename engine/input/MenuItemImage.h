#pragma once
// A sprite menu item made from picture files. A missing selected file name means "normal picture
// only"; a file that cannot be loaded shows the texture cache's placeholder (and logs once).
#include <string>

#include "engine/input/MenuItemSprite.h"

namespace eng {

class MenuItemImage : public MenuItemSprite {
 public:
  // An empty `selectedFile` or `disabledFile` means none. Autoreleased.
  static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile = {});
  static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile, Object* target,
                               MenuHandler handler);
  static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                               const std::string& disabledFile, Object* target, MenuHandler handler);
  static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                               Callback callback);

  bool initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                     const std::string& disabledFile);
};

}  // namespace eng
