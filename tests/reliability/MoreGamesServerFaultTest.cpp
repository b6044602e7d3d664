// The more-games server down, slow, stalling, cutting its answers or answering nonsense, seen
// through the panel the player opens from the main menu: the app keeps running, the panel shows
// the list or, after a bounded wait, nothing, and closing it always works.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "TXLibrary/bridge/TNHttp.h"
#include "TXLibrary/layers/TXSpriteIndicator.h"
#include "TXLibrary/layers/TXString.h"
#include "TXLibrary/menu/TXMainScene.h"
#include "TXLibrary/menu/TXMoreGamesTableLayer.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "engine/ui/TableView.h"
#include "tests/TXLibrary/bridge/LocalHttpServer.h"
#include "tests/game/FakePlatform.h"
#include "tests/game/FrameCount.h"
#include "tests/reliability/SessionTest.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

// A local address nobody listens on: a port the system handed out and that is closed again.
std::string downServer() {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);
  return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

std::string fetch(const std::string& url) {
  auto request = eng::Ref<TNHttp>::adopt(new TNHttp);
  request->setUrl(url.c_str());
  return eng::Ref<TXString>::adopt(request->httpSend_Sync())->text;
}

class MoreGamesServerFaultTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    ASSERT_TRUE(server.started()) << "the fault server did not start";
  }

  // A fresh database, so the request goes out again, to this address.
  void useServer(const std::string& address) {
    TXDBManager::purgeForTesting();
    setenv("TUMBLEROO_MOREGAMES_URL", address.c_str(), 1);
  }

  // Frames, a millisecond of real time after each so the transfer can make progress, until
  // done() holds; false after a generous real-time limit.
  bool stepUntilInRealTime(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      step(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // The database has its answer.
  static bool answered() { return TXDBManager::shared()->getMoregamesDicArray() != nullptr; }

  void openMoreGames() {
    step(framesFor(1.0));
    host.tap(centreOf(menuBarButton(TXMainScene::kTagMoreGames)));
    step(1);
    ASSERT_TRUE(runningMain()->getIsMoreGamesShown());
  }
  void closeMoreGames() {
    host.tap(centreOf(backButton()));
    step(framesFor(1.0));
    EXPECT_FALSE(runningMain()->getIsMoreGamesShown());
    EXPECT_TRUE(nodesBelow<TXMoreGamesTableLayer>(runningMain()).empty()) << "the panel stayed";
  }
  static TXMoreGamesTableLayer* list() {
    const auto lists = nodesBelow<TXMoreGamesTableLayer>(runningMain());
    return lists.size() == 1 ? lists.front() : nullptr;
  }
  static bool waiting() { return !nodesBelow<TXSpriteIndicator>(list()).empty(); }

  LocalHttpServer server{TUMBLEROO_SOURCE_DIR "/tests/reliability/moregames_fault_server.py", {}};
  FakePlatform platform;
  LogCapture log;
};

// Only a whole list is shown, however many games it holds; everything else ends the wait with
// nothing listed and one log line.
TEST_F(MoreGamesServerFaultTest, EveryAnswerEndsTheWaitAndOnlyAWholeListIsShown) {
  // Short of the real 30 s, so that the stalling answers end soon.
  const HttpLimits production = TNHttp::defaultLimits();
  TNHttp::defaultLimits().totalSeconds = 2;
  struct Case {
    std::string what;
    std::string address;
    std::size_t rows;
    bool noList;  // the answer brought no list
  };
  const Case cases[] = {
      {"a good answer", server.url("/good"), 3, false},
      {"500 games", server.url("/many"), 500, false},
      {"the server down", downServer(), 0, true},
      {"404", server.url("/missing"), 0, true},
      {"an error page", server.url("/garbage"), 0, true},
      {"the connection cut half-way", server.url("/cut"), 0, true},
      {"the connection cut after the whole list", server.url("/cutafter"), 0, true},
      {"a 10 MiB list", server.url("/huge"), 0, true},
      {"10 MiB of junk", server.url("/hugejunk"), 0, true},
      {"headers and then nothing", server.url("/stall"), 0, true},
      {"a byte every 0.2 s", server.url("/drip"), 0, true},
      {"no answer at all", server.url("/silent"), 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    useServer(c.address);
    testing::internal::CaptureStdout();  // the client's trace lines
    openPlainMainScene();
    openMoreGames();
    const bool settled = stepUntilInRealTime([&] { return answered(); });
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(settled) << log.dump();
    // Two more polls of the panel.
    step(framesFor(1.0));
    ASSERT_NE(list(), nullptr);
    EXPECT_FALSE(waiting());
    eng::TableView* table = list()->getTableView();
    ASSERT_EQ(table != nullptr, c.rows > 0);
    if (table) {
      EXPECT_EQ(list()->numberOfCellsInTableView(table), c.rows);
      // Only the rows on screen are built, however long the list.
      EXPECT_LT(nodesBelow<eng::TableViewCell>(table).size(), 10u);
    }
    EXPECT_EQ(log.count("no games are listed until the next launch"), c.noList ? 1u : 0u) << log.dump();
    closeMoreGames();
  }
  TNHttp::defaultLimits() = production;
}

// One request per process: a list that did not come is not asked for again, however long the
// game runs, and the next launch asks anew.
TEST_F(MoreGamesServerFaultTest, AListThatDidNotComeIsAskedForOnlyAtTheNextLaunch) {
  useServer(downServer());
  testing::internal::CaptureStdout();
  openPlainMainScene();
  openMoreGames();
  ASSERT_TRUE(stepUntilInRealTime([&] { return answered(); })) << log.dump();
  closeMoreGames();
  setenv("TUMBLEROO_MOREGAMES_URL", server.url("/good").c_str(), 1);

  // A minute on, a new panel shows the empty list at once and sends nothing.
  step(framesFor(60));
  openMoreGames();
  step(framesFor(1.0));
  EXPECT_FALSE(waiting());
  EXPECT_EQ(list()->getTableView(), nullptr);
  closeMoreGames();
  // The next launch (a fresh database) hears the server that is back.
  TXDBManager::purgeForTesting();
  openMoreGames();
  const bool listed = stepUntilInRealTime([&] { return list() && list()->getTableView(); });
  const std::string trace = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(listed) << log.dump();
  EXPECT_EQ(list()->numberOfCellsInTableView(list()->getTableView()), 3u);
  std::size_t requests = 0;
  for (std::size_t at = trace.find("Setting POST param"); at != std::string::npos;
       at = trace.find("Setting POST param", at + 1)) {
    ++requests;
  }
  EXPECT_EQ(requests, 2u) << "one request per launch";
}

TEST_F(MoreGamesServerFaultTest, WhileTheServerHoldsTheAnswerThePanelWaitsClosesAndShowsTheListLater) {
  useServer(server.url("/slow"));
  testing::internal::CaptureStdout();
  openPlainMainScene();
  openMoreGames();
  // Two seconds of frames and of real time: the server still holds the answer.
  for (int frame = 0; frame < framesFor(2.0); ++frame) {
    step(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  EXPECT_TRUE(waiting());
  EXPECT_EQ(list()->getTableView(), nullptr);
  closeMoreGames();

  EXPECT_EQ(fetch(server.url("/release")), "ok");
  const bool settled = stepUntilInRealTime([&] { return answered(); });
  testing::internal::GetCapturedStdout();
  ASSERT_TRUE(settled) << log.dump();
  openMoreGames();
  step(framesFor(1.0));
  ASSERT_NE(list(), nullptr);
  EXPECT_FALSE(waiting());
  ASSERT_NE(list()->getTableView(), nullptr);
  EXPECT_EQ(list()->numberOfCellsInTableView(list()->getTableView()), 3u);
}

}  // namespace
}  // namespace tumbleroo::test
