/*
 * Opens the friends panel in the test scene and finds its widgets by type, tag or row. The lookups
 * build on each other: a panel leads to its list, a list to its cells, and a cell to its check box
 * and message button. A missing table, box or button gives null or an empty list.
 */
#include "tests/TXLibrary/menu/FriendsPanelTest.h"

#include <typeinfo>

#include "engine/graphics/Sprite.h"
#include "engine/input/Menu.h"

namespace tumbleroo::test {

TXFriendsLayer* FriendsPanelTest::openFriends() {
  auto* panel = new TXFriendsLayer();
  EXPECT_TRUE(panel->init());
  panel->setAnchorPoint({0, 0});
  panel->setPosition(0, 0);
  scene->addChild(panel);
  // The scene now holds the panel, so the count from new is given up. The returned pointer is
  // borrowed and lasts only as long as the scene keeps the panel.
  panel->release();
  return panel;
}

TXFriendsTableLayer* FriendsPanelTest::openFriendsList() {
  TXFriendsTableLayer* list = listOf(openFriends());
  // Runs 30 frames before handing out the list, whereas openFriends runs none.
  stepSeconds(0.5f);
  return list;
}

TXFriendsTableLayer* FriendsPanelTest::listOf(const TXFriendsLayer* panel) {
  return childOfType<TXFriendsTableLayer>(panel);
}

TXFriendsTableLayer* FriendsPanelTest::openList() const {
  const TXFriendsLayer* panel = childOfType<TXFriendsLayer>(scene);
  return panel != nullptr ? listOf(panel) : nullptr;
}

std::vector<eng::TableViewCell*> FriendsPanelTest::shownCells(const TXFriendsTableLayer* list) {
  return list->getTableView() != nullptr ? list->getTableView()->getCellsInUse()
                                         : std::vector<eng::TableViewCell*>{};
}

eng::TableViewCell* FriendsPanelTest::cellOfRow(const TXFriendsTableLayer* list, unsigned row) {
  return list->getTableView() != nullptr ? list->getTableView()->cellAtIndex(row) : nullptr;
}

TXSpriteCheckBox* FriendsPanelTest::boxOf(const eng::Node* cell) {
  return cell != nullptr
             ? dynamic_cast<TXSpriteCheckBox*>(cell->getChildByTag(TXFriendsTableLayer::kCheckBoxTag))
             : nullptr;
}

eng::MenuItemImage* FriendsPanelTest::boxItemOf(const TXSpriteCheckBox* box) {
  const std::vector<eng::MenuItemImage*> items = descendantsOfType<eng::MenuItemImage>(box);
  // Anything but exactly one item gives null, so a test cannot pick the wrong one unnoticed.
  return items.size() == 1 ? items.front() : nullptr;
}

eng::MenuItemImage* FriendsPanelTest::messageButtonOf(const eng::Node* cell) {
  const eng::Menu* menu = childOfType<eng::Menu>(cell);
  return menu != nullptr ? childOfType<eng::MenuItemImage>(menu) : nullptr;
}

// Compares the exact type, since a dynamic_cast would also accept layers derived from eng::Layer.
// The search ends at the first plain layer, even if that has no menu.
eng::MenuItem* FriendsPanelTest::barButton(const TXFriendsLayer* panel, int tag) {
  for (const auto& child : panel->getChildren()) {
    // The bar is the panel's one plain layer; its menu holds the three tab buttons.
    if (typeid(*child) != typeid(eng::Layer)) continue;
    const eng::Menu* menu = childOfType<eng::Menu>(child.get());
    return menu != nullptr ? dynamic_cast<eng::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
  }
  return nullptr;
}

// A node that is not a sprite and a sprite without a texture both give an empty name.
std::string pictureOf(const eng::Node* sprite) {
  const auto* shown = dynamic_cast<const eng::Sprite*>(sprite);
  return shown != nullptr && shown->getTexture() != nullptr ? shown->getTexture()->getName() : std::string();
}

}  // namespace tumbleroo::test
