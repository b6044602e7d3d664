/*
 * Checks what setSpriteType() builds on the Facebook and Twitter sprites, running each test over a
 * table of both networks. The settings type gives a background with an icon on it, the two button
 * types give a menu with a single image button, and other codes add nothing. Each case makes a new
 * sprite, so no children are left over from an earlier type.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TXLibrary/menu/TXSpriteFacebook.h"
#include "TXLibrary/menu/TXSpriteTwitter.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemImage.h"
#include "tests/TXLibrary/menu/MenuStageTest.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

struct Network {
  const char* name;
  std::function<TXSpriteSocial*()> make;
  const char* icon;
  const char* button;
  const char* smallButton;
};

// The settings icon and the large button share one picture per network, so the tests tell these
// styles apart by their nodes: a plain sprite in one, a menu item in the other.
const Network kNetworks[] = {
    {"facebook", [] { return TXSpriteFacebook::node(); }, "txsprite_facebook.png", "txsprite_facebook.png",
     "txsprite_facebook_m.png"},
    {"twitter", [] { return TXSpriteTwitter::node(); }, "txsprite_twitter.png", "txsprite_twitter.png",
     "txsprite_twitter_m.png"},
};

// The cache hands back the same texture for the same file, so comparing pointers is enough to show
// which picture a sprite uses.
Texture* picture(const char* file) {
  return TextureCache::shared()->addImage(file);
}

class TXSpriteSocialTest : public MenuStageTest {};

TEST_F(TXSpriteSocialTest, SettingsStyleIsTheIconOnTheBackgroundAndTouchesOnAllOfIt) {
  const Size background = Sprite::create(TXSpriteButton::kBackgroundFile)->getContentSize();
  for (const Network& network : kNetworks) {
    SCOPED_TRACE(network.name);
    TXSpriteSocial* social = network.make();
    social->setSpriteType(TXSpriteSocial::kTypeSettings);
    EXPECT_EQ(social->getContentSize(), background);
    ASSERT_EQ(social->getChildrenCount(), 2u);
    // Children are drawn in order, so the icon comes last, over the background.
    auto* icon = dynamic_cast<Sprite*>(social->getChildren().back().get());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getTexture(), picture(network.icon));
    EXPECT_EQ(icon->getPosition(), (Point{16, 2}));
    EXPECT_EQ(icon->getAnchorPoint(), (Point{0, 0}));
  }
}

TEST_F(TXSpriteSocialTest, ButtonStylesCarryTheirOwnButton) {
  for (const Network& network : kNetworks) {
    for (const auto& [type, file] : {std::pair{TXSpriteSocial::kTypeButton, network.button},
                                     std::pair{TXSpriteSocial::kTypeSmallButton, network.smallButton}}) {
      SCOPED_TRACE(testing::Message() << network.name << " " << type);
      TXSpriteSocial* social = network.make();
      social->setSpriteType(type);
      ASSERT_EQ(social->getChildrenCount(), 1u);
      auto* menu = dynamic_cast<Menu*>(social->getChildren().front().get());
      ASSERT_NE(menu, nullptr);
      EXPECT_EQ(menu->getPosition(), (Point{0, 0}));
      ASSERT_EQ(menu->getChildrenCount(), 1u);
      auto* item = dynamic_cast<MenuItemImage*>(menu->getChildren().front().get());
      ASSERT_NE(item, nullptr);
      auto* normal = dynamic_cast<Sprite*>(item->getNormalImage());
      ASSERT_NE(normal, nullptr);
      EXPECT_EQ(normal->getTexture(), picture(file));
      // No pressed picture is set; the item has its normal image alone.
      EXPECT_EQ(item->getSelectedImage(), nullptr);
    }
  }
}

TEST_F(TXSpriteSocialTest, OtherTypeCodesLeaveTheLayerEmpty) {
  for (const Network& network : kNetworks) {
    for (const int type : {0, -1, 999, 1001, 9999, 10002, 100000}) {
      SCOPED_TRACE(testing::Message() << network.name << " " << type);
      TXSpriteSocial* social = network.make();
      // The size is taken before the call because an unknown code must leave it as node() made it,
      // not resize the layer to a background that is never added.
      const Size before = social->getContentSize();
      social->setSpriteType(type);
      EXPECT_EQ(social->getChildrenCount(), 0u);
      EXPECT_EQ(social->getContentSize(), before);
    }
  }
}

}  // namespace
}  // namespace tumbleroo::test
