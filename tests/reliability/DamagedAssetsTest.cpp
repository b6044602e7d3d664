// The asset pack damaged beside the library: pictures that are not PNGs or are cut off, fonts
// that are junk or missing. The app shows placeholders and plays through every screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/graphics/LabelBMFont.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "tests/game/FakePlatform.h"
#include "tests/reliability/SessionTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace tumbleroo::test {
namespace {

namespace fs = std::filesystem;

bool isFont(const fs::path& file) {
  return file.extension() == ".fnt" || file.extension() == ".ttf";
}

struct Damage {
  const char* what;
  // What becomes of one file of the pack: its new bytes; none leaves it out.
  std::function<std::optional<std::string>(const fs::path& file, const std::string& bytes)> apply;
};

class DamagedAssetsTest : public SessionTest {
 protected:
  // A copy of the built pack with the damage done, first on the search paths.
  void useDamagedPack(const Damage& damage) {
    for (const auto& entry : fs::directory_iterator(TUMBLEROO_BUILT_ASSET_DIR)) {
      std::string bytes;
      ASSERT_TRUE(eng::FileUtils::readFile(entry.path().string(), bytes));
      if (const auto damaged = damage.apply(entry.path(), bytes)) {
        ASSERT_TRUE(
            eng::FileUtils::writeFileAtomically(pack.file(entry.path().filename().string()), *damaged));
      }
    }
    eng::FileUtils::shared()->setSearchPaths({pack.path()});
    eng::TextureCache::shared()->removeAllTextures();
    eng::LabelBMFont::purgeCachedData();
  }

  TempDir pack;
  FakePlatform platform;
  LogCapture log;
};

TEST_F(DamagedAssetsTest, TheAppPlaysEveryScreenOnPlaceholders) {
  ASSERT_TRUE(fs::is_directory(TUMBLEROO_BUILT_ASSET_DIR)) << TUMBLEROO_BUILT_ASSET_DIR;
  const Damage damages[] = {
      {"every file junk",
       [](const fs::path&, const std::string&) { return std::string("not a picture, font or sound"); }},
      {"pictures cut in half",
       [](const fs::path& file, const std::string& bytes) -> std::optional<std::string> {
         return file.extension() == ".png" ? bytes.substr(0, bytes.size() / 2) : bytes;
       }},
      {"fonts missing",
       [](const fs::path& file, const std::string& bytes) -> std::optional<std::string> {
         if (isFont(file)) return std::nullopt;
         return bytes;
       }},
  };
  platform.personal = 300;
  platform.allTime = 5000;
  platform.setFriends({{"7", "Ann", "100"}});
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    for (const auto& entry : fs::directory_iterator(pack.path())) fs::remove(entry.path());
    useDamagedPack(damage);
    log.clear();
    openPlainMainScene();
    openAndCloseEveryPanel();
    playOneGameToItsResult();
    openPlainMainScene();
    walkThroughThePauseScene();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(log.contains("placeholder") || log.contains("font")) << "the damage went unnoticed";
  }
}

}  // namespace
}  // namespace tumbleroo::test
