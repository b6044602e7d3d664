#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/layers/TXString.h"
#include "app/TXManagerAudio.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SoundEngine.h"
#include "tests/TXLibrary/bridge/jni/ConnectorStandIn.h"

namespace {

namespace standIn = tumbleroo::test::standIn;
using Calls = std::vector<std::u16string>;

// Starts every test with an initialised connector and a stand-in that has recorded nothing.
class TXConnectorTest : public tumbleroo::test::StandInTest {
 protected:
  // The order matters: the first shared() after a reset makes Java calls of its own,
  // reloadFriends() and init(), and the second standIn::reset() drops them from the record.
  void SetUp() override {
    StandInTest::SetUp();
    TXConnector::resetForTesting();
    connector = TXConnector::shared();
    standIn::reset();
  }
  void TearDown() override {
    TXConnector::resetForTesting();
    StandInTest::TearDown();
  }

  // The record of each friend, key by key, as "key=value" texts.
  static std::vector<std::vector<std::string>> records(eng::Array* friends) {
    std::vector<std::vector<std::string>> result;
    for (const auto& item : *friends) {
      // An item that is not a dictionary still adds an empty record, so it shows up as a mismatch
      // in the comparison instead of vanishing from it.
      auto* record = dynamic_cast<eng::Dictionary*>(item.get());
      std::vector<std::string>& fields = result.emplace_back();
      if (record == nullptr) continue;
      for (const auto& [key, value] : *record) {
        auto* text = dynamic_cast<TXString*>(value.get());
        fields.push_back(key + "=" + (text ? text->text : "(not a TXString)"));
      }
    }
    return result;
  }

