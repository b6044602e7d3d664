// A game played in the desktop window (the offscreen video driver, the auto player's clicks as
// injected input, the Java stand-in answering) is recorded; the recording replays headless to the
// window's own trace, twice, byte for byte, and in the window again. Damaged recordings and those
// of another format version are refused by both hosts with one line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "hosts/replay/RecordingReader.h"
#include "tests/support/TempDir.h"

namespace tumbleroo::test {
namespace {

// Enough for two games and the start of a third.
constexpr int kRecordedFrames = 1500;

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool exists(const std::string& path) {
  return std::ifstream(path).good();
}

// Runs a host without a display or a sound card; its exit status.
int runHost(const std::string& binary, const std::string& arguments, const std::string& errors,
            const std::string& dataDir) {
  const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TUMBLEROO_DATA_DIR='" +
                              dataDir + "' '" + binary + "' " + arguments + " >/dev/null 2>'" + errors + "'";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class RecordReplayTest : public ::testing::Test {
 protected:
  // Plays in the window by itself for this many frames, recording and tracing it. The stand-in's
  // board starts at a personal best of 1, so the first game that scores beats it: its result panel
  // stamps the best and reseeds the game's generator from the stamp clock.
  void record(int frames) {
    std::filesystem::create_directories(dir.file("data"));
    std::ofstream(dir.file("data/txgamekit-leaderboard.properties")) << "personalBest=1\nallTimeBest=3000\n";
    const int status = runHost(TUMBLEROO_DESKTOP_HOST,
                               "--autoplay-frames " + std::to_string(frames) + " --record '" + recording() +
                                   "' --trace '" + dir.file("window.jsonl") + "'",
                               dir.file("window.err"), dir.file("data"));
    ASSERT_EQ(status, 0) << readAll(dir.file("window.err"));
  }
  std::string recording() const { return dir.file("played.rec"); }
  // A host's replay of the recording: its trace.
  std::string replayIn(const std::string& host, const std::string& name) const {
    const int status =
        runHost(host, "--replay '" + recording() + "' --trace '" + dir.file(name + ".jsonl") + "'",
                dir.file(name + ".err"), dir.file("unused"));
    EXPECT_EQ(status, 0) << readAll(dir.file(name + ".err"));
    EXPECT_EQ(readAll(dir.file(name + ".err")).find("went its own way"), std::string::npos);
    return readAll(dir.file(name + ".jsonl"));
  }

  TempDir dir;
};

TEST_F(RecordReplayTest, AWindowGameReplaysToTheWindowsTraceHeadlessTwiceByteForByteAndInTheWindow) {
  record(kRecordedFrames);
  const std::string window = readAll(dir.file("window.jsonl"));
  EXPECT_NE(window.find("\"event\":\"judge\""), std::string::npos);
  EXPECT_NE(window.find("\"event\":\"gameover\",\"score\":"), std::string::npos);
  EXPECT_NE(window.find("\"personal\":true"), std::string::npos)
      << "no game beat the best: no stamp was played";
  std::string error;
  const auto played = replay::loadRecording(recording(), error);
  ASSERT_TRUE(played) << error;
  EXPECT_EQ(played->frames, kRecordedFrames);
  EXPECT_GT(played->inputs.size(), 10u);
  EXPECT_FALSE(played->answers.empty());  // the stand-in's bests and friends

  const std::string first = replayIn(TUMBLEROO_SIM, "replay-1");
  EXPECT_EQ(replayIn(TUMBLEROO_SIM, "replay-2"), first);
  EXPECT_EQ(first, window);
  EXPECT_EQ(replayIn(TUMBLEROO_DESKTOP_HOST, "window-replay"), window);
  EXPECT_NE(readAll(dir.file("window-replay.err"))
                .find("replay shown: " + std::to_string(kRecordedFrames) + " frames"),
            std::string::npos);
}

struct Damage {
  const char* name;
  std::function<std::string(std::string)> apply;
  const char* because;
};

const Damage kDamages[] = {
    {"cut_off", [](std::string t) { return t.substr(0, t.size() * 2 / 3); }, "stops before its end line"},
    {"a_changed_digit",
     [](std::string t) {
       const std::size_t at = t.find(" began 0 ") + 9;
       t[at] = t[at] == '9' ? '8' : '9';
       return t;
     },
     "checksum does not match"},
    {"another_version",
     [](std::string t) {
       t.replace(0, t.find('\n'), "tumbleroo-recording 2");
       return t;
     },
     "a recording of format version 2"},
};

TEST_F(RecordReplayTest, DamagedAndForeignRecordingsAreRefusedWithOneLineByBothHosts) {
  record(90);  // the menu's start button is pressed at frame 62
  for (const Damage& damage : kDamages) {
    const std::string damaged = dir.file(std::string(damage.name) + ".rec");
    std::ofstream(damaged, std::ios::binary) << damage.apply(readAll(recording()));
    for (const auto& [host, prefix] :
         {std::pair{TUMBLEROO_SIM, "tumbleroo-sim: "}, std::pair{TUMBLEROO_DESKTOP_HOST, "tumbleroo: "}}) {
      SCOPED_TRACE(std::string(damage.name) + " in " + prefix);
      const std::string trace = dir.file(std::string(damage.name) + ".jsonl");
      const std::string errors = dir.file(std::string(damage.name) + ".err");
      EXPECT_EQ(
          runHost(host, "--replay '" + damaged + "' --trace '" + trace + "'", errors, dir.file("unused")), 1);
      const std::string said = readAll(errors);
      EXPECT_EQ(said.rfind(std::string(prefix) + damaged + ": ", 0), 0u) << said;
      EXPECT_NE(said.find(damage.because), std::string::npos) << said;
      EXPECT_EQ(said.find('\n'), said.size() - 1) << said;  // one line
      EXPECT_FALSE(exists(trace));
    }
  }
}

}  // namespace
}  // namespace tumbleroo::test
