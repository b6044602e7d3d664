// The more-games server down, slow, failing or answering nonsense, seen through the panel the
// player opens from the main menu: the app keeps running, the panel either shows the list,
// shows nothing, or keeps waiting, and closing it always works.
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
  // The database has its answer, or the converter has refused what came.
  bool answered() const {
    return TXDBManager::shared()->getMoregamesDicArray() != nullptr || log.contains("[TDJson] - end -");
  }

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

TEST_F(MoreGamesServerFaultTest, EveryAnswerEndsInAListNoListOrAPanelThatKeepsWaiting) {
  testing::internal::CaptureStdout();
  const auto hugeCount = static_cast<std::size_t>(std::atoi(fetch(server.url("/hugecount")).c_str()));
  testing::internal::GetCapturedStdout();
  ASSERT_GT(hugeCount, 0u);
  struct Case {
    std::string what;
    std::string address;
    std::optional<std::size_t> rows;  // none: no list, the panel keeps waiting
  };
  const Case cases[] = {
      {"a good answer", server.url("/good"), 3},
      {"the server down", downServer(), 0},
      {"404", server.url("/missing"), 0},
      {"an error page", server.url("/garbage"), std::nullopt},
      {"the connection cut half-way", server.url("/cut"), std::nullopt},
      {"a 10 MiB list", server.url("/huge"), hugeCount},
      {"10 MiB of junk", server.url("/hugejunk"), std::nullopt},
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
    if (!c.rows) {
      EXPECT_TRUE(waiting());
      EXPECT_EQ(list()->getTableView(), nullptr);
    } else {
      EXPECT_FALSE(waiting());
      eng::TableView* table = list()->getTableView();
      ASSERT_EQ(table != nullptr, *c.rows > 0);
      if (table) {
        EXPECT_EQ(list()->numberOfCellsInTableView(table), *c.rows);
        // Only the rows on screen are built, however long the list.
        EXPECT_LT(nodesBelow<eng::TableViewCell>(table).size(), 10u);
      }
    }
    closeMoreGames();
  }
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
