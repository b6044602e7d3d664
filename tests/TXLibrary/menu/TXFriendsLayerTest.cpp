/*
 * Checks the friends panel by opening it in a scene, moving its clock frame by frame and tapping
 * its nodes, with the platform's answers set by hand. The usual path is to put a JSON list into
 * platform.friends, open the panel, step past a half-second poll, and then read labels, boxes and
 * buttons out of the cells in use. A list must be set before the poll that is to find it. Closing
 * takes half a second of frames, so pointers into a panel are good no longer than that, and the
 * tests look the panel up in the scene again.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/layers/TXSpriteIndicator.h"
#include "TXLibrary/menu/TXPrintable.h"
#include "TXLibrary/menu/TXSpriteFacebook.h"
#include "TXLibrary/menu/TXSpriteTwitter.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "TXLibrary/storage/TXXMLDatabase.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Menu.h"
#include "tests/TXLibrary/bridge/jni/ConnectorStandIn.h"
#include "tests/TXLibrary/menu/FriendsPanelTest.h"

namespace tumbleroo::test {
namespace {

using eng::Color3B;
using eng::LabelTTF;

// Row i gets id "id<i>" and score 100 * (i + 1), so row 2 is "id2", "Friend 2", "300". Each field
// tells which row it came from, and a count of 0 gives an empty list.
std::vector<FriendRecord> numberedFriends(int count) {
  std::vector<FriendRecord> friends;
  for (int i = 0; i < count; ++i) {
    friends.push_back(
        {"id" + std::to_string(i), "Friend " + std::to_string(i), std::to_string(100 * (i + 1))});
  }
  return friends;
}

// Looks through the direct children for the first label of that size. A cell without one yields a
// text no friend has, so a comparison fails with a readable message instead of a null pointer.
std::string nameShown(const eng::Node* cell) {
  // The name is the only size-20 label of a row.
  for (const auto& child : cell->getChildren()) {
    // The cast gives null for children that are not labels, such as the box or a picture, and
    // these are passed over.
    auto* label = dynamic_cast<LabelTTF*>(child.get());
    if (label != nullptr && label->getFontSize() == 20) return label->getString();
  }
  return "(no name)";
}

TEST_F(FriendsPanelTest, SlidesInAndRemovesItselfHalfASecondAfterClosing) {
  platform.friends = friendsJson(numberedFriends(2));
  TXFriendsLayer* panel = openFriends();
  TXFriendsTableLayer* list = listOf(panel);
  ASSERT_NE(list, nullptr);
  // The list exists from the moment of opening but has no size yet; it grows to full scale during
  // the opening.
  EXPECT_FLOAT_EQ(list->getScale(), 0);

  // The opening takes 0.45 s, which is 27 frames at 60 a second. After that the list rests at
  // scale 1 although it overshoots on the way.
  stepSeconds(0.45f);
  EXPECT_FLOAT_EQ(list->getScale(), 1.0f);
  for (const auto& child : panel->getChildren()) {
    if (child.get() == list) continue;
    // The heading comes to x 10, the bar to x 0, both from beyond the left edge.
    EXPECT_FLOAT_EQ(child->getPositionX(), dynamic_cast<eng::Sprite*>(child.get()) ? 10.0f : 0.0f);
  }

  panel->removeAllWithAnimation();
  // Half a second is 30 frames. Stopping at 29 shows that the panel is still in the scene with its
  // list already shrunk to nothing, and the one frame that follows must remove it.
  step(29);
  EXPECT_EQ(childOfType<TXFriendsLayer>(scene), panel);
  EXPECT_FLOAT_EQ(list->getScale(), 0);
  step(1);
  // After this frame the panel may be destroyed, so the scene is asked for it and the old pointers
  // are not touched.
  EXPECT_EQ(childOfType<TXFriendsLayer>(scene), nullptr);
}

// Closes the panel while its opening is still running. The closing has to start from the values
// reached and the opening must not go on beside it, or the two would pull the same nodes in
// opposite directions.
TEST_F(FriendsPanelTest, ClosingDuringTheOpeningShrinksAndSlidesOutFromWhereItGot) {
  platform.friends = friendsJson(numberedFriends(2));
  TXFriendsLayer* panel = openFriends();
  TXFriendsTableLayer* list = listOf(panel);
  ASSERT_NE(list, nullptr);
  stepSeconds(0.2f);  // the list is on its way to 1.3, the heading and the bar on their way in
  // Kept before closing, because every later scale is worked out from it.
  const float reached = list->getScale();
  // Makes sure the opening has got somewhere; a list still near scale 0 would hardly show whether
  // it shrinks smoothly or jumps.
  ASSERT_GT(reached, 0.5f);
  // Collects the children other than the list, the heading and the bar. The count below must be 2,
  // so that a missing part cannot make the position checks pass by having nothing to compare.
  std::vector<eng::Node*> sliding;
  for (const auto& child : panel->getChildren()) {
    if (child.get() != list) sliding.push_back(child.get());
  }
  ASSERT_EQ(sliding.size(), 2u);

  panel->removeAllWithAnimation();
  std::vector<float> previousX;
  // Read after the close call but before any frame, so the first step is already compared with
  // where the part stood at closing.
  for (const eng::Node* part : sliding) previousX.push_back(part->getPositionX());
  float previous = reached;
  // The shrink lasts 12 frames, or 0.2 s, and is linear. From a reached scale of 1.2 it would
  // stand at 0.9 after frame 3 and at 0 after frame 12.
  for (int frame = 1; frame <= 12; ++frame) {
    SCOPED_TRACE(frame);
    step(1);
    EXPECT_NEAR(list->getScale(), reached * (1 - frame / 12.0f), 1e-4f) << "shrinks from the scale reached";
    EXPECT_LT(list->getScale(), previous);
    previous = list->getScale();
    for (std::size_t i = 0; i < sliding.size(); ++i) {
      // Compared with the previous frame and not with the start, so that even one frame of
      // movement back inwards is noticed.
      EXPECT_LT(sliding[i]->getPositionX(), previousX[i]) << "slides only out";
      previousX[i] = sliding[i]->getPositionX();
    }
  }
  // With the 12 frames above this makes 27 frames since closing. An opening action left running
  // would have finished by now and put the list back to scale 1.
  stepSeconds(0.25f);  // past the end of the opening's 0.45 s
  EXPECT_FLOAT_EQ(list->getScale(), 0);
  // Each part rests at minus its own width, so the expected x differs from part to part.
  for (const eng::Node* part : sliding) EXPECT_FLOAT_EQ(part->getPositionX(), -part->getContentSize().width);
  // 12 + 15 + 3 frames are the full 30, counted from the close call and not from the opening.
  stepSeconds(0.05f);  // half a second after the close began
  EXPECT_EQ(childOfType<TXFriendsLayer>(scene), nullptr);
}

// The verdict describes the friend measured against a personal best of 500: Bob's 501 is a
// "Winner", while Ann's 500 only equals it and is a "Loser".
TEST_F(FriendsPanelTest, ResultLineComparesWithThePersonalBestAndEqualScoresLose) {
  platform.personal = 500;
  FriendRecord bob{"b", "Bob", "501"};
  bob.online = "1";
  // A score of 0 would lose the comparison, so seeing the game's name in this row shows that a
  // last played game takes the place of the verdict.
  FriendRecord cid{"c", "Cid", "0"};
  cid.lastPlayedGame = "Rocket Run";
  platform.friends = friendsJson({FriendRecord{"a", "Ann", "500"}, bob, cid});
  TXFriendsTableLayer* list = openFriendsList();

  struct Expected {
    unsigned row;
    std::string result;
    Color3B resultColour;
    std::string online;
    Color3B onlineColour;
  };
  const Expected rows[] = {
      {0, "Loser", {70, 70, 255}, "offline", {160, 160, 160}},
      {1, "Winner", {255, 50, 50}, "online", {70, 255, 70}},
      {2, "Played Game : Rocket Run", {210, 210, 210}, "offline", {160, 160, 160}},
  };
  // Rows are found by index, and the expected texts stand in the order of the JSON list.
  for (const Expected& e : rows) {
    SCOPED_TRACE(e.result);
    const eng::TableViewCell* cell = cellOfRow(list, e.row);
    ASSERT_NE(cell, nullptr);
    const LabelTTF* result = labelStartingWith(cell, e.result);
    ASSERT_NE(result, nullptr);
    // The label was found by its beginning alone; comparing the whole text catches anything added
    // after it.
    EXPECT_EQ(result->getString(), e.result);
    EXPECT_EQ(result->getColor(), e.resultColour);
    // "online" and "offline" differ in their first letter, so looking for the beginning cannot
    // take one for the other.
    const LabelTTF* online = labelStartingWith(cell, e.online);
    ASSERT_NE(online, nullptr);
    EXPECT_EQ(online->getColor(), e.onlineColour);
  }
}

// Uses texts far longer than usual to show that none is cut and that each label is placed by the
// measured width of the one before it.
TEST_F(FriendsPanelTest, LongTextsShowWholeAndFollowEachOtherOnTheirLine) {
  // The lengths differ, so a text cut at some fixed size shows up as a wrong string in the
  // equality checks.
  const std::string game(300, 'g');
  const std::string score(40, '9');
  const std::string rank(80, '7');
  FriendRecord record{"a", "A name of some length", score};
  record.rank = rank;
  record.online = "1";
  record.lastPlayedGame = game;
  platform.friends = friendsJson({record});
  TXFriendsTableLayer* list = openFriendsList();
  const eng::TableViewCell* cell = cellOfRow(list, 0);
  ASSERT_NE(cell, nullptr);

  const LabelTTF* played = labelStartingWith(cell, "Played Game : ");
  const LabelTTF* high = labelStartingWith(cell, "High Score : ");
  const LabelTTF* ranked = labelStartingWith(cell, "Rank : ");
  const LabelTTF* name = labelStartingWith(cell, "A name");
  const LabelTTF* online = labelStartingWith(cell, "online");
  // One check for all five pointers, as the lines below use them without asking again.
  ASSERT_TRUE(played && high && ranked && name && online);
  EXPECT_EQ(played->getString(), "Played Game : " + game);
  EXPECT_EQ(high->getString(), "High Score : " + score);
  EXPECT_EQ(ranked->getString(), "Rank : " + rank);

  // The right end of a label whose position is its left edge. With x 100 and width 50 it is 150,
  // so the online label would belong at 162 and a following result text at 160.
  auto end = [](const LabelTTF* label) { return label->getPositionX() + label->getContentSize().width; };
  // A width of zero would reduce the next check to a fixed offset from the name's own position.
  EXPECT_GT(name->getContentSize().width, 0);
  EXPECT_FLOAT_EQ(online->getPositionX(), end(name) + 12);
  EXPECT_FLOAT_EQ(high->getPositionX(), end(played) + 10);
  EXPECT_FLOAT_EQ(ranked->getPositionX(), end(high) + 10);
}

// Follows a switched-off box through three places: the row on screen, the store, and panels opened
// later.
TEST_F(FriendsPanelTest, BoxSwitchedOffStaysOffAfterReopeningAndARestart) {
  platform.friends = friendsJson(numberedFriends(2));
  TXFriendsTableLayer* list = openFriendsList();
  TXSpriteCheckBox* box = boxOf(cellOfRow(list, 0));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->getIsCheckBox());
  tapNode(boxItemOf(box));
  // The cell and its box are fetched anew instead of using the old pointer, so this holds even if
  // the tap led to the row being built again.
  EXPECT_FALSE(boxOf(cellOfRow(list, 0))->getIsCheckBox());
  // Looks for the file name inside the result, because pictureOf gives a path that may have a
  // directory in front.
  EXPECT_NE(
      pictureOf(boxItemOf(boxOf(cellOfRow(list, 0)))->getNormalImage()).find(TXSpriteCheckBox::kOffPicture),
      std::string::npos);
  // The store is asked by player id, not by row; "id0" is the friend in row 0.
  EXPECT_FALSE(TXDBManager::shared()->checkPlayerID("id0"));

  childOfType<TXFriendsLayer>(scene)->removeAllWithAnimation();
  // Longer than the half second that closing takes, so the next opening does not meet the old
  // panel.
  stepSeconds(0.6f);
  ASSERT_EQ(childOfType<TXFriendsLayer>(scene), nullptr);

  // The first round reopens with the stores still in memory. They are purged at the end of that
  // round, so the second round can know the box's state only from the files.
  for (const char* when : {"reopened", "after a restart"}) {
    SCOPED_TRACE(when);
    list = openFriendsList();
    ASSERT_NE(boxOf(cellOfRow(list, 0)), nullptr);
    EXPECT_FALSE(boxOf(cellOfRow(list, 0))->getIsCheckBox());
    EXPECT_TRUE(boxOf(cellOfRow(list, 1))->getIsCheckBox());  // never switched
    childOfType<TXFriendsLayer>(scene)->removeAllWithAnimation();
    stepSeconds(0.6f);
    // The stores are read again from their files, as in a new process.
    TXDBManager::purgeForTesting();
    TXXMLDatabase::purgeForTesting();
  }
}

TEST_F(FriendsPanelTest, OpeningReloadsTheFriendsAndTheBarOpensTheAddFriendScreen) {
  // Creating the connector makes a request of its own. It has to happen before the reset, or that
  // request would be counted with the one from opening the panel.
  TXConnector::shared();  // its first use asks for the friends too
  standIn::reset();
  platform.friends = friendsJson(numberedFriends(1));
  TXFriendsTableLayer* list = openFriendsList();
  // Comparing the whole list of calls also shows that the reload is asked for once and nothing
  // else is.
  EXPECT_EQ(standIn::calls(), (std::vector<std::u16string>{u"reloadFriends()"}));

  standIn::reset();
  TXFriendsLayer* panel = childOfType<TXFriendsLayer>(scene);
  tapNode(barButton(panel, TXFriendsLayer::kAddFriendTag));
  EXPECT_EQ(standIn::calls(), (std::vector<std::u16string>{u"showAddFriend()"}));
  // The social buttons lie over the middle of the third tab: touch its left end.
  const eng::MenuItem* third = barButton(panel, TXFriendsLayer::kThirdTabTag);
  // Takes a point 10 in from the button's left edge at half its height and turns it into scene
  // coordinates, as a tap on the button's centre would hit a social button instead.
  host.tap(third->convertToWorldSpace({10, third->getContentSize().height / 2}));
  step(1);
  // Still the one call from the add-friend tap: the third tab asks nothing of the platform and, as
  // the next check shows, does not switch the message buttons either.
  EXPECT_EQ(standIn::calls().size(), 1u);
  EXPECT_FALSE(list->getIsMessageButton());
}

// Each of the two buttons is tried logged out and logged in. Logged out it must ask Java for the
// log-in; logged in it must ask for none and show its own dialog.
TEST_F(FriendsPanelTest, TheBarsSocialButtonsLogInOrOpenTheirShareDialog) {
  struct Case {
    const char* name;
    bool facebook;  // which button: Facebook, else Twitter
    bool loggedIn;
    const char16_t* logIn;    // the log-in asked of Java, or none
    const char* dialogTitle;  // the share dialog shown, or none
  };
  const Case cases[] = {
      {"Facebook, logged out", true, false, u"loginOutFacebook(true)", nullptr},
      {"Twitter, logged out", false, false, u"loginOutTwitter(true)", nullptr},
      {"Facebook, logged in", true, true, nullptr, "Post to your wall"},
      {"Twitter, logged in", false, true, nullptr, "What`s happening?"},
  };
  platform.friends = friendsJson(numberedFriends(1));
  openFriendsList();
  TXFriendsLayer* panel = childOfType<TXFriendsLayer>(scene);
  const std::vector<TXSpriteFacebook*> facebook = descendantsOfType<TXSpriteFacebook>(panel);
  const std::vector<TXSpriteTwitter*> twitter = descendantsOfType<TXSpriteTwitter>(panel);
  ASSERT_EQ(facebook.size(), 1u);
  ASSERT_EQ(twitter.size(), 1u);
  // Searches the whole scene, because the dialog is added beside the panel and not inside it.
  const auto dialogTitled = [this](const char* title) {
    for (const LabelTTF* label : descendantsOfType<LabelTTF>(scene)) {
      if (label->getString() == title) return true;
    }
    return false;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standIn::reset();
    // Both services get the same state, and the expected call or title then tells which of the two
    // buttons really answered.
    standIn::setFacebookLogin(c.loggedIn);
    standIn::setTwitterLogin(c.loggedIn);
    const eng::Node* social = c.facebook ? static_cast<eng::Node*>(facebook.front()) : twitter.front();
    const std::vector<eng::MenuItemImage*> button = descendantsOfType<eng::MenuItemImage>(social);
    ASSERT_EQ(button.size(), 1u);
    tapNode(button.front());
    // Other calls may be recorded on the way, so only those about logging in or out are compared.
    std::vector<std::u16string> logIns;
    for (const std::u16string& call : standIn::calls()) {
      if (call.starts_with(u"loginOut")) logIns.push_back(call);
    }
    // Without an expected log-in the list must be empty, so a logged-in user who is logged out by
    // the tap fails here.
    EXPECT_EQ(logIns, c.logIn ? std::vector<std::u16string>{c.logIn} : std::vector<std::u16string>{});
    if (c.dialogTitle) {
      EXPECT_TRUE(dialogTitled(c.dialogTitle));
    }
    // A dialog takes every touch while it shows: close it before the next button.
    for (const eng::Ref<eng::Node>& child : std::vector<eng::Ref<eng::Node>>(scene->getChildren())) {
      // The loop walks a copy of the child list, since removing a child changes the scene's own
      // list. The copied refs also keep each node alive while it is taken out.
      if (child.get() != panel) child->removeFromParentAndCleanup(true);
    }
  }
}

TEST_F(FriendsPanelTest, MessageSwitchTwiceRebuildsEveryRowWithoutButtons) {
  platform.friends = friendsJson(numberedFriends(4));
  TXFriendsTableLayer* list = openFriendsList();
  TXFriendsLayer* panel = childOfType<TXFriendsLayer>(scene);
  for (eng::TableViewCell* cell : shownCells(list)) EXPECT_EQ(messageButtonOf(cell), nullptr);

  tapNode(barButton(panel, TXFriendsLayer::kMessageSwitchTag));
  EXPECT_TRUE(list->getIsMessageButton());
  // Time for the buttons to finish sliding in, as their resting place is checked below.
  stepSeconds(0.3f);
  // Of the four friends three have a cell, because no more rows fit into the view.
  ASSERT_EQ(shownCells(list).size(), 3u);
  for (eng::TableViewCell* cell : shownCells(list)) {
    const eng::MenuItemImage* button = messageButtonOf(cell);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), static_cast<int>(cell->getIdx()));
    // The button's menu has slid from x 200 to x 350.
    EXPECT_FLOAT_EQ(button->getParent()->getPositionX(), 350);
  }

  tapNode(barButton(panel, TXFriendsLayer::kMessageSwitchTag));
  EXPECT_FALSE(list->getIsMessageButton());
  for (eng::TableViewCell* cell : shownCells(list)) EXPECT_EQ(messageButtonOf(cell), nullptr);
}

// Flips the switch while no friends have arrived. The mode has to be remembered without a table,
// and the rows built by a later poll must take it up.
TEST_F(FriendsPanelTest, MessageSwitchBeforeTheListOnlyFlipsTheModeAndLaterRowsFollowIt) {
  TXFriendsTableLayer* list = openFriendsList();
  tapNode(barButton(childOfType<TXFriendsLayer>(scene), TXFriendsLayer::kMessageSwitchTag));
  EXPECT_TRUE(list->getIsMessageButton());
  EXPECT_EQ(list->getTableView(), nullptr);

  platform.friends = friendsJson(numberedFriends(2));
  stepSeconds(0.5f);
  ASSERT_EQ(shownCells(list).size(), 2u);
  for (eng::TableViewCell* cell : shownCells(list)) EXPECT_NE(messageButtonOf(cell), nullptr);
}

TEST_F(FriendsPanelTest, RowsReusedByScrollingShowTheirNewRowAndTags) {
  const std::vector<FriendRecord> friends = numberedFriends(9);
  platform.friends = friendsJson(friends);
  TXFriendsTableLayer* list = openFriendsList();
  list->setIsMessageButton(true);
  // The rows were already built without message buttons; reloading builds them again in the new
  // mode.
  list->getTableView()->reloadData();

  std::set<const eng::TableViewCell*> seen;
  bool reused = false;
  // Steps of 35 are half a row of 70, so rows are also seen while they are partly scrolled out.
  // The last offset, 630, is the height of all nine rows.
  for (float y = 0; y <= 9 * 70; y += 35) {
    list->getTableView()->setScrollY(y);
    for (eng::TableViewCell* cell : shownCells(list)) {
      const unsigned row = cell->getIdx();
      SCOPED_TRACE("row " + std::to_string(row));
      EXPECT_EQ(nameShown(cell), friends[row].name);
      ASSERT_NE(boxOf(cell), nullptr);
      // The tag carries the row number and must change with the row: a cell first built for row 0
      // can come back for a later one.
      EXPECT_EQ(boxItemOf(boxOf(cell))->getTag(), static_cast<int>(row));
      ASSERT_NE(messageButtonOf(cell), nullptr);
      EXPECT_EQ(messageButtonOf(cell)->getTag(), static_cast<int>(row));
      // Nothing of the cell's earlier row is left over.
      EXPECT_EQ(childrenOfType<TXSpriteCheckBox>(cell).size(), 1u);
      EXPECT_EQ(childrenOfType<eng::Menu>(cell).size(), 1u);
      reused = reused || (row >= 4 && seen.count(cell) > 0);
      seen.insert(cell);
    }
  }
  EXPECT_TRUE(reused) << "scrolling never reused a cell";
}

// A box's state has to outlive its cell, so the row is rebuilt in two ways, by scrolling it away
// and back and by the message switch.
TEST_F(FriendsPanelTest, SwitchedBoxKeepsItsStateWhenItsRowIsBuiltAgain) {
  platform.friends = friendsJson(numberedFriends(6));
  TXFriendsTableLayer* list = openFriendsList();
  tapNode(boxItemOf(boxOf(cellOfRow(list, 1))));
  ASSERT_FALSE(boxOf(cellOfRow(list, 1))->getIsCheckBox());

  list->getTableView()->setScrollY(6 * 70);
  // Proves that row 1 has really lost its cell; otherwise scrolling back would only show the old
  // one again.
  ASSERT_EQ(cellOfRow(list, 1), nullptr);
  list->getTableView()->setScrollY(0);
  EXPECT_FALSE(boxOf(cellOfRow(list, 1))->getIsCheckBox());

  tapNode(barButton(childOfType<TXFriendsLayer>(scene), TXFriendsLayer::kMessageSwitchTag));
  EXPECT_FALSE(boxOf(cellOfRow(list, 1))->getIsCheckBox());
  EXPECT_TRUE(boxOf(cellOfRow(list, 0))->getIsCheckBox());

  // Switching back on must reach the store too, not just the picture.
  tapNode(boxItemOf(boxOf(cellOfRow(list, 1))));
  EXPECT_TRUE(boxOf(cellOfRow(list, 1))->getIsCheckBox());
  EXPECT_TRUE(TXDBManager::shared()->checkPlayerID("id1"));
}

TEST_F(FriendsPanelTest, RowsRebuiltWhileShownReloadTheView) {
  struct Change {
    int before;
    int after;
  };
  // One change shortens the list and one lengthens it. After 5 then 2 the old row numbers 2 to 4
  // no longer exist; after 2 then 5 there are rows the table has not shown before.
  for (const Change change : {Change{5, 2}, Change{2, 5}}) {
    SCOPED_TRACE(std::to_string(change.before) + " then " + std::to_string(change.after));
    platform.friends = friendsJson(numberedFriends(change.before));
    TXFriendsTableLayer* list = listOf(openFriends());
    ASSERT_NE(list->getTableView(), nullptr) << "friends known at opening build the table at once";

    std::vector<FriendRecord> renamed = numberedFriends(change.after);
    // Ids and row numbers stay the same, so only the changed name can tell a rebuilt row from an
    // old one.
    for (FriendRecord& f : renamed) f.name += " (new)";
    platform.friends = friendsJson(renamed);
    stepSeconds(0.5f);  // the first poll rebuilds the rows

    EXPECT_EQ(list->numberOfCellsInTableView(list->getTableView()), static_cast<unsigned>(change.after));
    const std::vector<eng::TableViewCell*> cells = shownCells(list);
    // The view holds three rows at most: 2 friends give 2 cells and 5 give 3.
    EXPECT_EQ(cells.size(), static_cast<std::size_t>(std::min(change.after, 3)));
    for (eng::TableViewCell* cell : cells) {
      ASSERT_LT(cell->getIdx(), renamed.size());
      EXPECT_EQ(nameShown(cell), renamed[cell->getIdx()].name);
    }
    // Far beyond the end of either list (5 rows of 70 are 350), to see that no cell is made for a
    // row past the last.
    list->getTableView()->setScrollY(1000);
    for (eng::TableViewCell* cell : shownCells(list))
      EXPECT_LT(cell->getIdx(), static_cast<unsigned>(change.after));
    EXPECT_FALSE(log.contains("no row")) << log.dump();

    // The panel must be gone before the next change, whose table has to come from a fresh opening.
    childOfType<TXFriendsLayer>(scene)->removeAllWithAnimation();
    stepSeconds(0.6f);
  }
}

TEST_F(FriendsPanelTest, WaitsWithTheIndicatorAndStopsPollingWhenFriendsArrive) {
  TXFriendsTableLayer* list = openFriendsList();
  stepSeconds(0.5f);
  // One poll fell within the opening helper and one within the half second just stepped.
  EXPECT_EQ(log.count("[loop] tableDataCheck"), 2u);
  const TXSpriteIndicator* indicator = childOfType<TXSpriteIndicator>(list);
  ASSERT_NE(indicator, nullptr);
  EXPECT_EQ(indicator->getSpinner()->getOpacity(), 255);
  EXPECT_EQ(list->getTableView(), nullptr);

  platform.friends = friendsJson(numberedFriends(1));
  stepSeconds(0.5f);
  EXPECT_EQ(childOfType<TXSpriteIndicator>(list), nullptr);
  EXPECT_EQ(shownCells(list).size(), 1u);
  stepSeconds(1.0f);
  // A further second would have brought two more polls; the count stays at the one that found the
  // friends.
  EXPECT_EQ(log.count("[loop] tableDataCheck"), 3u);
}

TEST_F(FriendsPanelTest, EmptyListRemovesTheIndicatorAndBuildsNoTable) {
  // An empty array is an answer, unlike no answer at all: waiting ends at the first poll though
  // there is nothing to show.
  platform.friends = "[]";
  TXFriendsTableLayer* list = listOf(openFriends());
  // Hidden until the first poll starts it.
  EXPECT_EQ(childOfType<TXSpriteIndicator>(list)->getSpinner()->getOpacity(), 0);
  stepSeconds(0.5f);
  EXPECT_EQ(childOfType<TXSpriteIndicator>(list), nullptr);
  EXPECT_EQ(list->getTableView(), nullptr);
}

TEST_F(FriendsPanelTest, FriendPictureIsReadOnlyUnderAPlainNameInTheWritableDirectory) {
  using namespace std::string_literals;
  const std::string writable = preparePictureTraps(".jpg");
  struct Case {
    std::string id;
    bool picture;
  };
  // The s suffix keeps the text after the zero character, which a plain literal would lose. The
  // last id, "7", is a proper name for which no picture is expected.
  const std::vector<Case> cases = {
      {"good", true}, {"../x", false}, {"a/b", false}, {"x\0y"s, false}, {"7", false}};
  std::vector<FriendRecord> friends;
  for (const Case& c : cases) friends.emplace_back(c.id, "Name", "10");
  platform.friends = friendsJson(friends);
  TXFriendsTableLayer* list = openFriendsList();

  for (std::size_t row = 0; row < cases.size(); ++row) {
    const Case& c = cases[row];
    SCOPED_TRACE("id " + printableText(c.id));
    // Cleared for each row, so that the count at the end belongs to this id alone.
    log.clear();
    // Asks the list for the cell directly, because five rows do not fit into the view at once.
    const eng::TableViewCell* cell =
        list->tableWithCellAtIndex(list->getTableView(), static_cast<unsigned>(row));
    const std::vector<eng::Node*> pictures = childrenTagged(cell, TXFriendsTableLayer::kPictureTag);
    // The stock picture is present in every row and comes first; a friend's own picture is added
    // after it.
    ASSERT_EQ(pictures.size(), c.picture ? 2u : 1u);
    EXPECT_NE(pictureOf(pictures.front()).find("mm_friends_profile.png"), std::string::npos);
    if (c.picture) {
      EXPECT_EQ(pictureOf(pictures.back()), writable + c.id + ".jpg");
      EXPECT_FLOAT_EQ(pictures.back()->getScale(), 0.68f);
    }
    // A name that leaves the directory is named in one log line; a missing file is no news.
    const bool hostile = !c.picture && c.id != "7";
    EXPECT_EQ(log.count("TXWritablePicture"), hostile ? 1u : 0u) << log.dump();
    if (hostile) {
      // The log has the id in printable form, so the zero character must be converted here in the
      // same way.
      EXPECT_TRUE(log.contains(printableText(c.id + ".jpg"))) << log.dump();
    }
  }
}

}  // namespace
}  // namespace tumbleroo::test
