// tools/moregames_server.py, asked by the game's own more-games request.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "TXLibrary/layers/TXString.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "engine/graphics/PngDecoder.h"
#include "tests/TXLibrary/bridge/LocalHttpServer.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {
namespace {

// Runs the server as a helper for each test and points the game's request at it through the
// environment. The server gets this test's writable directory as its data directory, so the base
// set-up has to come first. The stored list is purged before and after, so no test sees the list
// of another.
class MoreGamesServerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TXDBManager::purgeForTesting();
    server = std::make_unique<LocalHttpServer>(TUMBLEROO_MOREGAMES_SERVER,
                                               std::vector<std::string>{"--data", dataDir()});
    ASSERT_TRUE(server->started()) << "the more-games server did not start";
    setenv("TUMBLEROO_MOREGAMES_URL", server->url("").c_str(), 1);
  }
  void TearDown() override {
    TXDBManager::purgeForTesting();
    unsetenv("TUMBLEROO_MOREGAMES_URL");
    server.reset();
    EngineTest::TearDown();
  }

  // Asks like the more-games panel, frame by frame, until the list is there.
  eng::Array* waitForGames() {
    // The limit is wall-clock time, not frames, because the answer comes from outside the frame
    // loop. The short sleep keeps the loop from spinning; after 30 seconds without a list the
    // result is null.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    eng::Array* games = TXDBManager::shared()->getMoregamesDicArray();
    while (!games && std::chrono::steady_clock::now() < limit) {
      step(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      games = TXDBManager::shared()->getMoregamesDicArray();
    }
    return games;
  }

  std::unique_ptr<LocalHttpServer> server;
};

// A missing key, or a value that is not a TXString, reads as an empty string, so the checks below
// fail with a message instead of crashing. The index must be below the list's count.
std::string value(eng::Array* games, std::size_t index, const std::string& key) {
  const auto* text = games->atAs<eng::Dictionary>(index)->getAs<TXString>(key);
  return text ? text->text : "";
}

// A file that cannot be opened gives an empty string, which then shows up as a decoding failure in
// the test.
std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST_F(MoreGamesServerTest, TheGameGetsSampleGamesWhosePicturesAreInItsWritableDirectory) {
  eng::Array* games = waitForGames();
  ASSERT_NE(games, nullptr) << "no more-games list arrived";
  EXPECT_GE(games->count(), 3u);
  EXPECT_LE(games->count(), 5u);
  // Duplicates collapse in the set: four games with two equal titles leave three entries, and the
  // size check at the end fails.
  std::set<std::string> titles;
  for (std::size_t i = 0; i < games->count(); ++i) {
    SCOPED_TRACE(i);
    titles.insert(value(games, i, "title"));
    EXPECT_FALSE(value(games, i, "explanation").empty());
    EXPECT_EQ(value(games, i, "os"), "android");
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(value(games, i, "download").rfind("https://", 0), 0u) << value(games, i, "download");
    const std::string image = value(games, i, "image");
    ASSERT_FALSE(image.empty());
    eng::DecodedImage picture;
    std::string error;
    EXPECT_TRUE(eng::decodePng(fileBytes(dataDir() + image), picture, error)) << image << ": " << error;
    EXPECT_GT(picture.width, 0);
  }
  EXPECT_EQ(titles.size(), games->count()) << "every game has a title of its own";
}

}  // namespace
}  // namespace tumbleroo::test
