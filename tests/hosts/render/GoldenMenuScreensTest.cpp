// The main scene's screens against golden pictures, reached the way a player reaches them:
// the launch picture, the settings column in both states, the help pages, the friends list
// with its message buttons, the home card and friends rows with seven-digit scores, each list
// of the shop and the more-games list with its credits.
#include <string>

#include "TXLibrary/layers/TXString.h"
#include "TXLibrary/menu/TXHelpLayer.h"
#include "TXLibrary/menu/TXMoreGamesLayer.h"
#include "TXLibrary/menu/TXMoreGamesTableLayer.h"
#include "TXLibrary/menu/TXScrollLayerPage.h"
#include "TXLibrary/menu/TXShopLayer.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "engine/platform/FileUtils.h"
#include "hosts/render/PngFile.h"
#include "tests/hosts/render/GoldenScreenTest.h"

namespace tumbleroo::test {
namespace {

class GoldenMenuScreensTest : public GoldenScreenTest {};

// The settings column's buttons once slid in: effects lowest, then music.
constexpr eng::Point kEffectsButton{35, 120};
constexpr eng::Point kMusicButton{35, 155};
// The friends bar's message switch and the shop column's list buttons, where they rest.
constexpr eng::Point kMessageSwitch{155, 172};
constexpr eng::Point kItemsOneButton{410, 98};
constexpr eng::Point kItemsTwoButton{410, 38};

TEST_F(GoldenMenuScreensTest, LaunchPictureAtStartUp) {
  openMainScene(TXMainScene::kModeIntro);
  EXPECT_TRUE(looksLike("menu_intro"));
}

TEST_F(GoldenMenuScreensTest, SettingsColumnOnThenOff) {
  TXMainScene* main = openFromHome(kSettingsButton);
  ASSERT_TRUE(main->getIsExpansionShown());
  EXPECT_TRUE(looksLike("settings_on"));
  EXPECT_TRUE(textsReadable());
  tapAt(kEffectsButton);
  tapAt(kMusicButton);
  step(10);
  EXPECT_TRUE(looksLike("settings_off"));
  EXPECT_TRUE(textsReadable());
}

TEST_F(GoldenMenuScreensTest, HelpFirstAndLastPage) {
  TXMainScene* main = openFromHome(kHelpButton);
  ASSERT_TRUE(main->getIsHelpShown());
  EXPECT_TRUE(looksLike("help_first_page"));
  tapNode(main->getHelpLayer()->getPager()->getNextItem());
  stepSeconds(1);
  ASSERT_EQ(main->getHelpLayer()->getPager()->getCurrentPage(), 1u);
  EXPECT_TRUE(looksLike("help_last_page"));
}

TEST_F(GoldenMenuScreensTest, FriendsListWithMessageButtons) {
  TXMainScene* main = openFromHome(kFriendsButton);
  ASSERT_TRUE(main->getIsFriendsShown());
  tapAt(kMessageSwitch);
  stepSeconds(0.5f);
  EXPECT_TRUE(looksLike("friends_messages"));
  EXPECT_TRUE(textsReadable(kFriendsRowFloors));
}

// Seven-digit bests and friends' scores: the home card's lower line stays inside the card, and
// a friend's row keeps its high score and rank whole, left of the check box.
TEST_F(GoldenMenuScreensTest, SevenDigitBestsOnTheCardAndTheFriendsRows) {
  platform->personal = 1234567;
  platform->allTime = 9999999;
  platform->setFriends({{"11", "Kiri", "9876543", "12", true}, {"12", "Moana", "1000000", "31"}});
  openHome();
  EXPECT_TRUE(looksLike("menu_seven_digits"));
  EXPECT_TRUE(textsReadable());
  tapAt(kFriendsButton);
  stepSeconds(1);
  EXPECT_TRUE(looksLike("friends_seven_digits"));
  EXPECT_TRUE(textsReadable(kFriendsRowFloors));
}

TEST_F(GoldenMenuScreensTest, ShopEachList) {
  TXMainScene* main = openFromHome(kShopButton);
  ASSERT_TRUE(main->getIsShopShown());
  EXPECT_TRUE(looksLike("shop_gems"));
  EXPECT_TRUE(textsReadable());
  tapAt(kItemsOneButton);
  stepSeconds(1);
  EXPECT_TRUE(looksLike("shop_items_1"));
  EXPECT_TRUE(textsReadable());
  tapAt(kItemsTwoButton);
  stepSeconds(1);
  EXPECT_TRUE(looksLike("shop_items_2"));
  EXPECT_TRUE(textsReadable());
}

// A tile in the game's colours with a round emblem, as the studio's server hands them out.
void writeGamePicture(const std::string& path, std::uint32_t background, std::uint32_t emblem) {
  constexpr int kSide = 40;
  render::Picture tile{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4)};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const float dx = x - kSide / 2.0f + 0.5f, dy = y - kSide / 2.0f + 0.5f;
      const std::uint32_t rgb = dx * dx + dy * dy < 0.09f * kSide * kSide ? emblem : background;
      std::uint8_t* p = &tile.rgba[(static_cast<std::size_t>(y) * kSide + x) * 4];
      p[0] = rgb >> 16 & 0xff;
      p[1] = rgb >> 8 & 0xff;
      p[2] = rgb & 0xff;
      p[3] = 255;
    }
  }
  std::string error;
  ASSERT_TRUE(render::savePng(tile, path, error)) << error;
}

TEST_F(GoldenMenuScreensTest, MoreGamesListAndCredits) {
  const std::string writable = eng::FileUtils::shared()->getWritablePath();
  writeGamePicture(writable + "pebble.png", 0x4682b4, 0xe6e6d2);
  writeGamePicture(writable + "lantern.png", 0x28285a, 0xfabe3c);
  writeGamePicture(writable + "moss.png", 0x3c783c, 0xbee678);
  const auto answer = eng::Ref<TXString>::adopt(new TXString(
      R"([{"download":"https://example.com/pebble","explanation":"Skip stones far","os":"android",)"
      R"("image":"pebble.png","title":"Pebble Hop"},)"
      R"({"download":"https://example.com/lantern","explanation":"Guide them home","os":"android",)"
      R"("image":"lantern.png","title":"Lantern Drift"},)"
      R"({"download":"https://example.com/moss","explanation":"Jump the roots","os":"android",)"
      R"("image":"moss.png","title":"Moss Runner"}])"));
  TXDBManager::shared()->http_didReceiveData(nullptr, answer.get());

  TXMainScene* main = openFromHome(kMoreGamesButton);
  stepSeconds(1);
  ASSERT_TRUE(main->getIsMoreGamesShown());
  const auto lists = nodesOfType<TXMoreGamesTableLayer>(main->getMoreGamesLayer());
  ASSERT_EQ(lists.size(), 1u);
  ASSERT_NE(lists.front()->getTableView(), nullptr) << "the list has not arrived";
  EXPECT_TRUE(looksLike("more_games_list"));
  EXPECT_TRUE(textsReadable());
  // Late in the roll: the author line, "Linker" and both contact lines are up.
  stepSeconds(12.5f);
  EXPECT_TRUE(looksLike("more_games_credits"));
  EXPECT_TRUE(textsReadable());
}

}  // namespace
}  // namespace tumbleroo::test
