#pragma once
// The engine fixture with the local test server running for the length of each test.
#include <functional>
#include <memory>

#include "tests/TXLibrary/bridge/LocalHttpServer.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {

class HttpServerTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs frames, pausing a millisecond of real time after each so the network can make progress,
  // until done() holds; false when it still does not after a generous real-time limit.
  bool runFramesUntil(const std::function<bool()>& done);

  std::unique_ptr<LocalHttpServer> server;
};

}  // namespace tumbleroo::test
