/*
 * Checks the settings store against its real file in the test's data directory: values are written
 * as they are set, read back after purge() and fall back to the caller's default when absent or of
 * the wrong type. purge() is the main tool, since it drops what the store holds in memory and
 * makes the next read come from the file. The tests also cover files that must not be overwritten,
 * a failed write and a change of the writable directory.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using eng::FileUtils;
using eng::SettingsStore;
using tumbleroo::test::LogCapture;
using tumbleroo::test::TempDir;

std::string fileText(const std::string& path) {
  std::string text;
  EXPECT_TRUE(FileUtils::readFile(path, text)) << path;
  return text;
}

class SettingsStoreTest : public tumbleroo::test::EngineTest {
 protected:
  // This is the shared store, not one made for the fixture, so a test mustn't delete it.
  SettingsStore* store = SettingsStore::shared();
};

TEST_F(SettingsStoreTest, ValuesPersistAcrossAPurge) {
  const int integers[] = {0, -1, 7, INT_MAX, INT_MIN};
  store->setBoolForKey("setting_music", true);
  store->setBoolForKey("setting_fx", false);
  store->setBoolForKey("key=with\nodd bytes%", true);
  for (const int value : integers) store->setIntegerForKey("int" + std::to_string(value), value);

  // Without the purge the reads below could be answered from memory and would say nothing about
  // the file.
  store->purge();
  // Each default is the opposite of the stored value, and 12345 is none of the integers, so a lost
  // entry can't pass unnoticed.
  EXPECT_TRUE(store->getBoolForKey("setting_music", false));
  EXPECT_FALSE(store->getBoolForKey("setting_fx", true));
  EXPECT_TRUE(store->getBoolForKey("key=with\nodd bytes%", false));
  for (const int value : integers)
    EXPECT_EQ(store->getIntegerForKey("int" + std::to_string(value), 12345), value);
  EXPECT_EQ(store->getFilePath(), dataDir() + "settings.txt");
}

TEST_F(SettingsStoreTest, AbsentKeysAndFreshInstallGiveTheDefaults) {
  LogCapture log;
  EXPECT_TRUE(store->getBoolForKey("init_database", true));
  // The same key is asked again with another default: had the call above stored its default, this
  // one would return true.
  EXPECT_FALSE(store->getBoolForKey("init_database"));
  EXPECT_EQ(store->getIntegerForKey("database_gems", 9), 9);
  EXPECT_EQ(store->getIntegerForKey("database_gems"), 0);
  EXPECT_TRUE(log.lines().empty()) << log.dump();
  EXPECT_FALSE(FileUtils::shared()->fileExists(store->getFilePath()));  // reading creates nothing
}

TEST_F(SettingsStoreTest, AFileOfAnotherFormReadsAsDefaultsWithOneLogLineAndIsNeverReplaced) {
  // The second line looks like a valid entry, but with no header before it the text isn't read, so
  // setting_music must still give its default.
  const std::string foreign = "this is not a settings file\nsetting_music=true\n";
  ASSERT_TRUE(FileUtils::writeFileAtomically(store->getFilePath(), foreign));

  LogCapture log;
  EXPECT_FALSE(store->getBoolForKey("setting_music", false));
  EXPECT_EQ(store->getIntegerForKey("database_coin", 3), 3);
  EXPECT_TRUE(store->getBoolForKey("setting_fx", true));
  // The change is held in memory only. The file keeps its text, and after the purge below the
  // value is gone and the default 3 returns.
  store->setIntegerForKey("database_coin", 5);
  EXPECT_EQ(store->getIntegerForKey("database_coin"), 5) << "a change lasts for the run";
  // Several reads and a write have met the foreign file by now, yet it is reported once.
  EXPECT_EQ(log.count("not in a form this version reads; it is left as it is"), 1u) << log.dump();
  EXPECT_EQ(log.count(store->getFilePath()), 1u) << log.dump();
  EXPECT_EQ(fileText(store->getFilePath()), foreign);

  store->purge();
  EXPECT_EQ(store->getIntegerForKey("database_coin", 3), 3);
  EXPECT_EQ(fileText(store->getFilePath()), foreign);
}

TEST_F(SettingsStoreTest, AValueOfTheWrongTypeGivesTheDefaultAndALogLine) {
  // Both types share one set of keys, so a value stored as one can be asked for as the other.
  // "true" is no integer and 12 is no boolean; neither is converted.
  store->setBoolForKey("first_play", true);
  store->setIntegerForKey("database_gems", 12);

  LogCapture log;
  EXPECT_EQ(store->getIntegerForKey("first_play", 4), 4);
  EXPECT_TRUE(store->getBoolForKey("database_gems", true));
  EXPECT_EQ(log.count("\"first_play\""), 1u) << log.dump();
  EXPECT_EQ(log.count("\"database_gems\""), 1u) << log.dump();
}

TEST_F(SettingsStoreTest, AFailedWriteKeepsTheStoredFile) {
  store->setIntegerForKey("database_gems", 1);
  // Armed after the first value is on disk, so it strikes the write made by the second set call.
  FileUtils::setWriteFailureForTesting(4);
  LogCapture log;
  store->setIntegerForKey("database_gems", 2);
  EXPECT_EQ(log.count("cannot write"), 1u) << log.dump();

  // Drops the 2 held in memory; the 1 read next can only come from the file that the failed write
  // left in place.
  store->purge();
  EXPECT_EQ(store->getIntegerForKey("database_gems"), 1);
}

TEST_F(SettingsStoreTest, ANewWritableDirectoryBringsItsOwnFile) {
  store->setBoolForKey("setting_music", true);
  TempDir other;
  FileUtils::shared()->setWritablePath(other.path());
  // No purge is needed: the store follows the new directory by itself and finds no entry there.
  EXPECT_FALSE(store->getBoolForKey("setting_music", false));
  store->setBoolForKey("setting_fx", true);

  FileUtils::shared()->setWritablePath(dataDir());
  EXPECT_TRUE(store->getBoolForKey("setting_music", false));
  // setting_fx was written to the other directory's file, so it must be absent from this one.
  EXPECT_FALSE(store->getBoolForKey("setting_fx", false));
}

}  // namespace
