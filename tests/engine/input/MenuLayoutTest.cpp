// Vertical and horizontal alignment of menu items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Menu.h"
#include "tests/engine/input/MenuTestSupport.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {
namespace {

using eng::Menu;
using eng::MenuItem;
using eng::Point;
using eng::Rect;
using eng::Size;

// Size, anchor and scale together decide where an item's box lies around its position. The
// defaults give a centred, unscaled item, so a case spells out only what differs.
struct ItemShape {
  Size size;
  Point anchor{0.5f, 0.5f};
  float scale = 1;
};

struct LayoutCase {
  std::string name;
  std::vector<ItemShape> items;
  float padding;
};

// Built on the first call and then shared by the vertical and horizontal tests, which only read
// it.
const std::vector<LayoutCase>& layoutCases() {
  static const std::vector<LayoutCase> cases = {
      {"three centred items", {{{30, 20}}, {{50, 40}}, {{10, 10}}}, 5},
      {"the pause buttons' padding", {{{80, 50}}, {{80, 50}}, {{80, 50}}}, 25},
      {"a corner-anchored item among centred ones", {{{30, 20}}, {{40, 30}, {0, 0}}, {{20, 20}}}, 40},
      {"a scaled item", {{{30, 20}, {0.5f, 0.5f}, 2}, {{30, 20}}}, 0},
      {"a single item", {{{64, 32}, {1, 1}}}, 10},
  };
  return cases;
}

class MenuLayoutTest : public EngineTest {
 protected:
  Menu* menuWith(const std::vector<ItemShape>& shapes) {
    Menu* menu = Menu::create();
    for (const ItemShape& shape : shapes) {
      MenuItem* item = MenuItem::create();
      item->setContentSize(shape.size);
      item->setAnchorPoint(shape.anchor);
      item->setScale(shape.scale);
      item->setPosition(123, -45);  // wherever it was before, the layout decides
      menu->addChild(item);
    }
    return menu;
  }

  static std::vector<Rect> boxes(const Menu* menu) {
    std::vector<Rect> result;
    // The boxes come in child order, so box[i] belongs to items[i], and they take in anchor and
    // scale.
    for (const auto& child : menu->getChildren()) result.push_back(child->boundingBox());
    return result;
  }
};

TEST_F(MenuLayoutTest, VerticalLayoutStacksFirstItemOnTopCentredOnTheOrigin) {
  for (const LayoutCase& c : layoutCases()) {
    SCOPED_TRACE(c.name);
    Menu* menu = menuWith(c.items);
    menu->alignItemsVerticallyWithPadding(c.padding);
    const std::vector<Rect> box = boxes(menu);

    for (std::size_t i = 0; i < box.size(); ++i) {
      // Opposite edges sum to zero only when the box is centred on 0, whatever its anchor. The
      // 40-wide item anchored at (0, 0) must therefore be put at x = -20.
      EXPECT_FLOAT_EQ(box[i].minX() + box[i].maxX(), 0) << "item " << i << " is not centred in x";
      if (i > 0) {
        // y grows upwards and earlier items are higher, so the gap is the upper item's bottom edge
        // less the lower item's top edge.
        EXPECT_FLOAT_EQ(box[i - 1].minY() - box[i].maxY(), c.padding) << "gap above item " << i;
      }
    }
    // In the first case the heights 20 + 40 + 10 and two gaps of 5 make 80, so the stack runs from
    // 40 down to -40.
    EXPECT_FLOAT_EQ(box.front().maxY() + box.back().minY(), 0) << "the stack is not centred in y";
  }
}

TEST_F(MenuLayoutTest, HorizontalLayoutLinesItemsUpLeftToRightCentredOnTheOrigin) {
  for (const LayoutCase& c : layoutCases()) {
    SCOPED_TRACE(c.name);
    Menu* menu = menuWith(c.items);
    menu->alignItemsHorizontallyWithPadding(c.padding);
    const std::vector<Rect> box = boxes(menu);

    for (std::size_t i = 0; i < box.size(); ++i) {
      EXPECT_FLOAT_EQ(box[i].minY() + box[i].maxY(), 0) << "item " << i << " is not centred in y";
      if (i > 0) {
        EXPECT_FLOAT_EQ(box[i].minX() - box[i - 1].maxX(), c.padding) << "gap before item " << i;
      }
    }
    // A scaled item counts with its scaled width: 60 and 30 without padding make a row from -45 to
    // 45, and the two items meet at 15.
    EXPECT_FLOAT_EQ(box.front().minX() + box.back().maxX(), 0) << "the row is not centred in x";
  }
}

TEST_F(MenuLayoutTest, CentredItemsLandOnTheExpectedPositions) {
  // Two 60 × 40 buttons with 40 points between them, as a dialog's Cancel and Confirm.
  Menu* row = menuWith({{{60, 40}}, {{60, 40}}});
  // The row is 60 + 40 + 60 = 160 wide and starts at -80, so the first centre is at -80 + 30 =
  // -50.
  row->alignItemsHorizontallyWithPadding(40);
  EXPECT_EQ(row->getChildren()[0]->getPosition(), Point(-50, 0));
  EXPECT_EQ(row->getChildren()[1]->getPosition(), Point(50, 0));

  // Three 50-point-high buttons with the default padding of 5.
  Menu* column = menuWith({{{80, 50}}, {{80, 50}}, {{80, 50}}});
  // The column is 3 × 50 + 2 × 5 = 160 high with its top at 80, so the first centre is at 80 - 25
  // = 55 and each next one lies 55 lower.
  column->alignItemsVertically();
  EXPECT_EQ(column->getChildren()[0]->getPosition(), Point(0, 55));
  EXPECT_EQ(column->getChildren()[1]->getPosition(), Point(0, 0));
  EXPECT_EQ(column->getChildren()[2]->getPosition(), Point(0, -55));
}

TEST_F(MenuLayoutTest, MenuIsPlacedByItsCornerAtTheWindowCentreUnlessMoved) {
  Menu* menu = Menu::create();
  EXPECT_EQ(menu->getPosition(), Point(240, 160));
  EXPECT_TRUE(menu->isIgnoreAnchorPointForPosition());
  // As the anchor is ignored, the menu's own origin lies at its position, and the layouts centred
  // on that origin come out centred in the window.
  EXPECT_EQ(menu->convertToWorldSpace({0, 0}), Point(240, 160));
}

}  // namespace
}  // namespace tumbleroo::test
