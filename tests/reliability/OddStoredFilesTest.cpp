// The player's stored switches, counters and friend choices against store files the app did not
// write itself the way it writes them: hand edits, other encodings, files it may not read, values
// past what the XML reader takes, writes cut short by a kill. What can still be read is read, a
// file that cannot be read is never replaced, and one log line says why.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "TXLibrary/storage/TXDBManager.h"
#include "TXLibrary/storage/TXXMLDatabase.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "tests/support/AppFileModes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace tumbleroo::test {
namespace {

constexpr const char* kSettingsFile = "settings.txt";
constexpr const char* kStoreFile = "txdatabase.xml";

// Music off, effects on, 12 gems, 34 coins; friends 7 and 8 hidden.
const std::string kSettings =
    "# tumbleroo settings 1\ndatabase_coin=34\ndatabase_gems=12\ninit_database=true\nsetting_fx=true\n"
    "setting_music=false\n";
const std::string kFlags = "<id7>true</id7><id8>true</id8>";

std::string storeWith(const std::string& declaration, const std::string& elements) {
  return declaration + "\n<txdatabaseRoot>" + elements + "</txdatabaseRoot>\n";
}
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
const std::string kStore = storeWith(kDeclaration, kFlags);

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Every byte followed by a zero: UTF-16LE for ASCII text.
std::string utf16le(const std::string& ascii) {
  std::string out = "\xFF\xFE";
  for (const char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

// 15 kB of text referenced a thousand times: 15 MB at every read if references were expanded.
std::string entityStore() {
  std::string references;
  for (int i = 0; i < 1000; ++i) references += "&x;";
  return "<?xml version=\"1.0\"?>\n<!DOCTYPE txdatabaseRoot [<!ENTITY x \"" + std::string(15000, 'a') +
         "\">]>\n<txdatabaseRoot><id7>true" + references + "</id7><id8>true</id8></txdatabaseRoot>\n";
}

// The store as gzip writes it: libxml2's own file reader would decompress it, and a megabyte of it
// can hold gigabytes.
std::string gzipped(const std::string& text) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
    return {};
  std::string out(deflateBound(&stream, text.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// One element with this many attributes, or a declaration of this many defaults for one.
std::string storeWithAttributes(int count) {
  std::string attributes;
  for (int i = 0; i < count; ++i) attributes += " a" + std::to_string(i) + "=\"\"";
  return storeWith(kDeclaration, "<id7" + attributes + ">true</id7><id8>true</id8>");
}
std::string storeDeclaringAttributes(int count) {
  std::string declared;
  for (int i = 0; i < count; ++i) declared += " a" + std::to_string(i) + " CDATA 'x'";
  return kDeclaration + "\n<!DOCTYPE txdatabaseRoot [<!ATTLIST id7" + declared + ">]>\n<txdatabaseRoot>" +
         kFlags + "</txdatabaseRoot>\n";
}

struct Seen {
  bool music, effects;
  int gems, coins;
  bool hidden7, hidden8, hidden9;
  bool operator==(const Seen&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << "music " << s.music << " effects " << s.effects << " gems " << s.gems << " coins " << s.coins
             << " hidden 7/8/9 " << s.hidden7 << s.hidden8 << s.hidden9;
}

Seen seen() {
  TXDBManager* db = TXDBManager::shared();
  return {db->getSettingBoolForType(TXDBManager::kTypeMusic),
          db->getSettingBoolForType(TXDBManager::kTypeSoundEffects),
          db->getSettingIntForType(TXDBManager::kTypeGemsRead),
          db->getSettingIntForType(TXDBManager::kTypeCoinsRead),
          !db->checkPlayerID("7"),
          !db->checkPlayerID("8"),
          !db->checkPlayerID("9")};
}

// A new process on the same installation: the manager and both stores start from their files.
void restart() {
  TXDBManager::purgeForTesting();
  TXXMLDatabase::purgeForTesting();
  eng::SettingsStore::shared()->purge();
}

std::optional<std::string> bytesOf(const std::string& path) {
  std::string bytes;
  if (!eng::FileUtils::readFile(path, bytes)) return std::nullopt;
  return bytes;
}

std::map<std::string, std::string> filesIn(const std::string& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    files[entry.path().filename().string()] = bytesOf(entry.path().string()).value_or("<unreadable>");
  }
  return files;
}

class OddStoredFilesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    restart();
  }
  void TearDown() override {
    restart();
    EngineTest::TearDown();
  }
};

// The player's data as stored, once the start-up has read it.
const Seen kStored{false, true, 12, 34, true, true, false};
// The same after 1 gem more and friend 9 hidden, once a restart has read them back.
const Seen kStoredAndChanged{false, true, 13, 34, true, true, true};
// First-run switches and no counters: what a settings file that cannot be read leaves this run.
const Seen kSettingsDefaults{true, true, 0, 0, true, true, false};

TEST_F(OddStoredFilesTest, WhatCanBeReadIsKeptAndWhatCannotIsNeverReplaced) {
  struct Case {
    std::string what;
    std::string settings = kSettings;
    std::string store = kStore;
    std::string unreadable = {};  // the file the app may not read this run
    std::string pipe = {};        // the file that is a named pipe, with no writer
    Seen atStart = kStored;
    Seen afterRestart = kStoredAndChanged;
    bool settingsKept = false;  // byte for byte through this run's writes
    bool storeKept = false;
    std::string why = {};  // in the one log line that tells
  };
  const std::string bigValue = "<note>" + std::string(10'000'001, 'n') + "</note>";
  std::string manyFlags;
  for (int i = 0; i < 1'000'000; ++i) {
    const std::string key = "id" + std::to_string(1'000'000 + i);
    manyFlags += "<" + key + ">false</" + key + ">";
  }
  // What a store shows when it cannot be read: every friend, the settings as stored.
  const Seen storeDefaults{false, true, 12, 34, false, false, false};
  const Seen storeDefaultsChanged{false, true, 13, 34, false, false, false};
  const Case cases[] = {
      {.what = "settings with Windows line ends", .settings = replaced(kSettings, "\n", "\r\n")},
      {.what = "settings with a byte-order mark", .settings = "\xEF\xBB\xBF" + kSettings},
      {.what = "settings with lines without '='",
       .settings = replaced(kSettings, "database_gems", "edited by hand\ndatabase_gems") + "the end\n",
       .why = "2 line(s) without a setting"},
      {.what = "settings with a '%' that starts no escape", .settings = kSettings + "note=100%\nodd=%G1\n"},
      {.what = "settings the app may not read",
       .unreadable = kSettingsFile,
       .atStart = kSettingsDefaults,
       .afterRestart = {false, true, 12, 34, true, true, true},
       .settingsKept = true,
       .why = "settings.txt (Permission denied); it is left as it is"},
      {.what = "settings of a later version",
       .settings = replaced(kSettings, "settings 1", "settings 2"),
       .atStart = kSettingsDefaults,
       .afterRestart = {true, true, 0, 0, true, true, true},
       .settingsKept = true,
       .why = "not in a form this version reads"},
      {.what = "a store with a byte-order mark", .store = "\xEF\xBB\xBF" + kStore},
      {.what = "a store declaring an encoding it is not in",
       .store = storeWith("<?xml version=\"1.0\" encoding=\"UTF-16\"?>", kFlags)},
      {.what = "a store in UTF-16 with its byte-order mark",
       .store = utf16le(storeWith("<?xml version=\"1.0\" encoding=\"UTF-16\"?>", kFlags))},
      {.what = "a store the app may not read",
       .unreadable = kStoreFile,
       .atStart = {false, true, 12, 34, false, false, false},
       .afterRestart = {false, true, 13, 34, true, true, false},
       .storeKept = true,
       .why = "txdatabase.xml (Permission denied); it is left as it is"},
      {.what = "a store with a value past the XML reader's text limit",
       .store = storeWith(kDeclaration, "<id7>true</id7>" + bigValue + "<id8>true</id8>"),
       .atStart = storeDefaults,
       .afterRestart = storeDefaultsChanged,
       .storeKept = true,
       .why = "larger than 4194304 bytes"},
      {.what = "a plain store past the size bound (a million flags, 26 MB)",
       .store = storeWith(kDeclaration, kFlags + manyFlags),
       .atStart = storeDefaults,
       .afterRestart = storeDefaultsChanged,
       .storeKept = true,
       .why = "larger than 4194304 bytes"},
      {.what = "a store compressed with gzip",
       .store = gzipped(kStore),
       .atStart = storeDefaults,
       .afterRestart = storeDefaultsChanged,
       .storeKept = true,
       .why = "compressed"},
      {.what = "a store of a few bytes that gzip would make gigabytes of",
       .store = gzipped(storeWith(kDeclaration, kFlags + "<id9>" + std::string(20'000'000, 't') + "</id9>")),
       .atStart = storeDefaults,
       .afterRestart = storeDefaultsChanged,
       .storeKept = true,
       .why = "compressed"},
      {.what = "a store with the xz header",
       .store = std::string("\xFD"
                            "7zXZ\0",
                            6) +
                kStore,
       .atStart = storeDefaults,
       .afterRestart = storeDefaultsChanged,
       .storeKept = true,
       .why = "compressed"},
      {.what = "a store with a tag of 100 000 attributes",
       .store = storeWithAttributes(100'000),
       .atStart = storeDefaults,
       .afterRestart = storeDefaultsChanged,
       .storeKept = true,
       .why = "a tag with more than 256 attributes"},
      {.what = "a store with a tag of 256 attributes, hidden behind quotes in a comment",
       .store = "<!-- ' -->" + storeWithAttributes(256)},
      {.what = "a store declaring 100 000 attributes",
       .store = storeDeclaringAttributes(100'000),
       .atStart = storeDefaults,
       .afterRestart = storeDefaultsChanged,
       .storeKept = true,
       .why = "more than 256 declared attributes"},
      {.what = "a store that is a named pipe",
       .pipe = kStoreFile,
       .atStart = storeDefaults,
       .afterRestart = storeDefaultsChanged,
       .why = "txdatabase.xml (not a plain file); it is left as it is"},
      {.what = "settings that are a named pipe",
       .pipe = kSettingsFile,
       .atStart = kSettingsDefaults,
       .afterRestart = {true, true, 0, 0, true, true, true},
       .why = "settings.txt (not a plain file); it is left as it is"},
      {.what = "a store with entity references", .store = entityStore(), .why = "not expanded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir data;
    eng::FileUtils::shared()->setWritablePath(data.path());
    ASSERT_TRUE(eng::FileUtils::writeFileAtomically(data.file(kSettingsFile), c.settings));
    ASSERT_TRUE(eng::FileUtils::writeFileAtomically(data.file(kStoreFile), c.store));
    if (!c.pipe.empty()) {
      std::filesystem::remove(data.file(c.pipe));
      ASSERT_EQ(mkfifo(data.file(c.pipe).c_str(), 0600), 0);
    }
    restart();
    LogCapture log;
    {
      AppFileModes modes(data.path(), 0700, 0600,
                         c.unreadable.empty() ? std::map<std::string, mode_t>{}
                                              : std::map<std::string, mode_t>{{c.unreadable, 0000}});
      EXPECT_EQ(seen(), c.atStart);
      TXDBManager::shared()->setSettingType(TXDBManager::kTypeGemsAdd, 1);
      TXDBManager::shared()->setPlayerID("9", false);
    }
    if (c.settingsKept) {
      EXPECT_EQ(bytesOf(data.file(kSettingsFile)), c.settings);
    }
    if (c.storeKept) {
      EXPECT_EQ(bytesOf(data.file(kStoreFile)), c.store);
    }
    if (!c.pipe.empty()) {
      EXPECT_TRUE(std::filesystem::is_fifo(data.file(c.pipe))) << "the pipe was replaced";
    }
    if (!c.why.empty()) {
      EXPECT_EQ(log.count(c.why), 1u) << log.dump();
    }
    restart();
    EXPECT_EQ(seen(), c.afterRestart);
    EXPECT_EQ(filesIn(data.path()).size(), 2u) << "a temporary file was left";
  }
  eng::FileUtils::shared()->setWritablePath(dataDir());
}

// The first start writes three settings; a kill may come after any of them.
TEST_F(OddStoredFilesTest, AFirstRunCutShortByAKillStillEndsWithMusicAndEffectsOn) {
  for (const std::size_t writesBeforeTheKill : {0u, 1u, 2u}) {
    SCOPED_TRACE(writesBeforeTheKill);
    TempDir data;
    eng::FileUtils::shared()->setWritablePath(data.path());
    restart();
    eng::FileUtils::setWritesLeftForTesting(writesBeforeTheKill);
    LogCapture quiet;
    TXDBManager::shared();
    eng::FileUtils::clearWriteFailureForTesting();
    restart();
    EXPECT_TRUE(TXDBManager::shared()->getSettingBoolForType(TXDBManager::kTypeMusic));
    EXPECT_TRUE(TXDBManager::shared()->getSettingBoolForType(TXDBManager::kTypeSoundEffects));
    restart();
    EXPECT_TRUE(TXDBManager::shared()->getSettingBoolForType(TXDBManager::kTypeMusic)) << "stored";
    EXPECT_TRUE(TXDBManager::shared()->getSettingBoolForType(TXDBManager::kTypeSoundEffects)) << "stored";
  }
  eng::FileUtils::shared()->setWritablePath(dataDir());
}

// A kill between writing a temporary file and renaming it leaves the temporary behind.
TEST_F(OddStoredFilesTest, TemporaryFilesOfInterruptedWritesGoAtTheNextStartAndNothingElseDoes) {
  const std::map<std::string, bool> names = {
      {"settings.txt.tmp-Ab12Cd", true}, {"txdatabase.xml.tmp-Zz9Yy8", true},
      {"settings.txt.tmp-short", false}, {"settings.txt.tmp-Ab12Cd.bak", false},
      {"notes.tmp-ABCDEF", false},       {"settings.txt", false},
      {"txdatabase.xml", false},
  };
  ASSERT_TRUE(eng::FileUtils::writeFileAtomically(dataDir() + kSettingsFile, kSettings));
  ASSERT_TRUE(eng::FileUtils::writeFileAtomically(dataDir() + kStoreFile, kStore));
  for (const auto& [name, goes] : names) {
    if (!eng::FileUtils::shared()->fileExists(dataDir() + name)) {
      ASSERT_TRUE(eng::FileUtils::writeFileAtomically(dataDir() + name, "half a fi"));
    }
  }
  restart();
  LogCapture log;
  EXPECT_EQ(seen(), kStored);
  const auto left = filesIn(dataDir());
  for (const auto& [name, goes] : names) EXPECT_EQ(left.count(name), goes ? 0u : 1u) << name;
  EXPECT_EQ(left.at(kSettingsFile), kSettings);
  EXPECT_EQ(left.at(kStoreFile), kStore);
  EXPECT_EQ(log.count("temporary file(s) that interrupted writes of"), 2u) << log.dump();
}

}  // namespace
}  // namespace tumbleroo::test
