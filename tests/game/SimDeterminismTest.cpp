// The replay tool as a process: the same seed and bot give the same trace byte for byte, and
// the frame summaries add lines without changing what the game did.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace tumbleroo::test {
namespace {

// Runs tumbleroo-sim with the options and a trace file; the trace's lines, or a failure.
std::vector<std::string> runSim(const TempDir& dir, const std::string& options, const std::string& name) {
  const std::string trace = dir.file(name + ".jsonl");
  const std::string command = std::string("'") + TUMBLEROO_SIM + "' " + options + " --trace '" + trace +
                              "' 2>'" + dir.file(name + ".err") + "'";
  const int status = std::system(command.c_str());
  EXPECT_EQ(status, 0) << command;
  std::ifstream in(trace, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string eventOf(const std::string& line) {
  const std::string key = "\"event\":\"";
  const auto start = line.find(key);
  if (start == std::string::npos) return {};
  const auto end = line.find('"', start + key.size());
  return line.substr(start + key.size(), end - start - key.size());
}

std::string frameOf(const std::string& line) {
  const std::string key = "{\"frame\":";
  if (line.rfind(key, 0) != 0) return {};
  return line.substr(key.size(), line.find(',') - key.size());
}

class SimDeterminismTest : public ::testing::TestWithParam<const char*> {
 protected:
  TempDir dir;
};

TEST_P(SimDeterminismTest, TheSameSeedAndBotGiveTheSameTraceByteForByte) {
  const std::string options = GetParam();
  const std::vector<std::string> events = runSim(dir, options, "events-1");
  EXPECT_EQ(runSim(dir, options, "events-2"), events);
  const std::vector<std::string> frames = runSim(dir, options + " --trace-frames", "frames-1");
  EXPECT_EQ(runSim(dir, options + " --trace-frames", "frames-2"), frames);

  ASSERT_FALSE(events.empty());
  for (const std::string& line : frames) {
    EXPECT_FALSE(frameOf(line).empty()) << line;
    EXPECT_FALSE(eventOf(line).empty()) << line;
  }
  EXPECT_EQ(eventOf(events.back()), "gameover");

  // Frame summaries only add lines: without them the game did exactly the same.
  std::vector<std::string> withoutSummaries;
  for (const std::string& line : frames) {
    if (eventOf(line) != "frame") withoutSummaries.push_back(line);
  }
  EXPECT_EQ(withoutSummaries, events);
  // The last summary is the game-over frame's own.
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(eventOf(frames.back()), "frame");
  EXPECT_EQ(eventOf(frames[frames.size() - 2]), "gameover");
  EXPECT_EQ(frameOf(frames.back()), frameOf(frames[frames.size() - 2]));
}

const char* const kRunNames[] = {"one_game", "three_games_with_stamps", "three_games_beating_the_bests"};
std::string runName(const ::testing::TestParamInfo<const char*>& param) {
  return kRunNames[param.index];
}

INSTANTIATE_TEST_SUITE_P(Runs, SimDeterminismTest,
                         ::testing::Values("--seed 7 --bot-random 3",
                                           "--seed 7 --bot-random 3 --bot-stamps --games 3",
                                           // Beating the personal best stamps the result panel,
                                           // which reseeds the game's generator with the time.
                                           "--seed 3 --bests 100,350 --bot-random 1 --games 3"),
                         runName);

}  // namespace
}  // namespace tumbleroo::test
