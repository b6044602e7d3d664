// Friends lists with hostile values, as the platform could hand them over, through both screens
// that show them: the race bar of a running game and the friends panel of the main menu. Each
// list either comes through with every value whole (non-text values as empty text) or not at
// all; nothing crashes, and a friend id never becomes a store key it cannot be.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/layers/TXSpriteIndicator.h"
#include "TXLibrary/layers/TXString.h"
#include "TXLibrary/menu/TXFriendsTableLayer.h"
#include "TXLibrary/menu/TXMainScene.h"
#include "TXLibrary/menu/TXSpriteCheckBox.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "TXLibrary/storage/TXXMLDatabase.h"
#include "engine/input/MenuItemImage.h"
#include "engine/scene/Director.h"
#include "engine/ui/TableView.h"
#include "game/RaceField.h"
#include "game/StartScene.h"
#include "game/TXDisplayScore.h"
#include "tests/game/FakePlatform.h"
#include "tests/game/FrameCount.h"
#include "tests/reliability/SessionTest.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using namespace std::string_literals;

// One friend object with its members as raw JSON text.
std::string friendJson(const std::string& id, const std::string& name,
                       const std::string& highScore = "\"100\"") {
  return "{\"id\":" + id + ",\"name\":" + name + ",\"highScore\":" + highScore + ",\"rank\":\"1\"}";
}
std::string jsonText(const std::string& text) {
  return "\"" + text + "\"";
}
std::string listOf(const std::vector<std::string>& objects) {
  std::string json = "[";
  for (const std::string& object : objects) json += (json.size() > 1 ? "," : "") + object;
  return json + "]";
}

struct Friend {
  std::string id;
  std::string name;
};

struct HostileList {
  const char* what;
  std::string json;
  std::optional<std::vector<Friend>> friends;  // what comes through; none: no list at all
};

std::vector<HostileList> hostileLists() {
  const std::string tenKilobytes(10000, 'W');
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  std::vector<Friend> many;
  std::vector<std::string> manyJson;
  for (int i = 0; i < 300; ++i) {
    many.push_back({std::to_string(i), "Friend " + std::to_string(i)});
    manyJson.push_back(friendJson(jsonText(many.back().id), jsonText(many.back().name)));
  }
  return {
      {"format directives and markup",
       listOf({friendJson("\"1\"", "\"%n%s%x%n\""), friendJson("\"2\"", "\"<b>&amp;</b>\\n\\t\""),
               friendJson("\"3\"", jsonText(tenKilobytes)), friendJson("\"4\"", "\"\"")}),
       std::vector<Friend>{{"1", "%n%s%x%n"}, {"2", "<b>&amp;</b>\n\t"}, {"3", tenKilobytes}, {"4", ""}}},
      {"ids that name paths",
       listOf({friendJson("\"../../etc/passwd\"", "\"Dot\""), friendJson("\"/tmp/x\"", "\"Slash\""),
               friendJson("\"a\\\\b\"", "\"Back\""), friendJson("\"a\\u0000b\"", "\"Nul\"")}),
       std::vector<Friend>{
           {"../../etc/passwd", "Dot"}, {"/tmp/x", "Slash"}, {"a\\b", "Back"}, {"a\0b"s, "Nul"}}},
      {"non-ASCII and bytes that are not UTF-8",
       listOf({friendJson("\"5\"", "\"Zo\xc3\xab \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80\""),
               friendJson("\"6\"", "\"\xff\xfe bad\""), friendJson("\"7\"", "\"cut \xc3\""),
               friendJson("\"8\"", "\"\xed\xa0\x80 \xc0\xaf\"")}),
       std::vector<Friend>{{"5", "Zo\xc3\xab \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80"},
                           {"6", "\xff\xfe bad"},
                           {"7", "cut \xc3"},
                           {"8", "\xed\xa0\x80 \xc0\xaf"}}},
      {"escapes above 255",
       listOf({friendJson("\"9\"", "\"\\u4e2d\\u6587\""), friendJson("\"10\"", "\"\\ud83d\\ude00\""),
               friendJson("\"\\u00ff\"", "\"\\u0100\"")}),
       std::vector<Friend>{
           {"9", "\xe4\xb8\xad\xe6\x96\x87"}, {"10", "\xf0\x9f\x98\x80"}, {"\xc3\xbf", "\xc4\x80"}}},
      {"a lone surrogate escape", listOf({friendJson("\"11\"", "\"\\ud800\"")}), std::nullopt},
      {"numbers and other values where text belongs",
       listOf({friendJson("12", "42", "100"), friendJson("true", "[\"x\"]", "null"),
               friendJson("\"13\"", "{\"first\":\"Ann\"}", "-0.5e300")}),
       std::vector<Friend>{{"", ""}, {"", ""}, {"13", ""}}},
      // The reader refuses a number beyond a double, and with it the whole text.
      {"a number beyond a double", listOf({friendJson("\"18\"", "\"Big\"", "1e999")}), std::nullopt},
      // Past the converter's depth the whole text is refused.
      {"deep nesting inside a record", listOf({friendJson("\"14\"", deep)}), std::nullopt},
      {"deep nesting beside the records", "[" + deep + "," + friendJson("\"15\"", "\"Ok\"") + "]",
       std::nullopt},
      {"elements that are not records", "[1,\"x\",null,[]," + friendJson("\"16\"", "\"Only\"") + "]",
       std::vector<Friend>{{"16", "Only"}}},
      {"not a list", "{\"id\":\"17\",\"name\":\"Lone\"}", std::nullopt},
      {"three hundred friends", listOf(manyJson), many},
  };
}

class HostileFriendsTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    platform.personal = 50;
    platform.allTime = 1000000;
  }

  // A fresh connector and stores, so no list or flag crosses from one case to the next.
  void freshServices() {
    TXConnector::resetForTesting();
    TXDBManager::purgeForTesting();
    TXXMLDatabase::purgeForTesting();
    std::filesystem::remove(dataDir() + "txdatabase.xml");
  }

  void checkTheRace(const HostileList& list) {
    eng::Director::shared()->replaceScene(StartScene::scene());
    step(1);
    ASSERT_NE(runningGame(), nullptr);
    TXDisplayScore* bar = runningGame()->getScoreBar();
    const std::vector<Friend> expected = list.friends.value_or(std::vector<Friend>{});
    // The bar holds the entries (and marks) of as many friends as it draws: with every score the
    // same, the first of the list.
    const std::size_t onBar = std::min(expected.size(), RaceField::kMostMarks);
    ASSERT_EQ(bar->getFriendEntries()->count(), onBar);
    for (std::size_t i = 0; i < onBar; ++i) {
      const auto* entry = bar->getFriendEntries()->atAs<eng::Dictionary>(i);
      EXPECT_EQ(entry->getAs<TXString>("name")->text, expected[i].name) << "friend " << i;
    }
    // Past every friend at once, and the personal best first: a banner each for as many as one
    // change of the score shows, and the game runs on.
    bar->setScore(200);
    const std::vector<std::string> texts = textsBelow(bar);
    const auto bannered = static_cast<std::size_t>(TXDisplayScore::kMostBannersPerChange - 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const Friend& f = expected[i];
      if (f.name.empty()) continue;  // a banner without a name carries no label
      EXPECT_EQ(std::count(texts.begin(), texts.end(), "Outstripped the " + f.name), i < bannered ? 1 : 0)
          << f.id;
    }
    step(framesFor(1.0));
  }

  void checkThePanel(const HostileList& list) {
    openPlainMainScene();
    step(framesFor(1.0));
    host.tap(centreOf(menuBarButton(TXMainScene::kTagFriends)));
    step(framesFor(1.0));
    const auto lists = nodesBelow<TXFriendsTableLayer>(runningMain());
    ASSERT_EQ(lists.size(), 1u);
    TXFriendsTableLayer* panel = lists.front();
    eng::TableView* table = panel->getTableView();
    if (!list.friends || list.friends->empty()) {
      EXPECT_EQ(table, nullptr);
      EXPECT_EQ(nodesBelow<TXSpriteIndicator>(panel).size(), list.friends ? 0u : 1u) << "waiting";
      return;
    }
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(panel->numberOfCellsInTableView(table), list.friends->size());
    for (unsigned row = 0; row < list.friends->size(); ++row) {
      const std::string& name = (*list.friends)[row].name;
      const std::vector<std::string> texts = textsBelow(panel->tableWithCellAtIndex(table, row));
      EXPECT_NE(std::find(texts.begin(), texts.end(), name), texts.end()) << "row " << row;
    }
    step(1);
    switchTheFirstBoxOff(panel, list.friends->front().id);
  }

  // The first row's check box, switched off by a tap: a friend id that can be a store key is
  // hidden from then on, any other is refused, and the store stays readable.
  void switchTheFirstBoxOff(TXFriendsTableLayer* panel, const std::string& id) {
    eng::TableViewCell* cell = panel->getTableView()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    const auto boxes = nodesBelow<TXSpriteCheckBox>(cell);
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(boxes.front()->getIsCheckBox());
    host.tap(centreOf(nodesBelow<eng::MenuItemImage>(boxes.front()).front()));
    step(1);
    EXPECT_FALSE(boxes.front()->getIsCheckBox());
    const bool hidden = !TXDBManager::shared()->checkPlayerID(id);
    EXPECT_TRUE(hidden || log.contains("refused")) << log.dump();
    ASSERT_NE(TXXMLDatabase::sharedUserDefault(), nullptr);
    EXPECT_TRUE(TXXMLDatabase::sharedUserDefault()->getBoolForKey("idkeeps", true));
  }

  FakePlatform platform;
  LogCapture log;
};

TEST_F(HostileFriendsTest, EachListComesThroughWholeOrNotAtAllInTheRaceAndThePanel) {
  for (const HostileList& list : hostileLists()) {
    SCOPED_TRACE(list.what);
    freshServices();
    log.clear();
    platform.friends = list.json;
    checkTheRace(list);
    checkThePanel(list);
  }
}

}  // namespace
}  // namespace tumbleroo::test
