/*
 * Checks the effects and music switches: an icon on a button background, with a block mark laid
 * over it while the setting is off. setUse(false) adds the mark and setUse(true) takes it away,
 * and getBlockSprite() is null whenever there is none. The tests count children, two without the
 * mark and three with it, and one looks in the draw list to see that the mark really reaches the
 * screen.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TXLibrary/menu/TXSpriteFX.h"
#include "TXLibrary/menu/TXSpriteMusic.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "tests/TXLibrary/menu/MenuStageTest.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

struct ToggleKind {
  const char* name;
  std::function<TXSpriteToggle*()> make;
  const char* icon;
  Point iconAt;
};

// The two icons differ by one unit in x, while the block mark has one place for both kinds.
const ToggleKind kToggles[] = {
    {"effects", [] { return TXSpriteFX::node(); }, "txsprite_fx.png", {17, 2}},
    {"music", [] { return TXSpriteMusic::node(); }, "txsprite_music.png", {16, 2}},
};
constexpr Point kBlockAt{17, 2};

// A bad index throws from at(), while a child that is no sprite comes back as null.
Sprite* spriteAt(const Node* layer, std::size_t index) {
  return dynamic_cast<Sprite*>(layer->getChildren().at(index).get());
}

class TXSpriteToggleTest : public MenuStageTest {};

TEST_F(TXSpriteToggleTest, ShowsTheIconOnTheButtonBackground) {
  const Size background = Sprite::create(TXSpriteButton::kBackgroundFile)->getContentSize();
  for (const ToggleKind& kind : kToggles) {
    SCOPED_TRACE(kind.name);
    TXSpriteToggle* toggle = kind.make();
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->getContentSize(), background);
    ASSERT_EQ(toggle->getChildrenCount(), 2u);
    Sprite* back = spriteAt(toggle, 0);
    Sprite* icon = spriteAt(toggle, 1);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(back->getTexture(), TextureCache::shared()->addImage(TXSpriteButton::kBackgroundFile));
    EXPECT_EQ(back->getPosition(), (Point{0, 0}));
    EXPECT_EQ(back->getAnchorPoint(), (Point{0, 0}));
    EXPECT_EQ(icon->getTexture(), TextureCache::shared()->addImage(kind.icon));
    EXPECT_EQ(icon->getPosition(), kind.iconAt);
    EXPECT_EQ(icon->getAnchorPoint(), (Point{0, 0}));
    EXPECT_EQ(toggle->getBlockSprite(), nullptr);
  }
}

TEST_F(TXSpriteToggleTest, TheMarkFollowsTheLastSetUse) {
  for (const ToggleKind& kind : kToggles) {
    SCOPED_TRACE(kind.name);
    TXSpriteToggle* toggle = kind.make();
    toggle->setUse(true);  // no mark to take away
    EXPECT_EQ(toggle->getChildrenCount(), 2u);

    toggle->setUse(false);
    Sprite* mark = toggle->getBlockSprite();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(toggle->getChildren().back().get(), mark);  // drawn over the icon
    EXPECT_EQ(mark->getTexture(), TextureCache::shared()->addImage(TXSpriteToggle::kBlockFile));
    EXPECT_EQ(mark->getPosition(), kBlockAt);
    EXPECT_EQ(mark->getAnchorPoint(), (Point{0, 0}));

    toggle->setUse(true);
    EXPECT_EQ(toggle->getBlockSprite(), nullptr);
    EXPECT_EQ(toggle->getChildrenCount(), 2u);

    // "Off" twice still leaves one mark, which the next "on" takes away.
    toggle->setUse(false);
    // A second "off" must not stack another mark: the count stays at 3, and a single "on" brings
    // it back to 2.
    toggle->setUse(false);
    EXPECT_EQ(toggle->getChildrenCount(), 3u);
    toggle->setUse(true);
    EXPECT_EQ(toggle->getChildrenCount(), 2u);
  }
}

// The mark is set before the toggle joins the scene, as for a setting that was saved as off, and
// one frame must be enough to draw it.
TEST_F(TXSpriteToggleTest, ASettingOffFromTheStartShowsTheMarkInTheFirstFrame) {
  for (const ToggleKind& kind : kToggles) {
    SCOPED_TRACE(kind.name);
    TXSpriteToggle* toggle = kind.make();
    toggle->setUse(false);
    toggle->setPosition(100, 50);
    scene->addChild(toggle);
    step(1);

    const DrawList& drawn = Director::shared()->getDrawList();
    const Texture* block = TextureCache::shared()->addImage(TXSpriteToggle::kBlockFile);
    bool markDrawn = false;
    for (const DrawCommand& command : drawn.commands()) {
      // Quads are grouped into commands by texture, so just the commands that use the block
      // picture are searched, each over its own range of quads.
      if (command.kind != DrawCommand::Kind::Quads || command.texture != block) continue;
      for (std::uint32_t q = command.first; q < command.first + command.count; ++q) {
        const Vertex& lowerLeft = drawn.quads()[q].v[0];
        // With the toggle at (100, 50) and the mark at (17, 2), the lower left corner is (117,
        // 52). These whole numbers are exact in floats, so == is fine here.
        markDrawn |= lowerLeft.x == 100 + kBlockAt.x && lowerLeft.y == 50 + kBlockAt.y;
      }
    }
    EXPECT_TRUE(markDrawn);
    // Both kinds use the same place and the same mark, so a toggle left on the scene would let the
    // next round pass on its mark.
    toggle->removeFromParentAndCleanup(true);
  }
}

}  // namespace
}  // namespace tumbleroo::test
