/*
 * Checks the settings manager: the music and effects switches, the gem and coin counters, the
 * first-play flag, the hidden friends and the list of more games fetched over HTTP. Switches and
 * counters end up in the engine's settings store, friend flags in the XML store, and tests read
 * those stores directly to see what was really kept. The manager and both stores are process-wide,
 * so restart drops them from memory and leaves their files, which is how a new process is played.
 * The more-games tests need the server's address set before the manager is first asked for the
 * list, since that call sends the request.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "TXLibrary/layers/TXString.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "TXLibrary/storage/TXXMLDatabase.h"
#include "engine/platform/SettingsStore.h"
#include "tests/TXLibrary/bridge/HttpServerTest.h"
#include "tests/TXLibrary/storage/XmlStoreTest.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

// Fetched anew on each use, so no test keeps a pointer from before a purge.
eng::SettingsStore* settings() {
  return eng::SettingsStore::shared();
}

// A new process on the same installation: the manager and both stores start from their files.
void restart() {
  // All three have to go: a manager left in place would answer the switches from memory, and the
  // test would not show what the files hold.
  TXDBManager::purgeForTesting();
  TXXMLDatabase::purgeForTesting();
  settings()->purge();
}

// Drops the manager on both sides of a test, because it lives for the whole process and would
// carry its switches into the next one. It goes before the base class takes the XML store's
// surroundings down.
class TXDBManagerTest : public XmlStoreTest {
 protected:
  void SetUp() override {
    XmlStoreTest::SetUp();
    TXDBManager::purgeForTesting();
  }
  void TearDown() override {
    TXDBManager::purgeForTesting();
    XmlStoreTest::TearDown();
  }
};

TEST_F(TXDBManagerTest, AFreshInstallSwitchesMusicAndEffectsOn) {
  TXDBManager* db = TXDBManager::shared();
  EXPECT_TRUE(db->getSettingBoolForType(TXDBManager::kTypeMusic));
  EXPECT_TRUE(db->getSettingBoolForType(TXDBManager::kTypeSoundEffects));
  for (const char* key : {"init_database", "setting_music", "setting_fx"}) {
    // The default is false, so a true answer can come just from a value that was written.
    EXPECT_TRUE(settings()->getBoolForKey(key, false)) << key;
  }
}

TEST_F(TXDBManagerTest, SwitchesSurviveARestartAndTheFirstRunDefaultsAreNotWrittenAgain) {
  TXDBManager::shared()->setSettingType(TXDBManager::kTypeMusic, false);
  // Writing the first-run defaults again on this start would turn the music back on.
  restart();
  TXDBManager* db = TXDBManager::shared();
  EXPECT_FALSE(db->getSettingBoolForType(TXDBManager::kTypeMusic));
  EXPECT_TRUE(db->getSettingBoolForType(TXDBManager::kTypeSoundEffects));
  // Read with the opposite default, which shows that false is stored and the key is not simply
  // missing.
  EXPECT_FALSE(settings()->getBoolForKey("setting_music", true));
}

TEST_F(TXDBManagerTest, SwitchesAreReadFromMemory) {
  TXDBManager* db = TXDBManager::shared();
  // Changes the store behind the manager's back. The manager goes on answering true until the
  // switch is changed through its own setter.
  settings()->setBoolForKey("setting_fx", false);
  EXPECT_TRUE(db->getSettingBoolForType(TXDBManager::kTypeSoundEffects));
  db->setSettingType(TXDBManager::kTypeSoundEffects, false);
  EXPECT_FALSE(db->getSettingBoolForType(TXDBManager::kTypeSoundEffects));
}

TEST_F(TXDBManagerTest, UnknownSwitchTypesReadFalseAndChangeNothing) {
  TXDBManager* db = TXDBManager::shared();
  // None of these codes belongs to one of the two switches; writing true and reading false back
  // shows that nothing is kept for them.
  for (int type : {-1, 0, 1, 2, 3, 6, 100}) {
    SCOPED_TRACE(type);
    db->setSettingType(type, true);
    EXPECT_FALSE(db->getSettingBoolForType(type));
  }
  EXPECT_TRUE(db->getSettingBoolForType(TXDBManager::kTypeMusic));
  EXPECT_TRUE(db->getSettingBoolForType(TXDBManager::kTypeSoundEffects));
}

TEST_F(TXDBManagerTest, CountersAreAddedToWithOneCodeAndReadWithAnother) {
  struct Case {
    int addType;
    int amount;
    int readType;
    const char* key;
  };
  // The cases build on each other: gems go from 0 to 5 and then to -3, so an amount is added, not
  // set, and the total is not held at zero. Coins end at 120.
  const std::vector<Case> cases = {
      {TXDBManager::kTypeGemsAdd, 5, TXDBManager::kTypeGemsRead, "database_gems"},
      {TXDBManager::kTypeGemsAdd, -8, TXDBManager::kTypeGemsRead, "database_gems"},
      {TXDBManager::kTypeCoinsAdd, 120, TXDBManager::kTypeCoinsRead, "database_coin"},
  };
  TXDBManager* db = TXDBManager::shared();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const int before = db->getSettingIntForType(c.readType);
    db->setSettingType(c.addType, c.amount);
    EXPECT_EQ(db->getSettingIntForType(c.readType), before + c.amount);
    EXPECT_EQ(settings()->getIntegerForKey(c.key, 0), before + c.amount);
    // A code for adding is not one for reading and gives 0, even though the counter behind it has
    // changed.
    EXPECT_EQ(db->getSettingIntForType(c.addType), 0);
  }
  // Neither an unknown code nor the code for reading may change a counter, so the totals stay at
  // -3 and 120.
  db->setSettingType(7, 50);
  db->setSettingType(TXDBManager::kTypeGemsRead, 50);
  EXPECT_EQ(db->getSettingIntForType(TXDBManager::kTypeGemsRead), -3);
  EXPECT_EQ(db->getSettingIntForType(TXDBManager::kTypeCoinsRead), 120);
}

TEST_F(TXDBManagerTest, IsFirstPlayAnswersTrueOnceEver) {
  // The first call also records that it was made, which is why the second answers false; the
  // restart shows that the record is in a file.
  EXPECT_TRUE(TXDBManager::shared()->isFirstPlay());
  EXPECT_FALSE(TXDBManager::shared()->isFirstPlay());
  restart();
  EXPECT_FALSE(TXDBManager::shared()->isFirstPlay());
}

TEST_F(TXDBManagerTest, FriendsAreShownUntilHiddenAndTheFlagLivesInTheXmlStore) {
  TXDBManager* db = TXDBManager::shared();
  EXPECT_TRUE(db->checkPlayerID("101"));
  // The stored flag has the opposite sense: setting a friend to false, not shown, writes true
  // under "id101", and showing 202 writes false. A friend without an element counts as shown.
  db->setPlayerID("101", false);
  EXPECT_FALSE(db->checkPlayerID("101"));
  EXPECT_TRUE(TXXMLDatabase::sharedUserDefault()->getBoolForKey("id101", false));
  db->setPlayerID("202", true);
  EXPECT_TRUE(db->checkPlayerID("202"));
  EXPECT_EQ(storeText(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<txdatabaseRoot><id101>true</id101><id202>false</id202></txdatabaseRoot>\n");
  restart();
  EXPECT_FALSE(TXDBManager::shared()->checkPlayerID("101"));
}

TEST_F(TXDBManagerTest, AFriendIdThatMakesNoXmlNameIsNeverStoredAndStaysShown) {
  TXDBManager* db = TXDBManager::shared();
  // A valid id is stored first, so the comparison afterwards is made against a file with something
  // in it to lose.
  db->setPlayerID("101", false);
  const std::string before = storeText();
  LogCapture log;
  // The id becomes part of an element name, and spaces and angle brackets cannot stand in one. The
  // write is refused, and the missing element then reads as shown.
  db->setPlayerID("1 <2>", false);
  EXPECT_TRUE(db->checkPlayerID("1 <2>"));
  EXPECT_EQ(storeText(), before);
  EXPECT_TRUE(log.contains("refused")) << log.dump();
}

// The whole friends list at once gives what asking for each friend gives, from any store.
TEST_F(TXDBManagerTest, AListOfFriendsIsAnsweredAsEachFriendAlone) {
  const std::vector<std::string> ids = {"101", "202", "303", "404", "505", "1 <2>", ""};
  const std::string root = "<?xml version=\"1.0\"?>\n<txdatabaseRoot>";
  // These stores try the cases where a lookup over the whole list could differ from single ones:
  // "TRUE", which is not the exact word, an element that occurs twice with different values, a
  // value split by a child element, and a file that breaks off.
  const std::string stores[] = {
      root + "<id101>true</id101><id202>false</id202><id404>TRUE</id404></txdatabaseRoot>",
      root + "<id505>false</id505><id505>true</id505><id>true</id><id101>tr<b/>ue</id101></txdatabaseRoot>",
      root + "<id101>true</id101><id202>true",  // cut off: what can be read counts
      "",
  };
  for (const std::string& store : stores) {
    SCOPED_TRACE(store);
    // The stores are dropped before the file is replaced, so both ways of asking start from the
    // new text.
    restart();
    writeStore(store);
    std::vector<bool> each;
    // The single answers serve as the expected result; what they should be is checked by the tests
    // above.
    for (const std::string& id : ids) each.push_back(TXDBManager::shared()->checkPlayerID(id));
    EXPECT_EQ(TXDBManager::shared()->checkPlayerIDs(ids), each);
  }
  EXPECT_EQ(TXDBManager::shared()->checkPlayerIDs({}), std::vector<bool>{});
}

// The more-games request against the local test server; TUMBLEROO_MOREGAMES_URL points at it.
class TXDBManagerMoreGamesTest : public HttpServerTest {
 protected:
  void SetUp() override {
    HttpServerTest::SetUp();
    // Makes the manager forget a list or a running request from an earlier test; once it has an
    // answer it does not ask again.
    restart();
  }
  void TearDown() override {
    // The manager is dropped while the server is still up, and the address is removed so that
    // later tests do not inherit it.
    restart();
    unsetenv("TUMBLEROO_MOREGAMES_URL");
    HttpServerTest::TearDown();
  }

  void useServer(const std::string& prefix) {
    // The last argument replaces a value already set, which the test with three prefixes relies
    // on.
    setenv("TUMBLEROO_MOREGAMES_URL", server->url(prefix).c_str(), 1);
  }

  // What the server answers a plain GET of the path.
  std::string serverSays(const std::string& path) {
    auto probe = eng::Ref<TNHttp>::adopt(new TNHttp);
    probe->setUrl(server->url(path).c_str());
    // Waits for the answer in place. The reference takes over the returned string and releases it
    // after the text has been copied out.
    return eng::Ref<TXString>::adopt(probe->httpSend_Sync())->text;
  }
  // Asking for the count does not add to it: the first test below asks twice and expects 1 both
  // times.
  int requestsSeenByServer() { return TXString(serverSays("/count")).toInt(); }

  // Polls like the more-games panel until the list is there (every answer brings one).
  eng::Array* pollUntilAnswered() {
    // Stays nullptr if the wait ends without an answer.
    eng::Array* list = nullptr;
    runFramesUntil([&] {
      list = TXDBManager::shared()->getMoregamesDicArray();
      return list != nullptr;
    });
    return list;
  }
};

// Gives no value when the list, the item or the key is missing or of another type, so a missing
// entry is not taken for an empty text.
std::optional<std::string> itemValue(const eng::Array* list, std::size_t index, const std::string& key) {
  const auto* item = list ? list->atAs<eng::Dictionary>(index) : nullptr;
  const auto* value = item ? item->getAs<TXString>(key) : nullptr;
  if (!value) return std::nullopt;
  return value->text;
}

TEST_F(TXDBManagerMoreGamesTest, TenCallsSendOneRequestAndTheListArrives) {
  useServer("");
  LogCapture log;
  testing::internal::CaptureStdout();
  // No frame passes between the calls, so no answer can be delivered yet, and the single trace
  // line shows that the nine later calls sent nothing.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(TXDBManager::shared()->getMoregamesDicArray(), nullptr);
  const std::string trace = testing::internal::GetCapturedStdout();
  EXPECT_EQ(trace, "Setting POST param: \"os\" => \"android\"\n");
  eng::Array* list = pollUntilAnswered();
  ASSERT_NE(list, nullptr) << log.dump();
  EXPECT_EQ(requestsSeenByServer(), 1);
  ASSERT_EQ(list->count(), 2u);
  EXPECT_EQ(list->atAs<eng::Dictionary>(0)->keys(),
            (std::vector<std::string>{"download", "explanation", "os", "image", "title"}));
  EXPECT_EQ(itemValue(list, 0, "title"), "Hop Hop");
  EXPECT_EQ(itemValue(list, 0, "download"), "http://example.invalid/hop");
  EXPECT_EQ(itemValue(list, 1, "title"), "Caf\xc3\xa9 Run");
  EXPECT_EQ(itemValue(list, 1, "explanation"), "");
  // Two more seconds of frames; the same pointer afterwards means that the list was kept and not
  // built again.
  step(120);
  EXPECT_EQ(TXDBManager::shared()->getMoregamesDicArray(), list);
  EXPECT_EQ(requestsSeenByServer(), 1);
}

TEST_F(TXDBManagerMoreGamesTest, TheServerReceivesAFormPostOfTheOneOsPairAtGetvalue) {
  useServer("");
  testing::internal::CaptureStdout();
  TXDBManager::shared()->getMoregamesDicArray();
  // The answer is awaited first, so the server has surely received the POST by the time it is
  // asked about it. The body ends with "&" after its one pair.
  pollUntilAnswered();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(serverSays("/last-getvalue"), "POST /getvalue application/x-www-form-urlencoded\nos=android&");
}

// Every answer ends the wait with a list, empty for one that brought none, and nothing is asked
// again in this process, however long it runs.
TEST_F(TXDBManagerMoreGamesTest, EveryAnswerGivesAListAndNoneIsAskedForAgain) {
  for (const char* prefix : {"/empty", "/missing", "/broken"}) {
    SCOPED_TRACE(prefix);
    // Needed in each round, because the list from the previous prefix would be returned without a
    // new request.
    restart();
    useServer(prefix);
    LogCapture log;
    testing::internal::CaptureStdout();  // the client's trace lines: one per request sent
    TXDBManager::shared()->getMoregamesDicArray();
    eng::Array* list = pollUntilAnswered();
    // 3600 frames, a minute of running time, in which a repeated request would show.
    step(60 * 60);
    eng::Array* later = TXDBManager::shared()->getMoregamesDicArray();
    // The capture ends before the first ASSERT, so a failure cannot leave the output redirected.
    const std::string trace = testing::internal::GetCapturedStdout();
    ASSERT_NE(list, nullptr) << log.dump();
    EXPECT_EQ(list->count(), 0u);
    EXPECT_EQ(later, list) << "asked again";
    // Has to come first: with no trace line at all, both searches below would give npos and
    // compare equal. Equal positions mean that the line occurs exactly once.
    ASSERT_NE(trace.find("Setting POST param"), std::string::npos);
    EXPECT_EQ(trace.find("Setting POST param"), trace.rfind("Setting POST param")) << trace;
  }
}

}  // namespace
}  // namespace tumbleroo::test
