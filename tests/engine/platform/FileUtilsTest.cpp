/*
 * Exercises three jobs of FileUtils: finding a file along the search paths, choosing and creating
 * the writable directory, and reading files within a size bound. The tests build small trees in a
 * temporary directory with touch() and compare the returned paths as exact strings, trailing slash
 * included. ScopedEnv replaces the environment variables behind the default directory and puts
 * them back, so the cases don't depend on the machine they run on. LogCapture shows how often a
 * problem is reported.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using tumbleroo::test::LogCapture;
using tumbleroo::test::TempDir;

// Parent directories come first because writeFileAtomically fails when they are missing. A failed
// ASSERT leaves only this helper; the calling test goes on.
void touch(const std::string& path) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  ASSERT_TRUE(eng::FileUtils::writeFileAtomically(path, "x"));
}

// Sets (or, with none, unsets) an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied into a string before the variable changes, as the pointer from
    // getenv may not survive setenv. old_ stays empty if the variable was not set, which the
    // destructor keeps apart from a variable set to "".
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, at the end of its own scope.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(FileUtilsSearch, FirstSearchPathHoldingTheFileWins) {
  TempDir root;
  touch(root.file("first/both.png"));
  touch(root.file("second/both.png"));
  touch(root.file("second/sub/only-second.png"));
  touch(root.file("first/dir.png/inside"));  // a directory named like a file is no match
  touch(root.file("second/dir.png"));

  eng::FileUtils files;
  // The order is the priority. The list also holds a directory that doesn't exist, which must be
  // passed over, and paths both with and without a final slash.
  files.setSearchPaths({root.file("missing-dir/"), root.file("first/"), root.file("second")});
  // Some lookups below miss on purpose and would otherwise log warnings.
  files.setPopupNotify(false);

  struct Case {
    std::string name;
    std::string expected;
  };
  // "dir.png" is found in second/ because first/ has a directory of that name. A miss gives the
  // name back unchanged, and an absolute path skips the search: second/both.png stays itself
  // although first/ comes earlier.
  const Case cases[] = {
      {"both.png", root.file("first/both.png")},
      {"sub/only-second.png", root.file("second/sub/only-second.png")},
      {"dir.png", root.file("second/dir.png")},
      {"nowhere.png", "nowhere.png"},
      {root.file("second/both.png"), root.file("second/both.png")},
      {"/absolute/missing.png", "/absolute/missing.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(files.fullPathForFilename(c.name), c.expected) << c.name;
}

TEST(FileUtilsSearch, PopupNotifyLogsOneWarningPerMissingLookup) {
  TempDir root;
  touch(root.file("assets/here.png"));
  eng::FileUtils files;
  files.addSearchPath(root.file("assets"));

  LogCapture log;
  // The file that exists must add no line, so the single line expected below belongs to
  // "gone.png".
  files.fullPathForFilename("here.png");
  files.fullPathForFilename("gone.png");
  EXPECT_EQ(log.lines().size(), 1u) << log.dump();
  EXPECT_EQ(log.count("\"gone.png\""), 1u) << log.dump();
  EXPECT_EQ(log.lines().at(0).priority, eng::LogPriority::Warn);

  log.clear();
  files.setPopupNotify(false);
  files.fullPathForFilename("gone.png");
  EXPECT_TRUE(log.lines().empty()) << log.dump();
}

TEST(FileUtilsWritablePath, DefaultFollowsTheEnvironmentAndIsCreated) {
  TempDir root;
  struct Case {
    std::optional<std::string> dataDir, xdgDataHome, home;
    std::string expected;
  };
  // The order of choice is TUMBLEROO_DATA_DIR as it stands, then XDG_DATA_HOME, then HOME, with
  // the latter two extended by a subdirectory. In the second case the first variable is set but
  // empty, and counts as absent.
  const Case cases[] = {
      {root.file("own/data"), root.file("xdg"), root.file("home"), root.file("own/data/")},
      {std::string(), root.file("xdg"), root.file("home"), root.file("xdg/tumbleroo/")},
      {std::nullopt, std::nullopt, root.file("home"), root.file("home/.local/share/tumbleroo/")},
  };
  for (const Case& c : cases) {
    // These three live for one round and restore the environment before the next one begins.
    ScopedEnv dataDir("TUMBLEROO_DATA_DIR", c.dataDir);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    ScopedEnv home("HOME", c.home);
    eng::FileUtils files;
    EXPECT_EQ(files.getWritablePath(), c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << c.expected;
  }
}

TEST(FileUtilsWritablePath, SetPathIsCreatedOnFirstUseAndEmptyGoesBackToTheDefault) {
  TempDir root;
  // Points the default into the temporary tree, so going back to it below doesn't reach the user's
  // real data directory.
  ScopedEnv dataDir("TUMBLEROO_DATA_DIR", root.file("default"));
  eng::FileUtils files;
  files.setWritablePath(root.file("a/b/c"));
  // Setting the path leaves the disk alone; it is getWritablePath that creates the directories and
  // adds the final slash.
  EXPECT_FALSE(std::filesystem::exists(root.file("a")));
  EXPECT_EQ(files.getWritablePath(), root.file("a/b/c/"));
  EXPECT_TRUE(std::filesystem::is_directory(root.file("a/b/c")));

  files.setWritablePath("");
  EXPECT_EQ(files.getWritablePath(), root.file("default/"));
}

TEST(FileUtilsWritablePath, AnUncreatableDirectoryLogsOnceAndStillAnswers) {
  TempDir root;
  // A plain file stands where a parent directory is needed, so creating the directory must fail.
  touch(root.file("plain-file"));
  eng::FileUtils files;
  files.setWritablePath(root.file("plain-file/data"));

  LogCapture log;
  EXPECT_EQ(files.getWritablePath(), root.file("plain-file/data/"));
  EXPECT_EQ(files.getWritablePath(), root.file("plain-file/data/"));
  EXPECT_EQ(log.count("cannot create the writable directory"), 1u) << log.dump();
}

}  // namespace

namespace {

// Only plain files are read, none past the bound, and nothing waits: a pipe with no writer, a
// device that never ends and a folder are refused at once with the reason.
TEST(FileUtilsRead, OnlyPlainFilesWithinTheBoundAreReadAndNothingWaits) {
  TempDir dir;
  ASSERT_TRUE(eng::FileUtils::writeFileAtomically(dir.file("plain"), "12345"));
  // With no writer, an ordinary blocking open of this pipe would hang the test instead of failing
  // it.
  ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir.file("device"));
  std::filesystem::create_directory(dir.file("folder"));
  struct Case {
    const char* name;
    std::size_t maxBytes;
    std::optional<std::string> bytes;  // none: refused
    std::string why;
  };
  // The bound is inclusive: the five bytes of "plain" pass with 5 and are refused with 4. SIZE_MAX
  // rules out size as the reason in the other cases.
  const Case cases[] = {
      {"plain", 5, "12345", ""},
      {"plain", 4, std::nullopt, "larger than 4 bytes"},
      {"pipe", SIZE_MAX, std::nullopt, "not a plain file"},
      {"device", SIZE_MAX, std::nullopt, "not a plain file"},
      {"folder", SIZE_MAX, std::nullopt, "not a plain file"},
      {"missing", SIZE_MAX, std::nullopt, "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = "untouched";
    std::string why;
    const bool read = eng::FileUtils::readFile(dir.file(c.name), bytes, c.maxBytes, &why);
    ASSERT_EQ(read, c.bytes.has_value());
    // A refused read must leave the buffer as it was, so the expected value falls back to the
    // initial text.
    EXPECT_EQ(bytes, c.bytes.value_or("untouched"));
    if (!read) {
      EXPECT_EQ(why, c.why);
    }
    // Opening is a weaker question than reading: the pipe, the device and the folder answer true
    // here although readFile refuses them, and only the missing name gives false.
    EXPECT_EQ(eng::FileUtils::canOpenForReading(dir.file(c.name)),
              c.why.find("No such") == std::string::npos);
  }
}

}  // namespace