  TXConnector* connector = nullptr;
};

// Repeats the first use inside the test, because the fixture has already thrown away the record of
// its own. The result is kept in first, as the fixture's pointer belongs to the connector from
// before this reset.
TEST_F(TXConnectorTest, FirstUseRunsInitOnceInOrder) {
  TXConnector::resetForTesting();
  TXManagerAudio::resetForTesting();
  eng::SoundEngine::install(nullptr);
  // Switched on beforehand, so that finding it off below proves that the first use turned it off.
  eng::FileUtils::shared()->setPopupNotify(true);
  TXConnector* first = TXConnector::shared();
  EXPECT_EQ(standIn::calls(), (Calls{u"reloadFriends()", u"init()"}));
  EXPECT_FALSE(eng::FileUtils::shared()->isPopupNotify());
  auto* sound = dynamic_cast<eng::RecordingSoundEngine*>(eng::SoundEngine::shared());
  ASSERT_NE(sound, nullptr);
  EXPECT_FALSE(sound->calls().empty()) << "the audio manager did not preload its sounds";
  EXPECT_FALSE(first->getIsOpenFentLogin());
  EXPECT_EQ(TXConnector::shared(), first);
  // The size is still 2 after another shared(), so the later call added nothing to the record.
  EXPECT_EQ(standIn::calls().size(), 2u) << "init ran twice";
}

TEST_F(TXConnectorTest, ScoreGettersAskJavaToReloadBeforeTheyRead) {
  standIn::setPersonalHighScore(1200);
  standIn::setAllTimeHighScore(98765);
  EXPECT_EQ(connector->getPersonalHighScore(), 1200);
  EXPECT_EQ(connector->getAllTimeHighScore(), 98765);
  EXPECT_EQ(standIn::calls(), (Calls{u"reloadPersonalHighScore()", u"getPersonalHighScore()",
                                     u"reloadAllTimeHighScore()", u"getAllTimeHighScore()"}));
}

// One action on the connector and the complete list of Java calls it must leave; an empty list
// means that Java must not be reached.
struct Operation {
  const char* name;
  std::function<void(TXConnector*)> run;
  Calls recorded;
};

TEST_F(TXConnectorTest, OperationsReachTheirJavaMethods) {
  const Operation operations[] = {
      {"openURL",
       [](TXConnector* c) { c->openURL("https://example.org/more"); },
       {u"openURL(https://example.org/more)"}},
      {"setAdViewHidden", [](TXConnector* c) { c->setAdViewHidden(true); }, {u"setAdViewHidden(true)"}},
      {"submitHighScore", [](TXConnector* c) { c->submitHighScore(4321); }, {u"submitHighScore(4321)"}},
      {"showLeaderboard", [](TXConnector* c) { c->showLeaderboard(); }, {u"showLeaderboard()"}},
      {"showAchievements", [](TXConnector* c) { c->showAchievements(); }, {u"showAchievements()"}},
      {"showAddFriend", [](TXConnector* c) { c->showAddFriend(); }, {u"showAddFriend()"}},
      {"reloadFriends", [](TXConnector* c) { c->reloadFriends(); }, {u"reloadFriends()"}},
      {"sendFacebookMassage",
       [](TXConnector* c) { c->sendFacebookMassage("1", "2", "3", "4", "5 😀"); },
       {u"sendFacebookMassage(1, 2, 3, 4, 5 😀)"}},
      {"showOpenFeint, messegeToUserId",
       [](TXConnector* c) {
         // Neither of these may reach Java, hence the empty record expected for the pair.
         c->showOpenFeint();
         c->messegeToUserId("42");
       },
       {}},
  };
  for (const Operation& operation : operations) {
    SCOPED_TRACE(operation.name);
    // Without this reset each row would also see the calls of the rows before it.
    standIn::reset();
    operation.run(connector);
    EXPECT_EQ(standIn::calls(), operation.recorded);
  }
}

TEST_F(TXConnectorTest, TweetsGetTheHashtagAndAreNeverCut) {
  const std::string sixty(60, 'x');
  connector->sendTwitterMassage(sixty);
  // The suffix has 11 characters with its leading space, so 60 + 11 gives 71 units, and the whole
  // text has to arrive.
  const std::u16string tweet = std::u16string(60, u'x') + u" #quillfern";
  EXPECT_EQ(tweet.size(), 71u);
  EXPECT_EQ(standIn::calls(), Calls{u"sendTwitterMassage(" + tweet + u")"});

  standIn::reset();
  // The "%s" must come through literally, which shows that the message is not used as a format
  // string; the emoji checks text beyond the BMP on the same path.
  connector->sendTwitterMassage("%s 😀");
  EXPECT_EQ(standIn::calls(), Calls{u"sendTwitterMassage(%s 😀 #quillfern)"});
}

// The list mixes a full record, a bare number and a record with missing keys. The number 5 yields
// no record, the unknown key "extra" is dropped, and keys absent from the second friend appear
// with empty values, so both records have the same six keys in the same order.
TEST_F(TXConnectorTest, FriendRecordsComeFromTheSecondAnswerWithEveryKey) {
  const std::u16string json =
      u"[{\"id\":\"7\",\"name\":\"Ann 😀\",\"online\":\"1\",\"highScore\":\"1500\",\"rank\":\"3\","
      u"\"lastPlayedGame\":\"Tumbleroo\",\"extra\":\"x\"},"
      u"5,"
      u"{\"id\":\"8\",\"name\":\"Bo\",\"highScore\":\"900\"}]";
  standIn::setFriendsJson(json);
  eng::Array* friends = connector->getFriendDicArray();
  ASSERT_NE(friends, nullptr);
  EXPECT_EQ(records(friends),
            (std::vector<std::vector<std::string>>{
                {"id=7", "name=Ann 😀", "online=1", "highScore=1500", "rank=3", "lastPlayedGame=Tumbleroo"},
                {"id=8", "name=Bo", "online=", "highScore=900", "rank=", "lastPlayedGame="},
            }));
  // A usable answer is fetched twice for one list, whereas a null answer is asked for only once,
  // as the next test shows.
  EXPECT_EQ(standIn::calls(), (Calls{u"getFriendsJson()", u"getFriendsJson()"}));
  const std::string jsonUtf8 =
      "[{\"id\":\"7\",\"name\":\"Ann 😀\",\"online\":\"1\",\"highScore\":\"1500\",\"rank\":\"3\","
      "\"lastPlayedGame\":\"Tumbleroo\",\"extra\":\"x\"},5,{\"id\":\"8\",\"name\":\"Bo\",\"highScore\":"
      "\"900\"}]";
  // The expected log line ends with a space after the JSON text, and its emoji must be plain
  // UTF-8.
  EXPECT_TRUE(log.contains("libTXConnector: getFriendsJsonJNI : " + jsonUtf8 + " ")) << log.dump();
}

// Separates two kinds of useless answer: null leaves the stored list alone, while a text that is
// not an array replaces it with none.
TEST_F(TXConnectorTest, WithoutAnAnswerThePreviousFriendListStays) {
  EXPECT_EQ(connector->getFriendDicArray(), nullptr) << "no list was ever loaded";
  EXPECT_EQ(standIn::calls(), Calls{u"getFriendsJson()"});

  standIn::setFriendsJson(u"[{\"id\":\"1\"}]");
  eng::Array* loaded = connector->getFriendDicArray();
  ASSERT_NE(loaded, nullptr);
  standIn::setFriendsJson(std::nullopt);
  standIn::reset();
  // Comparing pointers shows that the very same list object is returned, not an equal copy.
  EXPECT_EQ(connector->getFriendDicArray(), loaded);
  EXPECT_EQ(records(loaded), (std::vector<std::vector<std::string>>{
                                 {"id=1", "name=", "online=", "highScore=", "rank=", "lastPlayedGame="}}));
  EXPECT_EQ(standIn::calls(), Calls{u"getFriendsJson()"});

  standIn::setFriendsJson(u"{\"id\":\"1\"}");
  EXPECT_EQ(connector->getFriendDicArray(), nullptr) << "a text that is not an array stores none";
  standIn::setFriendsJson(std::nullopt);
  // The stored none persists too: a null answer after the bad text does not bring back the list
  // loaded earlier.
  EXPECT_EQ(connector->getFriendDicArray(), nullptr);
}

// Counts the converter's start lines in the log to see whether a text was parsed again. Two reads
// of the Ann text give one start and the same array; changing the name to Bea raises the count to
// 2.
TEST_F(TXConnectorTest, TheSameFriendsTextGivesTheSameRecordsWithoutConvertingAgain) {
  standIn::setFriendsJson(u"[{\"id\":\"1\",\"name\":\"Ann\"}]");
  eng::Array* first = connector->getFriendDicArray();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(connector->getFriendDicArray(), first);
  EXPECT_EQ(log.count("[TDJson] - start -"), 1u) << log.dump();
  EXPECT_EQ(log.count("getFriendsJsonJNI : "), 2u) << "every answer is still logged";

  standIn::setFriendsJson(u"[{\"id\":\"1\",\"name\":\"Bea\"}]");
  eng::Array* changed = connector->getFriendDicArray();
  ASSERT_NE(changed, nullptr);
  // Index 1 is the name, because the fields of a record start with id and then name.
  EXPECT_EQ(records(changed).front()[1], "name=Bea");
  EXPECT_EQ(log.count("[TDJson] - start -"), 2u);

  // A text that is no list stores none, again and again.
  standIn::setFriendsJson(u"{}");
  EXPECT_EQ(connector->getFriendDicArray(), nullptr);
  EXPECT_EQ(connector->getFriendDicArray(), nullptr);
}

class CountingDelegate : public TXOpenFeintDelegate {
 public:
  void openFeintDidLogin() override { ++logins; }
  int logins = 0;
};

// Registering a delegate, even a null one, sets the login flag, and a non-null one is told at
// once. The counter then goes 1 on registering, stays 1 when the flag is cleared, reaches 2 when
// it is set again and stays 2 on unregistering.
TEST_F(TXConnectorTest, OpenFeintLoginFlagAndDelegate) {
  connector->setOpenFeintDelegate(nullptr);
  EXPECT_TRUE(connector->getIsOpenFentLogin());
  EXPECT_EQ(standIn::calls(), Calls{});
  EXPECT_EQ(log.lines().size(), 0u) << log.dump();

  CountingDelegate delegate;
  connector->setOpenFeintDelegate(&delegate);
  EXPECT_EQ(delegate.logins, 1);
  connector->setIsOpenFentLogin(false);
  EXPECT_FALSE(connector->getIsOpenFentLogin());
  EXPECT_EQ(delegate.logins, 1);
  connector->setIsOpenFentLogin(true);
  EXPECT_EQ(delegate.logins, 2);
  // Unregistered before the local delegate goes out of scope, as the connector still calls it
  // whenever the flag is set.
  connector->setOpenFeintDelegate(nullptr);
  EXPECT_EQ(delegate.logins, 2) << "an unregistered delegate is not told";
  EXPECT_EQ(standIn::calls(), Calls{});
}

// Both login answers are set for each row, even though it acts on one network, so a question put
// to the wrong network shows up in the record.
struct LoginCase {
  const char* name;
  bool facebookLoggedIn;
  bool twitterLoggedIn;
  std::function<void(TXConnector*)> run;
  Calls recorded;
};

// Logging out goes straight to Java, while logging in asks first and goes on only when the answer
// is no. Sharing while logged out therefore records the question twice, once more than a plain log
// in, and then the log in itself.
TEST_F(TXConnectorTest, LogInAndOutAskJavaOnlyWhenNeeded) {
  const LoginCase cases[] = {
      {"Facebook log out",
       true,
       false,
       [](TXConnector* c) { c->loginOutFacebook(false); },
       {u"loginOutFacebook(false)"}},
      {"Facebook log in",
       false,
       false,
       [](TXConnector* c) { c->loginOutFacebook(true); },
       {u"isFacebookLogin()", u"loginOutFacebook(true)"}},
      {"Facebook already in",
       true,
       false,
       [](TXConnector* c) { c->loginOutFacebook(true); },
       {u"isFacebookLogin()"}},
      {"Twitter log out",
       false,
       true,
       [](TXConnector* c) { c->loginOutTwitter(false); },
       {u"loginOutTwitter(false)"}},
      {"Twitter log in",
       false,
       false,
       [](TXConnector* c) { c->loginOutTwitter(true); },
       {u"isTwitterLogin()", u"loginOutTwitter(true)"}},
      {"Twitter already in",
       false,
       true,
       [](TXConnector* c) { c->loginOutTwitter(true); },
       {u"isTwitterLogin()"}},
      {"Facebook Logout item",
       true,
       false,
       [](TXConnector* c) { c->onLogoutFacebook(nullptr); },
       {u"loginOutFacebook(false)"}},
      {"Twitter Logout item",
       false,
       true,
       [](TXConnector* c) { c->onLogoutTwitter(nullptr); },
       {u"loginOutTwitter(false)"}},
      {"Facebook share, logged out",
       false,
       false,
       [](TXConnector* c) { c->onFacebookSend(); },
       {u"isFacebookLogin()", u"isFacebookLogin()", u"loginOutFacebook(true)"}},
      {"Twitter share, logged out",
       false,
       false,
       [](TXConnector* c) { c->onTwitterSend(); },
       {u"isTwitterLogin()", u"isTwitterLogin()", u"loginOutTwitter(true)"}},
  };
  for (const LoginCase& c : cases) {
    SCOPED_TRACE(c.name);
    standIn::reset();
    standIn::setFacebookLogin(c.facebookLoggedIn);
    standIn::setTwitterLogin(c.twitterLoggedIn);
    c.run(connector);
    EXPECT_EQ(standIn::calls(), c.recorded);
  }
  // Checked after the loop because the fixture's log gathers the lines of all the rows.
  EXPECT_TRUE(log.contains("libTXConnector: onLogoutFacebook")) << log.dump();
  EXPECT_TRUE(log.contains("libTXConnector: onLogoutTwitter")) << log.dump();
}

}  // namespace
