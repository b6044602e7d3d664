// Every alert and share dialog a player meets, against golden pictures: the sign-out questions
// of the settings column's Facebook and Twitter buttons (while logged in), the result panel's
// two share dialogs, one of them typed into, and the shop's test alert on its last trade.
#include "TXLibrary/menu/TXShopLayer.h"
#include "TXLibrary/menu/TXShopTableLayer.h"
#include "engine/input/MenuItemImage.h"
#include "engine/ui/Keyboard.h"
#include "tests/TXLibrary/bridge/jni/ConnectorStandIn.h"
#include "tests/hosts/render/GoldenScreenTest.h"

namespace tumbleroo::test {
namespace {

class GoldenDialogScreensTest : public GoldenScreenTest {
 protected:
  // Lets the dialog bounce in and the screen behind it dim.
  void settle() { stepSeconds(0.5f); }
};

TEST_F(GoldenDialogScreensTest, SignOutQuestionsOfTheSettingsColumn) {
  const struct {
    void (*logIn)(bool);
    eng::Point button;  // in the settings column, slid in
    const char* golden;
  } networks[] = {
      {standIn::setFacebookLogin, {35, 225}, "alert_sign_out_facebook"},
      {standIn::setTwitterLogin, {35, 190}, "alert_sign_out_twitter"},
  };
  for (const auto& n : networks) {
    SCOPED_TRACE(n.golden);
    standIn::reset();
    n.logIn(true);
    openFromHome(kSettingsButton);
    tapAt(n.button);
    settle();
    EXPECT_TRUE(looksLike(n.golden));
    EXPECT_TRUE(textsReadable());
  }
}

TEST_F(GoldenDialogScreensTest, ShareDialogsOfAResult) {
  const struct {
    eng::Point button;  // on the result panel
    const char* golden;
  } networks[] = {{{370, 50}, "share_facebook"}, {{407, 50}, "share_twitter"}};
  for (const auto& n : networks) {
    SCOPED_TRACE(n.golden);
    openMainScene(TXMainScene::kModeResult, resultOf("1200", "0"));
    stepSeconds(1.5f);  // counted up
    tapAt(n.button);
    settle();
    EXPECT_TRUE(looksLike(n.golden));
    EXPECT_TRUE(textsReadable());
  }
}

// Clicked into, the share dialog's field takes the typing: the text keeps off the field's left
// edge and a caret blinks after it.
TEST_F(GoldenDialogScreensTest, ShareDialogTypedInto) {
  openMainScene(TXMainScene::kModeResult, resultOf("1200", "0"));
  stepSeconds(1.5f);
  tapAt({407, 50});
  settle();
  tapAt({240, 150});  // the field
  eng::Keyboard::shared().insertText("Beat that");
  step(5);  // the caret's shown half
  EXPECT_TRUE(looksLike("share_typing"));
  EXPECT_TRUE(textsReadable());
}

TEST_F(GoldenDialogScreensTest, ShopTestAlertOfTheLastTrade) {
  TXMainScene* main = openFromHome(kShopButton);
  const auto lists = nodesOfType<TXShopTableLayer>(main->getShopLayer());
  ASSERT_EQ(lists.size(), 1u);
  eng::TableView* table = lists.front()->getTableView();
  constexpr unsigned kLastTrade = 6;
  table->setScrollY(kLastTrade * TXShopTableLayer::kCellHeight);
  step(1);
  const eng::TableViewCell* cell = table->cellAtIndex(kLastTrade);
  ASSERT_NE(cell, nullptr);
  const auto buttons = nodesOfType<eng::MenuItemImage>(cell);
  ASSERT_EQ(buttons.size(), 1u);
  tapNode(buttons.front());
  settle();
  EXPECT_TRUE(looksLike("alert_shop_test"));
  EXPECT_TRUE(textsReadable());
}

}  // namespace
}  // namespace tumbleroo::test
