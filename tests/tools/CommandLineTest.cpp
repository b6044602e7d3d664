// tumbleroo-sim and the desktop tumbleroo as processes, given what a user or a script may give
// them: help, the version, numbers out of range, unknown options, a trace or screenshots that
// cannot be written. Each says what went wrong in one line and exits accordingly (0 help, version
// or success, 1 a file it could not write, 2 options it cannot take); nothing is run on a number
// it would have had to wrap or clamp.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "hosts/replay/Recording.h"
#include "hosts/replay/RecordingWriter.h"
#include "tests/support/TempDir.h"

namespace tumbleroo::test {
namespace {

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Outcome {
  int status;
  std::string out, err;
};

// Runs the program with the arguments (shell words) and the redirections.
Outcome run(const TempDir& dir, const std::string& program, const std::string& arguments,
            const std::string& redirections = "") {
  const std::string command = "'" + program + "' " + arguments + " >'" + dir.file("out") + "' 2>'" +
                              dir.file("err") + "' " + redirections;
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, fileText(dir.file("out")), fileText(dir.file("err"))};
}

TEST(CommandLineTest, TheToolsSayWhatTheyCannotDoAndExitAccordingly) {
  TempDir dir;
  const std::string sim = TUMBLEROO_SIM;
  struct Case {
    std::string what;
    std::string program;
    std::string arguments;
    std::string redirections;
    int status;
    std::string says;  // in the output (help) or the error output (everything else)
  };
#ifdef TUMBLEROO_DESKTOP_HOST
  const std::string desktop = TUMBLEROO_DESKTOP_HOST;
#endif
  const std::vector<Case> cases = {
      {"help", sim, "--help", "", 0, "Usage: tumbleroo-sim"},
      {"help among other options", sim, "--frames 10 --help --bogus", "", 0, "--games N"},
      {"version", sim, "--frames 10 --version", "", 0, "tumbleroo-sim " TUMBLEROO_VERSION "\n"},
      {"games past an int", sim, "--games 2147483648", "", 2,
       "--games: \"2147483648\" is not a whole number from 1 to 2147483647"},
      {"no games", sim, "--games 0", "", 2, "--games: \"0\" is not a whole number from 1"},
      {"frames below 0", sim, "--frames -1", "", 2, "--frames: \"-1\" is not a whole number from 0"},
      {"frames past a long", sim, "--frames 99999999999999999999", "", 2,
       "--frames: \"99999999999999999999\" is not"},
      {"a seed past the bot's generator", sim, "--bot-random 4294967296", "", 2,
       "--bot-random: \"4294967296\" is not"},
      {"a tap frame that is no number", sim, "--tap 5,x", "", 2, "--tap: \"x\" is not a whole number"},
      {"an offset that is no number", sim, "--bot-offset nan", "", 2,
       "--bot-offset: \"nan\" is not a number"},
      {"bests past an int", sim, "--bests 1,2147483648", "", 2, "--bests: \"2147483648\" is not"},
      {"one best only", sim, "--bests 5", "", 2, "--bests: wants P,A"},
      {"shots every 0 frames", sim, "--shot-every 0", "", 2, "--shot-every: \"0\" is not"},
      {"a start that is neither", sim, "--start menu", "", 2, "--start: \"menu\" is not game or intro"},
      {"an unknown option last", sim, "--frames 10 --bogus", "", 2, "unknown option --bogus"},
      {"a value missing at the end", sim, "--frames", "", 2, "--frames: 1 required"},
      {"what a recording brings", sim, "--replay x.rec --seed 3", "", 2, "--seed excludes --replay"},
      {"resume before the pause", sim, "--pause-at 9 --resume-at 9", "", 2,
       "--resume-at needs an earlier --pause-at"},
      {"a trace onto a full disk", sim, "--frames 100 --trace /dev/full", "", 1,
       "the trace could not be written to /dev/full (No space left on device)"},
      {"a trace onto a closed standard output", sim, "--frames 100 --trace -", ">&-", 1,
       "the trace could not be written to standard output"},
      {"a data folder that is a file", sim, "--frames 100 --data '" + dir.file("err") + "'", "", 1,
       "write(s) to the data folder"},
      {"a data folder inside a file", sim, "--frames 100 --data '" + dir.file("err") + "/data'", "", 1,
       "write(s) to the data folder"},
#ifdef TUMBLEROO_DESKTOP_HOST
      // All refused before a window opens, so no display is needed.
      {"desktop help", desktop, "--help", "", 0, "--autoplay-frames N (1 to 9223372036854775807)"},
      {"desktop version", desktop, "--version", "", 0, "tumbleroo " TUMBLEROO_VERSION "\n"},
      {"desktop frames past a long", desktop, "--autoplay-frames 99999999999999999999", "", 2,
       "--autoplay-frames: \"99999999999999999999\" is not a whole number from 1 to 9223372036854775807"},
      {"desktop without frames", desktop, "--autoplay-frames 0", "", 2,
       "--autoplay-frames: \"0\" is not a whole number"},
      {"desktop unknown option", desktop, "--bogus", "", 2, "unknown option --bogus"},
      {"desktop value missing", desktop, "--autoplay-frames", "", 2, "--autoplay-frames: 1 required"},
      {"desktop record and replay", desktop, "--record a.rec --replay b.rec", "", 2,
       "--record excludes --replay"},
      {"desktop recording without a name", desktop, "--record ''", "", 2, "--record: wants a file name"},
      {"desktop banner's place takes no value", desktop, "--show-ad-area --bogus", "", 2,
       "unknown option --bogus"},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what + ": " + c.arguments);
    const Outcome r = run(dir, c.program, c.arguments, c.redirections);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_NE((c.status == 0 ? r.out : r.err).find(c.says), std::string::npos) << r.out << r.err;
    if (c.status == 2) {
      EXPECT_EQ(r.err.find("tumbleroo-sim: games"), std::string::npos) << "it ran: " << r.err;
    }
  }

