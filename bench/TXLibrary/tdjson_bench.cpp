// Converting a list of 1,000 friends, as the platform connector does when the friends arrive
// (the converter logs the text and every value; the log's cost is part of what is measured), and
// a more-games answer of the largest size the game takes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "TXLibrary/bridge/TDJson.h"
#include "TXLibrary/layers/TXString.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "engine/base/Ref.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kFriendKeys[] = {"id", "name", "online", "highScore", "rank", "lastPlayedGame"};

std::string friendList(int friends) {
  std::string text = "[";
  for (int i = 0; i < friends; ++i) {
    const std::string n = std::to_string(i);
    if (i) text += ",";
    text += R"({"id":")" + std::to_string(1000000 + i) + R"(","name":"Player )" + n + R"( J\u00fcrgen",)" +
            R"("online":")" + (i % 3 ? "0" : "1") + R"(","highScore":")" + std::to_string(i * 137) + R"(",)" +
            R"("rank":")" + n + R"(","lastPlayedGame":"Tumbleroo","avatar":"http://example.invalid/a.png"})";
  }
  return text + "]";
}

eng::Ref<eng::Array> friendKeys() {
  auto keys = eng::Ref<eng::Array>::adopt(new eng::Array);
  for (const char* key : kFriendKeys) keys->add(eng::Ref<TXString>::adopt(new TXString(key)).get());
  return keys;
}

void convertFriends(benchmark::State& state) {
  const std::string text = friendList(1000);
  const auto keys = friendKeys();
  for (auto _ : state) {
    const auto list =
        eng::Ref<eng::Array>::adopt(TDJson::parserFromString_toObjects(text.c_str(), keys.get()));
    benchmark::DoNotOptimize(list.get());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ThousandFriends_DiscardingLogSink(benchmark::State& state) {
  eng::setLogSink([](eng::LogPriority, const std::string&, const std::string&) {});
  convertFriends(state);
  eng::resetLogSink();
}
BENCHMARK(BM_ThousandFriends_DiscardingLogSink)->Unit(benchmark::kMillisecond);

// The default sink formats and writes every line to standard error, here sent to /dev/null.
void BM_ThousandFriends_StandardErrorToDevNull(benchmark::State& state) {
  eng::resetLogSink();
  const int savedError = dup(STDERR_FILENO);
  const int devNull = open("/dev/null", O_WRONLY);
  dup2(devNull, STDERR_FILENO);
  convertFriends(state);
  dup2(savedError, STDERR_FILENO);
  close(devNull);
  close(savedError);
}
BENCHMARK(BM_ThousandFriends_StandardErrorToDevNull)->Unit(benchmark::kMillisecond);

// A more-games answer as large as the game takes (256 KiB) and holding the most objects that
// size holds: the worst the game database converts in one frame.
void BM_MoreGamesAnswerAtTheCap(benchmark::State& state) {
  std::string text = "[";
  while (text.size() < TXDBManager::kMaxMoreGamesBytes - 4) text += "{},";
  text += "{}]";
  auto keys = eng::Ref<eng::Array>::adopt(new eng::Array);
  for (const char* key : {"download", "explanation", "os", "image", "title"}) {
    keys->add(eng::Ref<TXString>::adopt(new TXString(key)).get());
  }
  eng::setLogSink([](eng::LogPriority, const std::string&, const std::string&) {});
  std::size_t items = 0;
  for (auto _ : state) {
    const auto list =
        eng::Ref<eng::Array>::adopt(TDJson::parserFromString_toObjects(text.c_str(), keys.get()));
    items = list ? list->count() : 0;
  }
  eng::resetLogSink();
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_MoreGamesAnswerAtTheCap)->Unit(benchmark::kMillisecond);

}  // namespace
