#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/bridge/TXJavaVM.h"
#include "TXLibrary/layers/TXNotificationCenter.h"
#include "TXLibrary/layers/TXString.h"
#include "engine/scene/Layer.h"
#include "hosts/standin/EmbeddedJvm.h"
#include "hosts/standin/StandInNotices.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace tumbleroo::test {
namespace {

using standin::startEmbeddedJvm;
using standin::takeStandInNotice;

// One VM per process, its leaderboard in a directory that lasts as long as the process.
class EmbeddedJvmTest : public EngineTest {
 protected:
  static void SetUpTestSuite() {
    // The suite can be set up more than once in a process, for instance when tests are repeated,
    // and JNI does not support creating a second VM there. A failed start leaves vm null, which
    // SetUp turns into a failure of each test.
    if (vm == nullptr) vm = startEmbeddedJvm({boardDir().path(), "", ""});
  }
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_NE(vm, nullptr) << "the embedded Java VM did not start";
    TXConnector::resetForTesting();
    // Fetched after the reset, so the pointer kept for the test does not date from before it.
    connector = TXConnector::shared();
  }
  void TearDown() override {
    TXConnector::resetForTesting();
    EngineTest::TearDown();
  }

  static const TempDir& boardDir() {
    // Made on the first call, which is when the VM is started, and removed at process exit.
    static const TempDir dir;
    return dir;
  }

  // The personal and the all-time best of a board freshly read from the directory, as a new
  // run of the stand-in would see them, after `submitted` (when above 0) went to that board.
  static std::pair<int, int> bestsOfNewBoard(const std::string& directory, int submitted = 0) {
    JNIEnv* env = nullptr;
    // GetEnv succeeds only on a thread attached to the VM. The -1 pair matches no expected result,
    // so a failure here shows up in the caller's comparison.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) != JNI_OK) return {-1, -1};
    // This native code never returns to Java, which would otherwise free the local references. The
    // frame lets PopLocalFrame drop them all on each call.
    env->PushLocalFrame(16);
    jclass fileClass = env->FindClass("java/io/File");
    jobject file = env->NewObject(fileClass, env->GetMethodID(fileClass, "<init>", "(Ljava/lang/String;)V"),
                                  env->NewStringUTF(directory.c_str()));
    jclass boardClass = env->FindClass("txgamekit/DesktopLeaderboard");
    jobject board = env->CallStaticObjectMethod(
        boardClass,
        env->GetStaticMethodID(boardClass, "inDirectory", "(Ljava/io/File;)Ltxgamekit/DesktopLeaderboard;"),
        file);
    // Submitted to the same board object that is read next, so the result shows what this board
    // holds in memory, even if it could not store it. Only another call without a score shows what
    // is on disk.
    if (submitted > 0) env->CallVoidMethod(board, env->GetMethodID(boardClass, "submit", "(I)V"), submitted);
    const int personal = env->CallIntMethod(board, env->GetMethodID(boardClass, "personalBest", "()I"));
    const int allTime = env->CallIntMethod(board, env->GetMethodID(boardClass, "allTimeBest", "()I"));
    env->PopLocalFrame(nullptr);
    return {personal, allTime};
  }

  static JavaVM* vm;
  TXConnector* connector = nullptr;
};

JavaVM* EmbeddedJvmTest::vm = nullptr;

// A missing value reads as "(missing)", which isNumber rejects, so an absent number fails with a
// readable message.
std::string field(eng::Array* records, std::size_t index, const std::string& key) {
  const auto* value = records->atAs<eng::Dictionary>(index)->getAs<TXString>(key);
  return value ? value->text : "(missing)";
}

