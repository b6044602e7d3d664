#pragma once
// Opening the friends panel on the test scene, and finding the parts of its rows.
#include <string>
#include <vector>

#include "TXLibrary/menu/TXFriendsLayer.h"
#include "TXLibrary/menu/TXFriendsTableLayer.h"
#include "TXLibrary/menu/TXSpriteCheckBox.h"
#include "engine/input/MenuItemImage.h"
#include "tests/TXLibrary/menu/PanelTest.h"

namespace tumbleroo::test {

class FriendsPanelTest : public PanelTest {
 protected:
  // The panel as the main scene opens it: constructed, initialised, added; the scene owns it.
  TXFriendsLayer* openFriends();
  // Opens the panel and lets its opening animation end.
  TXFriendsTableLayer* openFriendsList();
  static TXFriendsTableLayer* listOf(const TXFriendsLayer* panel);
  // The list of the open panel on the scene, or none.
  TXFriendsTableLayer* openList() const;
  // The cells the table view shows, by row.
  static std::vector<eng::TableViewCell*> shownCells(const TXFriendsTableLayer* list);
  static eng::TableViewCell* cellOfRow(const TXFriendsTableLayer* list, unsigned row);
  static TXSpriteCheckBox* boxOf(const eng::Node* cell);
  static eng::MenuItemImage* boxItemOf(const TXSpriteCheckBox* box);
  // The row's message button, or none.
  static eng::MenuItemImage* messageButtonOf(const eng::Node* cell);
  // The bar button with the tag.
  static eng::MenuItem* barButton(const TXFriendsLayer* panel, int tag);
};

// The file of the picture a sprite shows (the texture's name, a full path).
std::string pictureOf(const eng::Node* sprite);

}  // namespace tumbleroo::test
