// checkPlayerID with 200 friend flags in the XML store: every call parses the whole file, and the
// score race bar and the friends panel call it once per friend.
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

// A store in a fresh temporary directory holding kFlags flags, every other friend hidden.
class StoredFlags {
 public:
  StoredFlags() {
    eng::setLogSink([](eng::LogPriority, const std::string&, const std::string&) {});
    std::string pattern = (std::filesystem::temp_directory_path() / "checkplayerid_bench.XXXXXX").string();
    if (mkdtemp(pattern.data())) directory_ = pattern;
    eng::FileUtils::shared()->setWritablePath(directory_);
    eng::SettingsStore::shared()->purge();
    TXXMLDatabase::purgeForTesting();
    TXDBManager::purgeForTesting();
    for (int i = 0; i < kFlags; ++i) TXDBManager::shared()->setPlayerID(std::to_string(1000000 + i), i % 2 == 0);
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

// What filling the friends panel costs: one check per stored friend.
void BM_CheckPlayerID_AllFriends(benchmark::State& state) {
  const StoredFlags flags;
  for (auto _ : state) {
    int shown = 0;
    for (int i = 0; i < kFlags; ++i) shown += TXDBManager::shared()->checkPlayerID(std::to_string(1000000 + i));
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_CheckPlayerID_AllFriends)->Unit(benchmark::kMillisecond);

}  // namespace
