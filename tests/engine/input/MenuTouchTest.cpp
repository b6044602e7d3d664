// How menus take touches: priority over layers, swallowing, order among menus, activation on
// lift, removal from a callback, and what an invisible menu claims.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Menu.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "tests/engine/input/MenuTestSupport.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {
namespace {

using eng::Menu;
using eng::MenuItem;
using eng::Point;
using eng::Size;

class MenuTouchTest : public EngineTest {
 protected:
  void SetUp() override {
    // The engine has to be set up first, because building the stage uses the director.
    EngineTest::SetUp();
    stage = runMenuStage();
  }

  // A menu at the scene's origin holding one 40 × 40 item centred on `centre`.
  Menu* addMenuWithItemAt(Point centre, int* activations) {
    MenuItem* item = countingItem({40, 40}, activations);
    item->setPosition(centre);
    Menu* menu = Menu::create(item);
    // Moving the menu from its default place at the window centre to (0, 0) makes the item's
    // position in the menu equal to its position in the scene.
    menu->setPosition(0, 0);
    stage.scene->addChild(menu);
    return menu;
  }

  MenuStage stage;
};

TEST_F(MenuTouchTest, ItemTakesTouchesBeforeTheLayerBeneathAndLeavesTheRest) {
  int activations = 0;
  addMenuWithItemAt({100, 100}, &activations);
  Finger finger;

  finger.tap({100, 100});
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(stage.beneath->began, 0);

  // The item spans 80 to 120 both ways, so this tap misses it and must pass on to the layer,
  // although the menu is still there.
  finger.tap({300, 250});
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(stage.beneath->began, 1);
}

TEST_F(MenuTouchTest, WindowSizedItemOfAMenuAtItsDefaultPositionSwallowsEveryTouch) {
  int activations = 0;
  MenuItem* blocker = countingItem(eng::Director::shared()->getWinSize(), &activations);
  // The item stays at the menu's origin, which lies at the window centre. With its centre anchor,
  // a window-sized item then covers exactly (0, 0) to (480, 320).
  Menu* menu = Menu::create(blocker);
  stage.scene->addChild(menu);
  EXPECT_EQ(menu->getPosition(), Point(240, 160));

  // The corners lie on the item's very edges, so they also check that the edges count as inside.
  const std::vector<Point> anywhere = {{0, 0},     {480, 320}, {0, 320}, {480, 0},
                                       {240, 160}, {1, 319},   {479, 1}};
  for (const Point p : anywhere) {
    Finger finger;
    finger.tap(p);
  }
  EXPECT_EQ(activations, static_cast<int>(anywhere.size()));
  EXPECT_EQ(stage.beneath->began, 0);
}

TEST_F(MenuTouchTest, LaterRegisteredMenuAtTheSamePriorityWins) {
  int first = 0, second = 0;
  addMenuWithItemAt({200, 200}, &first);
  // Same place and same priority as the first menu, so only the order of adding can decide between
  // them.
  Menu* later = addMenuWithItemAt({200, 200}, &second);
  Finger finger;

  finger.tap({200, 200});
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  // With the later menu gone the same tap has to reach the first one, which shows that it was only
  // covered and still takes touches.
  later->removeFromParentAndCleanup(true);
  finger.tap({200, 200});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(MenuTouchTest, ItemActivatesOnlyWhenTheFingerIsLiftedOverIt) {
  // The item covers (80..120, 80..120).
  struct Case {
    std::string name;
    Point down;
    // Sent between down and up. Cases without moves show that the place of the lift itself is
    // matched against the item: (120, 80) is its corner and still counts, while (121, 100) is one
    // point past the edge and does not.
    std::vector<Point> moves;
    Point up;
    // A touch that goes down beside the item is not claimed, so sliding onto the item later gives
    // 0. One that began on the item may leave and return and still gives 1.
    int expected;
  };
  const std::vector<Case> cases = {
      {"lifted where it went down", {100, 100}, {}, {100, 100}, 1},
      {"lifted elsewhere on the item", {100, 100}, {{110, 90}}, {119, 119}, 1},
      {"lifted on the item's edge", {100, 100}, {}, {120, 80}, 1},
      {"dragged off and lifted outside", {100, 100}, {{150, 100}}, {150, 100}, 0},
      {"lifted outside without a move", {100, 100}, {}, {121, 100}, 0},
      {"dragged off and back on", {100, 100}, {{200, 200}, {105, 95}}, {105, 95}, 1},
      {"went down beside it and slid on", {130, 100}, {{100, 100}}, {100, 100}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int activations = 0;
    Menu* menu = addMenuWithItemAt({100, 100}, &activations);
    Finger finger;
    finger.down(c.down);
    for (const Point p : c.moves) finger.move(p);
    finger.up(c.up);
    EXPECT_EQ(activations, c.expected);
    // The item's callback points at this round's activations, which is about to go out of scope,
    // and a menu left here would lie under the next case's menu.
    menu->removeFromParentAndCleanup(true);
  }
}

TEST_F(MenuTouchTest, SelectionFollowsTheFingerAndEndsWithTheTouch) {
  int activations = 0;
  Menu* menu = addMenuWithItemAt({100, 100}, &activations);
  auto* item = static_cast<MenuItem*>(menu->getChildren().front().get());
  Finger finger;

  finger.down({100, 100});
  EXPECT_TRUE(item->isSelected());
  finger.move({300, 300});
  EXPECT_FALSE(item->isSelected());
  finger.move({95, 105});
  EXPECT_TRUE(item->isSelected());
  // The finger is over the selected item at this moment, so the checks show that a cancel clears
  // the selection and the tracked item without activating.
  finger.cancel();
  EXPECT_FALSE(item->isSelected());
  EXPECT_EQ(activations, 0);
  EXPECT_EQ(menu->getTrackedItem(), nullptr);
}

TEST_F(MenuTouchTest, SlidingFromOneItemToAnotherActivatesNeither) {
  int left = 0, right = 0;
  MenuItem* a = countingItem({40, 40}, &left);
  MenuItem* b = countingItem({40, 40}, &right);
  a->setPosition(100, 100);
  b->setPosition(200, 100);
  Menu* menu = Menu::create(a, b);
  menu->setPosition(0, 0);
  stage.scene->addChild(menu);

  Finger finger;
  finger.down({100, 100});
  // The menu stays with the item the finger went down on. Reaching b deselects a but does not
  // select b, and so the lift over b activates nothing.
  finger.move({200, 100});
  EXPECT_FALSE(a->isSelected());
  EXPECT_FALSE(b->isSelected());
  finger.up({200, 100});
  EXPECT_EQ(left, 0);
  EXPECT_EQ(right, 0);
}

TEST_F(MenuTouchTest, MenuTracksOneFingerAtATime) {
  int activations = 0;
  addMenuWithItemAt({100, 100}, &activations);
  Finger first(1), second(2);

  first.down({100, 100});
  // Both fingers are over the item, but the menu already follows the first, so the second falls
  // through to the layer.
  second.down({105, 105});
  EXPECT_EQ(stage.beneath->began, 1);  // the second finger was not claimed
  // Lifting the unclaimed finger first must not end the tracked touch: the single activation comes
  // from the first finger's own lift.
  second.up({105, 105});
  first.up({100, 100});
  EXPECT_EQ(activations, 1);
}

TEST_F(MenuTouchTest, CallbackThatRemovesItsOwnMenuIsSafe) {
  int activations = 0;
  int tagSeenAfterRemoval = 0;
  // Captured by reference and filled in later, because the item and its callback have to exist
  // before the menu that holds them.
  Menu* menu = nullptr;
  MenuItem* item = MenuItem::create([&](eng::Object* sender) {
    ++activations;
    menu->removeFromParentAndCleanup(true);
    // The sender must outlive its menu until the callback returns.
    tagSeenAfterRemoval = static_cast<MenuItem*>(sender)->getTag();
  });
  item->setTag(7);
  item->setContentSize({40, 40});
  item->setPosition(100, 100);
  menu = Menu::create(item);
  menu->setPosition(0, 0);
  stage.scene->addChild(menu);
  step(1);  // the autorelease pool lets go, so the scene holds the only reference
  const std::size_t nodesBefore = eng::Node::liveNodeCount();

  Finger finger;
  finger.tap({100, 100});
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(tagSeenAfterRemoval, 7);
  // No step() runs between the tap and this count, so both nodes must be freed by the time the tap
  // returns, not a frame later.
  EXPECT_EQ(eng::Node::liveNodeCount(), nodesBefore - 2);  // menu and item are gone

  // The next touch reaches the layer beneath.
  finger.tap({100, 100});
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(stage.beneath->began, 1);
}

TEST_F(MenuTouchTest, MenuLeavingTheStageMidTouchDropsTheTouch) {
  int activations = 0;
  Menu* menu = addMenuWithItemAt({100, 100}, &activations);
  // This extra reference keeps the item alive after its menu has gone, so that its selection can
  // still be read at the end.
  eng::Ref<MenuItem> item(static_cast<MenuItem*>(menu->getChildren().front().get()));
  Finger finger;

  finger.down({100, 100});
  menu->removeFromParentAndCleanup(true);
  // The lift comes after the menu has left, so it must neither activate the item nor find it still
  // selected.
  finger.up({100, 100});
  EXPECT_EQ(activations, 0);
  EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuTouchTest, HiddenDisabledOrShrunkItemsClaimNothing) {
  struct Case {
    std::string name;
    // A plain function pointer will do because the lambdas capture nothing. Each gets all three
    // nodes and changes just one.
    void (*hide)(eng::Node* holder, Menu* menu, MenuItem* item);
  };
  const std::vector<Case> cases = {
      {"invisible menu", [](eng::Node*, Menu* m, MenuItem*) { m->setVisible(false); }},
      {"invisible ancestor", [](eng::Node* h, Menu*, MenuItem*) { h->setVisible(false); }},
      {"invisible item", [](eng::Node*, Menu*, MenuItem* i) { i->setVisible(false); }},
      {"disabled item", [](eng::Node*, Menu*, MenuItem* i) { i->setEnabled(false); }},
      {"item at scale 0", [](eng::Node*, Menu*, MenuItem* i) { i->setScale(0); }},
      {"ancestor at scale 0", [](eng::Node* h, Menu*, MenuItem*) { h->setScale(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A holder between scene and menu gives the ancestor cases a node to hide or shrink without
    // affecting the counting layer, which must still get the touch.
    eng::Node* holder = eng::Node::create();
    stage.scene->addChild(holder);
    int activations = 0;
    MenuItem* item = countingItem({40, 40}, &activations);
    item->setPosition(100, 100);
    Menu* menu = Menu::create(item);
    menu->setPosition(0, 0);
    holder->addChild(menu);
    c.hide(holder, menu, item);

    // The cases share one stage and its count keeps growing, so each compares with the value just
    // before its own tap.
    const int beneathBefore = stage.beneath->began;
    Finger finger;
    finger.tap({100, 100});
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(stage.beneath->began, beneathBefore + 1);
    holder->removeFromParentAndCleanup(true);
  }
}

TEST_F(MenuTouchTest, TouchIsMatchedInTheMenuSpaceUnderMovedAndScaledParents) {
  eng::Node* holder = eng::Node::create();
  holder->setPosition(100, 50);
  // A point in the menu lands on screen at 100 + 2x and 50 + 2y, so the item's far corner (15, 15)
  // comes out at (130, 80).
  holder->setScale(2);
  stage.scene->addChild(holder);
  int activations = 0;
  MenuItem* item = countingItem({10, 10}, &activations);
  item->setPosition(10, 10);  // covers (5..15) in the menu, (110..130, 60..80) on screen
  Menu* menu = Menu::create(item);
  menu->setPosition(0, 0);
  holder->addChild(menu);

  Finger finger;
  finger.tap({120, 70});
  finger.tap({129, 79});
  EXPECT_EQ(activations, 2);
  // (108, 70) maps back to x = 4 and (120, 82) to y = 16. Each is one point outside 5 to 15, so
  // both touches go to the layer.
  finger.tap({108, 70});
  finger.tap({120, 82});
  EXPECT_EQ(activations, 2);
  EXPECT_EQ(stage.beneath->began, 2);
}

TEST_F(MenuTouchTest, TopmostOfOverlappingItemsTakesTheTouch) {
  int below = 0, above = 0;
  MenuItem* low = countingItem({60, 60}, &below);
  MenuItem* high = countingItem({60, 60}, &above);
  low->setPosition(100, 100);
  high->setPosition(120, 100);
  // The items span 70 to 130 and 90 to 150 in x, so they overlap from 90 to 130. The one passed
  // later lies on top and is asked first.
  Menu* menu = Menu::create(low, high);
  menu->setPosition(0, 0);
  stage.scene->addChild(menu);

  Finger finger;
  finger.tap({110, 100});  // inside both
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
}

}  // namespace
}  // namespace tumbleroo::test