  // What a good run leaves: a trace, and exit 0. A number is read in decimal as it was checked,
  // even with a leading zero (the parser's own reading takes 0100 as octal, 64).
  const std::string trace = dir.file("trace.jsonl");
  const Outcome good = run(dir, sim, "--frames 0100 --trace '" + trace + "'");
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_NE(fileText(trace).find("\"event\":\"scene\""), std::string::npos);
  EXPECT_NE(good.err.find(" frames 100 "), std::string::npos) << good.err;
}

// Ctrl-C, a kill or a closed terminal end the run between frames: its temporary data folder goes
// and the process ends by that signal.
TEST(CommandLineTest, TheSimStoppedByASignalLeavesNoDataFolderBehind) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    TempDir temporary;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      setenv("TMPDIR", temporary.path().c_str(), 1);
      std::freopen("/dev/null", "w", stderr);
      execl(TUMBLEROO_SIM, TUMBLEROO_SIM, "--games", "1000000", static_cast<char*>(nullptr));
      _exit(127);
    }
    // Once the run has made its folder and played a while.
    for (int wait = 0; wait < 600 && std::filesystem::is_empty(temporary.path()); ++wait) usleep(50'000);
    EXPECT_FALSE(std::filesystem::is_empty(temporary.path())) << "no data folder was made";
    usleep(200'000);
    kill(child, signal);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
    EXPECT_TRUE(std::filesystem::is_empty(temporary.path())) << "the data folder was left behind";
  }
}

// A trace on standard output stays JSON Lines: the HTTP client's own lines go to standard error
// then. A replay opens the more-games panel, whose request the client describes.
TEST(CommandLineTest, ATraceOnStandardOutputHoldsOnlyTheTrace) {
  TempDir dir;
  replay::Recording opensMoreGames;
  opensMoreGames.generator = {1, 2, 3};
  opensMoreGames.clock = 1767225600;
  opensMoreGames.surfaceWidth = 960;
  opensMoreGames.surfaceHeight = 640;
  for (const auto& [frame, kind] :
       {std::pair{600L, core::InputKind::TouchBegan}, {603L, core::InputKind::TouchEnded}}) {
    core::InputEvent tap;
    tap.frame = frame;
    tap.kind = kind;
    tap.design = {447, 40};  // the menu bar's more-games button
    opensMoreGames.inputs.push_back(tap);
  }
  opensMoreGames.frames = 900;
  std::ofstream(dir.file("more.rec")) << replay::recordingText(opensMoreGames);
  setenv("TUMBLEROO_MOREGAMES_URL", "http://127.0.0.1:9", 1);  // nobody answers
  const Outcome r = run(dir, TUMBLEROO_SIM, "--replay '" + dir.file("more.rec") + "' --trace -");
  unsetenv("TUMBLEROO_MOREGAMES_URL");
  EXPECT_NE(r.err.find("Setting POST param: \"os\" => \"android\""), std::string::npos) << r.err;
  std::istringstream lines(r.out);
  int traced = 0;
  for (std::string line; std::getline(lines, line); ++traced) {
    ASSERT_TRUE(line.size() > 1 && line.front() == '{' && line.back() == '}') << "not a trace line: " << line;
  }
  EXPECT_GT(traced, 0);
}

#ifdef TUMBLEROO_SIM_SHOTS
TEST(CommandLineTest, AScreenshotThatCannotBeWrittenFailsTheRunAndTheOthersAreKept) {
  TempDir dir;
  const std::string shots = dir.file("shots");
  std::filesystem::create_directories(shots + "/frame-000060.png");  // no file can take its place
  const Outcome r = run(dir, TUMBLEROO_SIM, "--frames 130 --shot-every 60 --shots '" + shots + "'");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("1 screenshot(s) could not be written"), std::string::npos) << r.err;
  EXPECT_TRUE(std::filesystem::is_regular_file(shots + "/frame-000120.png"));
}
#endif

}  // namespace
}  // namespace tumbleroo::test
