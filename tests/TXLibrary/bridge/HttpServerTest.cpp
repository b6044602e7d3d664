/*
 * Starts a fresh local server after the engine for each test and stops it before the engine goes
 * down, and lets tests run frames until a condition holds.
 */
#include "tests/TXLibrary/bridge/HttpServerTest.h"

#include <chrono>
#include <thread>

namespace tumbleroo::test {

void HttpServerTest::SetUp() {
  EngineTest::SetUp();
  server = std::make_unique<LocalHttpServer>();
  ASSERT_TRUE(server->started()) << "the local HTTP test server did not start";
}

void HttpServerTest::TearDown() {
  server.reset();
  EngineTest::TearDown();
}

bool HttpServerTest::runFramesUntil(const std::function<bool()>& done) {
  // A safety net against a hang, not a speed target.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The condition is checked before the first frame, so one that already holds runs none.
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    step(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace tumbleroo::test