// Digits only: empty text, signs and blanks are refused. The cast is needed because isdigit is
// undefined for negative char values.
bool isNumber(const std::string& text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

TEST_F(EmbeddedJvmTest, TheLibraryGotTheVmThroughItsLoadHook) {
  // The fixture never hands the VM to the connector, so equal pointers mean the library received
  // it on its own.
  EXPECT_EQ(connectorJavaVM(), vm);
}

TEST_F(EmbeddedJvmTest, FiveFriendsSpreadAlongTheRaceBarBecomeFriendRecords) {
  // Lifts the personal best to at least 2000 whichever tests ran before, leaving room for friends
  // below it.
  connector->submitHighScore(2000);
  const int best = connector->getPersonalHighScore();
  const int allTime = connector->getAllTimeHighScore();
  // No test takes this process's board up to the all-time best, where no friend is above it.
  ASSERT_LT(best, allTime);
  eng::Array* friends = connector->getFriendDicArray();
  ASSERT_NE(friends, nullptr);
  ASSERT_EQ(friends->count(), 5u);
  std::set<std::string> ids;
  std::vector<int> scores;
  int online = 0, above = 0, below = 0;
  for (std::size_t i = 0; i < friends->count(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(isNumber(field(friends, i, "id"))) << field(friends, i, "id");
    ids.insert(field(friends, i, "id"));
    EXPECT_FALSE(field(friends, i, "name").empty());
    EXPECT_FALSE(field(friends, i, "lastPlayedGame").empty());
    EXPECT_TRUE(isNumber(field(friends, i, "rank")));
    const std::string score = field(friends, i, "highScore");
    // Fatal, because std::stoi on the next line throws on text that is no number.
    ASSERT_TRUE(isNumber(score)) << score;
    scores.push_back(std::stoi(score));
    EXPECT_GT(scores.back(), 0);
    EXPECT_LT(scores.back(), allTime);
    // Each comparison adds 0 or 1; a friend level with the best counts as neither above nor below.
    above += scores.back() > best;
    below += scores.back() < best;
    const std::string state = field(friends, i, "online");
    EXPECT_TRUE(state == "0" || state == "1") << state;
    online += state == "1";
  }
  // The set drops duplicates, so five entries mean five different ids.
  EXPECT_EQ(ids.size(), 5u);
  EXPECT_GT(above, 0);
  EXPECT_GT(below, 0);
  EXPECT_GT(online, 0);
  EXPECT_LT(online, 5);
  // The bar is 400 points from 0 to the all-time best; a sample name at the size the bar shows
  // it needs under 50 of them, so neighbours at least that far apart never print over each other.
  std::sort(scores.begin(), scores.end());
  // After sorting, only neighbours need checking. With an all-time best of 3000, 50 points of the
  // bar are a gap of 375 in score. The indices in the message follow the sorted order, not the
  // friends list.
  for (std::size_t i = 1; i < scores.size(); ++i) {
    EXPECT_GE(400.0 * (scores[i] - scores[i - 1]) / allTime, 50) << "friends " << i - 1 << " and " << i;
  }
}

TEST_F(EmbeddedJvmTest, BestsRiseWithSubmittedScoresAndOutliveTheBoard) {
  const int best = connector->getPersonalHighScore();
  const int allTime = connector->getAllTimeHighScore();
  EXPECT_GT(allTime, best) << "the all-time best must leave the race bar an end to run to";

  connector->submitHighScore(best + 100);
  // Lower than the score just submitted, so it must not pull the best back down.
  connector->submitHighScore(best + 50);
  EXPECT_EQ(connector->getPersonalHighScore(), best + 100);
  EXPECT_EQ(connector->getAllTimeHighScore(), allTime);
  // Read by a separate board object while the first is still in use: the score must already be on
  // disk, not written at shutdown.
  EXPECT_EQ(bestsOfNewBoard(boardDir().path()), std::make_pair(best + 100, allTime));

  // Beating the all-time best raises both, on a board of its own: this process's board stays
  // below it for the other tests, whichever order they run in.
  const TempDir own;
  // In an empty directory this is the built-in all-time best. If that is 3000, submitting 3001
  // must make both bests 3001, and the last call must find them stored.
  const int worldBest = bestsOfNewBoard(own.path()).second;
  EXPECT_EQ(bestsOfNewBoard(own.path(), worldBest + 1), std::make_pair(worldBest + 1, worldBest + 1));
  EXPECT_EQ(bestsOfNewBoard(own.path()), std::make_pair(worldBest + 1, worldBest + 1));
}

// The player's best is stored data: what can be read is read, and a board that cannot be read
// whole is never replaced, whatever is submitted meanwhile.
TEST_F(EmbeddedJvmTest, WhatABoardHoldsIsReadAndABoardThatCannotBeReadIsKept) {
  struct Case {
    const char* what;
    std::string board;  // empty: a named pipe; "/": a folder
    // Personal and all-time best as a new board reports them before anything is submitted.
    std::pair<int, int> read;
    int submitted;
    bool kept;
  };
  // Each best falls back on its own, the personal to 0 and the all-time to 3000: with "lots" as
  // the personal best, the 5000 beside it is still read. One unreadable value is enough for the
  // file to be kept.
  const Case cases[] = {
      {"as written", "personalBest=1200\nallTimeBest=5000\n", {1200, 5000}, 1300, false},
      {"blanks after the numbers", "personalBest=1200 \nallTimeBest=5000\t\n", {1200, 5000}, 1300, false},
      {"a best that is no number", "personalBest=lots\nallTimeBest=5000\n", {0, 5000}, 100, true},
      {"a best past an int", "personalBest=99999999999\nallTimeBest=5000\n", {0, 5000}, 100, true},
      {"the all-time best no number", "personalBest=1200\nallTimeBest=x\n", {1200, 3000}, 1300, true},
      {"a named pipe", "", {0, 3000}, 100, true},
      {"a folder", "/", {0, 3000}, 100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TempDir dir;
    const std::string path = dir.file("txgamekit-leaderboard.properties");
    if (c.board.empty()) {
      // Opening a pipe for reading blocks while it has no writer, so a board that simply opened it
      // would hang the test.
      ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    } else if (c.board == "/") {
      std::filesystem::create_directory(path);
    } else {
      std::ofstream(path) << c.board;
    }
    EXPECT_EQ(bestsOfNewBoard(dir.path()), c.read);
    const std::pair<int, int> submitted = bestsOfNewBoard(dir.path(), c.submitted);
    // Holds for kept boards too: with "lots" on disk, submitting 100 gives 100 on that board
    // object, while the next new board reads 0 again.
    EXPECT_EQ(submitted.first, std::max(c.read.first, c.submitted)) << "a best lasts the run";
    if (c.kept) {
      EXPECT_EQ(bestsOfNewBoard(dir.path()), c.read) << "the board was replaced";
      if (c.board.empty()) {
        EXPECT_TRUE(std::filesystem::is_fifo(path));
      }
      // Leaves out the pipe and the folder, which have no text to compare. The others must match
      // byte for byte.
      if (c.board.size() > 1) {
        std::ifstream in(path);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.board);
      }
    } else {
      // The personal best becomes the submitted 1300, and the all-time 5000 survives the rewrite.
      EXPECT_EQ(bestsOfNewBoard(dir.path()), std::make_pair(c.submitted, c.read.second));
    }
  }
}

TEST_F(EmbeddedJvmTest, LogInAndOutFlipOnlyTheirOwnNetwork) {
  // Login state could carry over in the shared VM, so a test that logs in has to log out again
  // before it ends.
  ASSERT_FALSE(connector->isFacebookLogin());
  ASSERT_FALSE(connector->isTwitterLogin());
  connector->loginOutFacebook(true);
  EXPECT_TRUE(connector->isFacebookLogin());
  EXPECT_FALSE(connector->isTwitterLogin());
  connector->loginOutTwitter(true);
  EXPECT_TRUE(connector->isTwitterLogin());
  connector->loginOutFacebook(false);
  connector->loginOutTwitter(false);
  EXPECT_FALSE(connector->isFacebookLogin());
  EXPECT_FALSE(connector->isTwitterLogin());
}

TEST_F(EmbeddedJvmTest, PostsTweetsAndLinksAreOnlyLogged) {
  // The capture redirects the process's stdout descriptor, so it also catches what Java prints.
  testing::internal::CaptureStdout();
  connector->sendTwitterMassage("Scored 1200");
  connector->sendFacebookMassage("Tumbleroo", "caption", "I scored 1200", "http://example.com/t", "pic.png");
  connector->openURL("http://example.com/more");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("txgamekit: tweet (not sent): Scored 1200 #quillfern\n"), std::string::npos) << out;
  EXPECT_NE(out.find("txgamekit: Facebook post (not sent): Tumbleroo | caption | I scored 1200 | "
                     "http://example.com/t | pic.png\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("txgamekit: link (not opened): http://example.com/more\n"), std::string::npos) << out;
}

TEST_F(EmbeddedJvmTest, WhatAPhoneWouldOpenIsQueuedAsNoticesForTheWindow) {
  // The queue lives as long as the VM, so notices left by earlier tests are taken out first.
  while (takeStandInNotice(vm)) {
  }
  // Captured only to keep the output quiet; the text is thrown away below.
  testing::internal::CaptureStdout();
  connector->showLeaderboard();
  connector->showAchievements();
  connector->showAddFriend();
  // Outside text is cut to 48 characters, never inside one.
  connector->openURL("https://example.org/" + std::string(26, 'a') + "\xF0\x9F\x98\x80" + "tail");
  connector->loginOutTwitter(true);
  connector->sendTwitterMassage("Scored 1200");
  connector->loginOutTwitter(false);
  testing::internal::GetCapturedStdout();

  // In call order. The link has 20 + 26 = 46 characters before the emoji, which stays whole with
  // its four bytes; "tail" gives way to an ellipsis. No score is submitted in between, so the
  // bests read here are those the notice showed.
  const std::vector<std::string> expected = {
      "Leaderboard: your best " + std::to_string(connector->getPersonalHighScore()) + ", all players' best " +
          std::to_string(connector->getAllTimeHighScore()),
      "Achievements: there are none on the desktop",
      "Add friend: the desktop has only its sample friends",
      "A phone would open https://example.org/" + std::string(26, 'a') + "\xF0\x9F\x98\x80\xE2\x80\xA6",
      "Logged in to Twitter (a desktop stand-in account)",
      "Tweet, not sent from the desktop: Scored 1200 #quillfern",
      "Logged out of Twitter",
  };
  std::vector<std::string> taken;
  while (std::optional<std::string> notice = takeStandInNotice(vm)) taken.push_back(*notice);
  // Compares the whole list, so an extra, missing or reordered notice fails.
  EXPECT_EQ(taken, expected);
}

TEST(StandInNoticesTest, WithoutAVmThereIsNone) {
  EXPECT_EQ(takeStandInNotice(nullptr), std::nullopt);
}

TEST(EmbeddedJvmStartTest, WithoutLibjvmItLogsOneLineAndGivesNoVm) {
  LogCapture log;
  const TempDir data;
  // Fails before any VM exists, so this does not disturb the fixture's VM, whichever runs first.
  EXPECT_EQ(startEmbeddedJvm({data.path(), "/nonexistent/libjvm.so", ""}), nullptr);
  ASSERT_EQ(log.lines().size(), 1u) << log.dump();
  EXPECT_TRUE(log.contains("no Java VM")) << log.dump();
}

}  // namespace
}  // namespace tumbleroo::test
