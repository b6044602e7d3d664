/*
 * Opens the shop panel on a test scene and checks its sliding button column, its lists of rows,
 * what the row buttons set off and the coin and gem display. The fixture puts the panel on the
 * scene, finds its parts by type or tag, and moves time on by frames, 60 to the second. Tests that
 * work on rows go through openShopList, which waits until the opening animation is over, then
 * scroll a row into view before reading or tapping it. Purchases are caught by a platform object
 * registered with TXConnector, which has to be taken out again before the test ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/layers/TXNotificationCenter.h"
#include "TXLibrary/menu/TXCellParts.h"
#include "TXLibrary/menu/TXShopLayer.h"
#include "TXLibrary/menu/TXShopTableLayer.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemImage.h"
#include "engine/platform/FileUtils.h"
#include "tests/TXLibrary/bridge/jni/ConnectorStandIn.h"
#include "tests/TXLibrary/menu/PanelTest.h"
#include "tests/engine/graphics/PngTestFiles.h"

namespace tumbleroo::test {
namespace {

using eng::LabelTTF;

class ShopPanelTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    // Real item pictures, so that a row without one shows it left it out on purpose.
    eng::FileUtils::shared()->addSearchPath(dataDir());
    for (const char* file : {"cell_gem_1.png", "cell_gem_2.png", "cell_gem_3.png", "cell_trade_1.png",
                             "cell_trade_2.png", "cell_trade_3.png", "test_icon.png"}) {
      // Written before a panel is opened, because the pictures have to be on the search path by
      // the time the rows are built.
      writePng(dataDir() + file, 8, 8, coordinatePixels(8, 8));
    }
  }

  // The panel as the main scene opens it; the scene owns it.
  TXShopLayer* openShop() {
    TXShopLayer* panel = TXShopLayer::node();
    EXPECT_NE(panel, nullptr);
    panel->setAnchorPoint({0, 0});
    panel->setPosition(0, 0);
    scene->addChild(panel, 2);
    return panel;
  }
  TXShopTableLayer* openShopList() {
    TXShopTableLayer* list = listOf(openShop());
    // The column needs 0.65 s to slide in, so after 0.7 s the buttons stand still and can be
    // tapped.
    stepSeconds(0.7f);
    return list;
  }
  static TXShopTableLayer* listOf(const eng::Node* panel) { return childOfType<TXShopTableLayer>(panel); }
  static eng::Menu* columnOf(const eng::Node* panel) { return childOfType<eng::Menu>(panel); }
  eng::MenuItem* columnButton(int tag) const {
    // Needs an open panel on the scene, since the column is used without a null check. The result
    // is null if the tagged child is no menu item, as for the display.
    return dynamic_cast<eng::MenuItem*>(columnOf(childOfType<TXShopLayer>(scene))->getChildByTag(tag));
  }
  static eng::MenuItemImage* rowButtonOf(const eng::Node* cell) {
    // The button sits inside a tagged menu in the cell, not in the cell itself; a row without that
    // menu gives nullptr.
    const eng::Node* menu = cell->getChildByTag(kCellButtonMenuTag);
    return menu != nullptr ? childOfType<eng::MenuItemImage>(menu) : nullptr;
  }
  static std::string buttonTextOf(const eng::Node* cell) {
    const eng::MenuItemImage* button = rowButtonOf(cell);
    const LabelTTF* label = button != nullptr ? childOfType<LabelTTF>(button) : nullptr;
    // "(none)" tells a missing button or label apart from a label whose text is empty.
    return label != nullptr ? label->getString() : "(none)";
  }
  static std::string textOf(const eng::Node* cell, int tag) {
    const auto* label = dynamic_cast<const LabelTTF*>(cell->getChildByTag(tag));
    return label != nullptr ? label->getString() : "(none)";
  }
  // The cell showing the row, scrolled into view.
  static eng::TableViewCell* showRow(const TXShopTableLayer* list, unsigned row) {
    // Scrolling comes first because the table holds cells just for the rows in view: row 6 is
    // scrolled to 6 times the cell height, then looked up. Callers that cannot be sure of the row
    // check the result for nullptr.
    list->getTableView()->setScrollY(static_cast<float>(row) * TXShopTableLayer::kCellHeight);
    return list->getTableView()->cellAtIndex(row);
  }
  // Whether the test dialog of the last trade is on the screen.
  bool testAlertShown() const {
    // Searches the whole tree below the scene, so it does not matter which node the dialog hangs
    // on; the odd text is what identifies it.
    for (const LabelTTF* label : descendantsOfType<LabelTTF>(scene)) {
      if (label->getString() == "asdfasdf") return true;
    }
    return false;
  }
};

TEST_F(ShopPanelTest, ColumnSlidesInOneButtonAfterTheOtherAndClosingRemovesListThenPanel) {
  TXShopLayer* panel = openShop();
  const eng::Menu* column = columnOf(panel);
  ASSERT_NE(column, nullptr);
  // The column itself stays at x = 550 and its buttons move inside it: at -140 they stand at 410,
  // and on closing they go to +140, which is 690.
  EXPECT_FLOAT_EQ(column->getPositionX(), 480 + 70);
  const std::vector<int> order = {TXShopLayer::kTwoListTag, TXShopLayer::kOneListTag,
                                  TXShopLayer::kBasicListTag, TXShopLayer::kDisplayTag};
  ASSERT_EQ(column->getChildrenCount(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(column->getChildren()[i]->getTag(), order[i]);
    // From the bottom up: the button at index 0 is at y = 20, the display at index 3 at 20 + 180 =
    // 200.
    EXPECT_FLOAT_EQ(column->getChildren()[i]->getPositionY(), 20 + 60 * static_cast<float>(i));
  }
  // 23 frames are 0.383 s, just short of the display's start; the 16 after them make 39 frames,
  // 0.65 s.
  step(23);
  EXPECT_FLOAT_EQ(column->getChildByTag(TXShopLayer::kDisplayTag)->getPositionX(), 0)
      << "the display starts at 0.4 s";
  step(16);  // 0.65 s in all
  for (const auto& child : column->getChildren()) EXPECT_FLOAT_EQ(child->getPositionX(), -140);
  EXPECT_FLOAT_EQ(listOf(panel)->getScale(), 1.0f);

  panel->removeAllWithAnimation();
  // 9 frames are 0.15 s, exactly the display's wait and move. The basic list button began at 0.1 s
  // and is still on its way.
  step(9);
  // The display leaves first (0.05 s of wait, 0.1 s of move); the buttons wait 0.05 s more each.
  EXPECT_FLOAT_EQ(column->getChildByTag(TXShopLayer::kDisplayTag)->getPositionX(), 140);
  EXPECT_LT(column->getChildByTag(TXShopLayer::kBasicListTag)->getPositionX(), 140);
  // At 12 frames, 0.2 s, the list is already gone while the panel is still there.
  step(3);
  EXPECT_EQ(listOf(panel), nullptr);
  stepSeconds(0.3f);
  for (const auto& child : column->getChildren()) EXPECT_FLOAT_EQ(child->getPositionX(), 140);
  // 12 + 18 + 29 = 59 frames since closing began, so the panel is still on the scene; the next
  // frame completes one second and removes it. The scene owned it, so the pointer must not be used
  // after that.
  step(29);
  EXPECT_EQ(childOfType<TXShopLayer>(scene), panel);
  step(1);
  EXPECT_EQ(childOfType<TXShopLayer>(scene), nullptr);
}

TEST_F(ShopPanelTest, FirstListSellsFourGemPacksThenOffersThreeTrades) {
  TXShopTableLayer* list = openShopList();
  const std::vector<std::string> explanations = {"200 Gems",
                                                 "70 Gems",
                                                 "27 Gems",
                                                 "12 Gems",
                                                 "70 gems -> 1200 coins",
                                                 "30 gems -> 450 coins",
                                                 "10 gems -> 130 coins"};
  ASSERT_EQ(list->numberOfCellsInTableView(list->getTableView()), explanations.size());
  for (unsigned row = 0; row < explanations.size(); ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const eng::TableViewCell* cell = showRow(list, row);
    ASSERT_NE(cell, nullptr);
    // Rows 0 to 3 sell gems, rows 4 to 6 trade gems for coins.
    const bool trade = row >= 4;
    EXPECT_EQ(buttonTextOf(cell), trade ? "Trade" : "Buy");
    EXPECT_EQ(textOf(cell, kCellTitleTag), trade ? "Trade" : "Get More Gems");
    EXPECT_EQ(textOf(cell, kCellExplanationTag), explanations[row]);
    EXPECT_EQ(cell->getChildByTag(kCellExplanationTag)->getColor(), (eng::Color3B{220, 220, 220}));
    EXPECT_NE(cell->getChildByTag(TXShopTableLayer::kItemPictureTag), nullptr);
    // Checked after scrolling, so a cell that showed a new row but kept the tag of an earlier one
    // would fail here.
    EXPECT_EQ(rowButtonOf(cell)->getTag(), static_cast<int>(row));
  }
}

TEST_F(ShopPanelTest, OtherListsShowNoPictureAndTheirButtonsDoNothing) {
  TXShopTableLayer* list = openShopList();
  struct Case {
    int buttonTag;
    const char* title;
  };
  for (const Case c :
       {Case{TXShopLayer::kOneListTag, "oneShopItem"}, Case{TXShopLayer::kTwoListTag, "twoShopItem"}}) {
    SCOPED_TRACE(c.title);
    tapNode(columnButton(c.buttonTag));
    // Leaves time for the old rows to shrink away and the new one to grow; before that the table
    // still holds the old list.
    stepSeconds(1.0f);
    EXPECT_TRUE(log.contains("shopItemPressed tag : " + std::to_string(c.buttonTag)));
    ASSERT_EQ(list->numberOfCellsInTableView(list->getTableView()), 1u);
    eng::TableViewCell* cell = list->getTableView()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(textOf(cell, kCellTitleTag), c.title);
    EXPECT_EQ(textOf(cell, kCellExplanationTag), "In app purchas");
    EXPECT_EQ(cell->getChildByTag(TXShopTableLayer::kItemPictureTag), nullptr);
    EXPECT_EQ(buttonTextOf(cell), "Buy");

    // Counted before the tap, so that a dialog or message box added to the scene by the button
    // would show as a difference. Half a second is also what the test dialog is given to appear in
    // the last trade's test.
    const std::size_t onScene = scene->getChildrenCount();
    tapNode(rowButtonOf(cell));
    stepSeconds(0.5f);
    EXPECT_EQ(scene->getChildrenCount(), onScene);
    EXPECT_FALSE(testAlertShown());
  }
}

// The purchase types a host is told of; Java answers everything else.
class PurchaseTypes : public TXJavaPlatform {
 public:
  // Records the type instead of starting a purchase, which lets the test compare exactly what one
  // tap asked for.
  void purchaseToType(int type) override { types.push_back(type); }
  std::vector<int> types;
};

TEST_F(ShopPanelTest, EachGemPackRowAsksForItsOwnPackAndTheTradesForNothing) {
  TXShopTableLayer* list = openShopList();
  TXNotificationCenter::shared()->setActivitySceneDelegate(scene);
  PurchaseTypes asked;
  TXConnector::setPlatformAnswers(&asked);
  // The type expected is 2003 minus the row for the four packs, and an empty list means that
  // nothing is asked. Row 6 is left out because it opens the test dialog, which has its own test.
  struct Case {
    unsigned row;
    std::vector<int> types;
  };
  // "200 Gems", "70 Gems", "27 Gems" and "12 Gems", then two trades.
  const Case cases[] = {{0, {2003}}, {1, {2002}}, {2, {2001}}, {3, {2000}}, {4, {}}, {5, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row));
    // Both records are emptied for each row, or the calls of an earlier row would be counted for
    // this one.
    standIn::reset();
    asked.types.clear();
    tapNode(rowButtonOf(showRow(list, c.row)));
    EXPECT_EQ(asked.types, c.types);
    for (const std::u16string& call : standIn::calls())
      EXPECT_FALSE(call.starts_with(u"purchase")) << "Java was asked";
    // Compares two conditions: a message box has to be there for rows 0 to 3 and has to be absent
    // for rows 4 and 5.
    EXPECT_EQ(TXNotificationCenter::shared()->getMessageBox() != nullptr, !c.types.empty())
        << "the waiting message of a purchase";
    // Waits until the message has timed out; a box left over from row 3 would otherwise make the
    // check of row 4 fail.
    stepSeconds(TXConnector::kPurchaseWaitSeconds + 0.1f);
    EXPECT_EQ(TXNotificationCenter::shared()->getMessageBox(), nullptr);
  }
  // The connector holds a pointer to a local object, so it is cleared before that object goes. The
  // loop uses EXPECT and not ASSERT, so a failed check still reaches this line.
  TXConnector::setPlatformAnswers(nullptr);
  EXPECT_FALSE(testAlertShown());
}

TEST_F(ShopPanelTest, LastTradeOfTheFirstListOpensTheTestDialog) {
  TXShopTableLayer* list = openShopList();
  tapNode(rowButtonOf(showRow(list, 6)));
  stepSeconds(0.5f);
  EXPECT_TRUE(testAlertShown());
}

TEST_F(ShopPanelTest, DisplayReadsZeroCoinsAndZeroGemsWhateverTheCounters) {
  // Amounts other than zero go in first; a display that read the counters would show "1200 coins"
  // and "70 gems".
  TXDBManager::shared()->setSettingType(TXDBManager::kTypeGemsAdd, 70);
  TXDBManager::shared()->setSettingType(TXDBManager::kTypeCoinsAdd, 1200);
  const eng::Node* display = columnOf(openShop())->getChildByTag(TXShopLayer::kDisplayTag);
  ASSERT_NE(display, nullptr);
  std::vector<std::string> shown;
  // The labels are nested: an icon holds the amount, and the amount holds its unit, placed 5 to
  // the right of the amount's width.
  for (const eng::Sprite* icon : childrenOfType<eng::Sprite>(display)) {
    const LabelTTF* amount = childOfType<LabelTTF>(icon);
    if (amount == nullptr) continue;  // the display's own background
    const LabelTTF* unit = childOfType<LabelTTF>(amount);
    ASSERT_NE(unit, nullptr);
    shown.push_back(amount->getString() + " " + unit->getString());
    EXPECT_FLOAT_EQ(unit->getPositionX(), amount->getContentSize().width + 5);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"0 coins", "0 gems"}));
}

TEST_F(ShopPanelTest, SwitchingListsShrinksTheRowsAwayThenGrowsTheNewOnes) {
  TXShopTableLayer* list = openShopList();
  const std::vector<eng::TableViewCell*> before = list->getTableView()->getCellsInUse();
  ASSERT_EQ(before.size(), 3u);
  // Held by a reference and not a bare pointer, so the scale can still be read if the table lets
  // the old cell go.
  const eng::Ref<eng::Node> firstPart(before.front()->getChildren().front().get());
  tapNode(columnButton(TXShopLayer::kOneListTag));
  float largest = firstPart->getScale();
  for (int frame = 1; frame < 18; ++frame) {  // 0.3 s with the tap's frame
    step(1);
    // The scale is sampled on each frame because the swelling is over before the 0.3 s end;
    // reading it once at the end would show just the 0.
    largest = std::max(largest, firstPart->getScale());
  }
  EXPECT_GT(largest, 1.25f) << "each part first swells";
  EXPECT_FLOAT_EQ(firstPart->getScale(), 0) << "then shrinks away";
  EXPECT_EQ(list->getTableView()->getCellsInUse().size(), 3u) << "the old rows are still shown";

  stepSeconds(1.0f);
  const std::vector<eng::TableViewCell*> after = list->getTableView()->getCellsInUse();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(textOf(after.front(), kCellTitleTag), "oneShopItem");
  for (const auto& child : after.front()->getChildren()) {
    // For the button it is the item inside the menu that is scaled, not the menu, so the check
    // goes one level deeper there.
    const eng::Node* part =
        child->getTag() == kCellButtonMenuTag ? child->getChildren().front().get() : child.get();
    EXPECT_FLOAT_EQ(part->getScale(), 1.0f);
  }

  // The list already shown plays the animation again.
  tapNode(columnButton(TXShopLayer::kOneListTag));
  const eng::Ref<eng::Node> again(list->getTableView()->getCellsInUse().front()->getChildren().front().get());
  // With the tap's own frame this is 6 frames, 0.1 s, when the parts are at their swollen size.
  step(5);
  EXPECT_GT(again->getScale(), 1.25f);
  stepSeconds(1.0f);
  EXPECT_EQ(textOf(list->getTableView()->getCellsInUse().front(), kCellTitleTag), "oneShopItem");
}

}  // namespace
}  // namespace tumbleroo::test
