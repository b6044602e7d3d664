// checkPlayerID with friend flags in the XML store: the score race bar and the friends panel call
// it once per friend, so a game's start costs one check per friend.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "TXLibrary/storage/TXDBManager.h"
#include "TXLibrary/storage/TXXMLDatabase.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"

namespace {

constexpr int kFlags = 200;

// A store in a fresh temporary directory holding `flags` flags, every other friend hidden.
class StoredFlags {
 public:
  explicit StoredFlags(int flags = kFlags) {
    eng::setLogSink([](eng::LogPriority, const std::string&, const std::string&) {});
    std::string pattern = (std::filesystem::temp_directory_path() / "checkplayerid_bench.XXXXXX").string();
    if (mkdtemp(pattern.data())) directory_ = pattern;
    eng::FileUtils::shared()->setWritablePath(directory_);
    eng::SettingsStore::shared()->purge();
    TXXMLDatabase::purgeForTesting();
    TXDBManager::purgeForTesting();
    std::string elements;
    for (int i = 0; i < flags; ++i) {
      const std::string key = "id" + std::to_string(1000000 + i);
      elements += "<" + key + ">" + (i % 2 == 0 ? "false" : "true") + "</" + key + ">";
    }
    eng::FileUtils::writeFileAtomically(
        directory_ + "/txdatabase.xml",
        "<?xml version=\"1.0\"?>\n<txdatabaseRoot>" + elements + "</txdatabaseRoot>\n");
  }
  ~StoredFlags() {
    TXDBManager::purgeForTesting();
    TXXMLDatabase::purgeForTesting();
    eng::SettingsStore::shared()->purge();
    std::filesystem::remove_all(directory_);
    eng::resetLogSink();
  }
  StoredFlags(const StoredFlags&) = delete;
  StoredFlags& operator=(const StoredFlags&) = delete;

 private:
  std::string directory_;
};

void BM_CheckPlayerID_OneFriend(benchmark::State& state) {
  const StoredFlags flags;
  const std::string middle = std::to_string(1000000 + kFlags / 2);
  for (auto _ : state) benchmark::DoNotOptimize(TXDBManager::shared()->checkPlayerID(middle));
}
BENCHMARK(BM_CheckPlayerID_OneFriend)->Unit(benchmark::kMicrosecond);

// What a game's start or filling the friends panel costs: one check per stored friend.
void BM_CheckPlayerID_AllFriends(benchmark::State& state) {
  const int friends = static_cast<int>(state.range(0));
  const StoredFlags flags(friends);
  for (auto _ : state) {
    int shown = 0;
    for (int i = 0; i < friends; ++i)
      shown += TXDBManager::shared()->checkPlayerID(std::to_string(1000000 + i));
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_CheckPlayerID_AllFriends)->Arg(kFlags)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same after each write: a check box clicked, then every friend checked again (the store is
// read once more after the write, not once per friend).
void BM_CheckPlayerID_AllFriendsAfterAWrite(benchmark::State& state) {
  const int friends = static_cast<int>(state.range(0));
  const StoredFlags flags(friends);
  bool shownFirst = true;
  for (auto _ : state) {
    TXDBManager::shared()->setPlayerID("1000000", shownFirst = !shownFirst);
    int shown = 0;
    for (int i = 0; i < friends; ++i)
      shown += TXDBManager::shared()->checkPlayerID(std::to_string(1000000 + i));
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_CheckPlayerID_AllFriendsAfterAWrite)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace
