// The app's writable directory turned read-only (a full or locked-down device): the app starts,
// reads what is stored, plays and walks its screens; every write fails with a log line, and the
// stored files stay exactly as they were, with nothing left beside them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "TXLibrary/storage/TXXMLDatabase.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "tests/game/FakePlatform.h"
#include "tests/reliability/SessionTest.h"
#include "tests/support/AppFileModes.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

// Every file of the directory with its bytes.
std::map<std::string, std::string> filesIn(const std::string& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    std::string bytes;
    eng::FileUtils::readFile(entry.path().string(), bytes);
    files[entry.path().filename().string()] = bytes;
  }
  return files;
}

class ReadOnlyDataTest : public SessionTest {
 protected:
  // The next use of each store reads its file again, as after a restart.
  static void restart() {
    TXConnector::resetForTesting();
    TXDBManager::purgeForTesting();
    TXXMLDatabase::purgeForTesting();
    eng::SettingsStore::shared()->purge();
  }

  // Main menu, every panel, a game to its result, the pause scene's ways out.
  void playEverywhere() {
    openPlainMainScene();
    openAndCloseEveryPanel();
    playOneGameToItsResult();
    openPlainMainScene();
    walkThroughThePauseScene();
  }

  FakePlatform platform;
  LogCapture log;
};

TEST_F(ReadOnlyDataTest, StoredSettingsAreReadWritesFailAndTheFilesStayAsTheyWere) {
  platform.setFriends({{"7", "Ann", "100"}, {"8", "Bob", "200"}});
  TXDBManager::shared()->setSettingType(TXDBManager::kTypeMusic, false);
  TXDBManager::shared()->setSettingType(TXDBManager::kTypeGemsAdd, 5);
  TXDBManager::shared()->setPlayerID("7", false);
  const auto stored = filesIn(dataDir());
  ASSERT_GE(stored.size(), 2u) << "the settings file and txdatabase.xml";
  restart();
  {
    AppFileModes readOnly(dataDir(), 0555, 0444);
    log.clear();
    TXDBManager* db = TXDBManager::shared();
    EXPECT_FALSE(db->getSettingBoolForType(TXDBManager::kTypeMusic));
    EXPECT_EQ(db->getSettingIntForType(TXDBManager::kTypeGemsRead), 5);
    EXPECT_FALSE(db->checkPlayerID("7"));

    playEverywhere();
    if (HasFatalFailure()) return;
    db->setSettingType(TXDBManager::kTypeMusic, true);
    db->setPlayerID("8", false);
    EXPECT_TRUE(db->getSettingBoolForType(TXDBManager::kTypeMusic)) << "the switch still flips for this run";
    EXPECT_TRUE(db->checkPlayerID("8")) << "a flag that could not be written";
    EXPECT_EQ(log.count("cannot create a temporary file for " + dataDir()), 2u)
        << "the settings and the flag";
  }
  EXPECT_EQ(filesIn(dataDir()), stored) << "a stored file changed, or a temporary one was left";
}

TEST_F(ReadOnlyDataTest, AFreshInstallInAReadOnlyDirectoryPlaysOnDefaults) {
  {
    AppFileModes readOnly(dataDir(), 0555, 0444);
    EXPECT_EQ(TXXMLDatabase::sharedUserDefault(), nullptr);
    EXPECT_TRUE(TXDBManager::shared()->getSettingBoolForType(TXDBManager::kTypeMusic))
        << "first-run defaults";
    EXPECT_TRUE(TXDBManager::shared()->checkPlayerID("7"));
    playEverywhere();
  }
  EXPECT_TRUE(filesIn(dataDir()).empty());
}

}  // namespace
}  // namespace tumbleroo::test
