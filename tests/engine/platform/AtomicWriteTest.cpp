/*
 * Checks that an atomic write either replaces a whole file or leaves the old one as it was, and
 * that a failed read doesn't touch its output. The tests work in the fixture's temporary directory
 * and judge a write from two sides: contents() reads the file back, and entries() lists the
 * directory, where a leftover temporary file would show as an extra name. Failures are forced
 * through a static switch in FileUtils that outlives a single test, so the fixture clears it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using eng::FileUtils;
using tumbleroo::test::LogCapture;
using tumbleroo::test::TempDir;

// Directory iteration has no fixed order and the names aren't sorted, so a test expecting more
// than one entry would have to sort them first.
std::vector<std::string> entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  return names;
}

// A failed read is recorded but doesn't stop the test, since ASSERT can't be used in a function
// that returns a value; the caller then compares against an empty string.
std::string contents(const std::string& path) {
  std::string text;
  EXPECT_TRUE(FileUtils::readFile(path, text)) << path;
  return text;
}

class AtomicWrite : public ::testing::Test {
 protected:
  // A test that stops early could leave a failure armed, which would then hit the first write of
  // another test.
  void TearDown() override { FileUtils::clearWriteFailureForTesting(); }
  TempDir dir;
};

TEST_F(AtomicWrite, CreatesAndReplacesWholeFilesIncludingBinaryBytes) {
  const std::string path = dir.file("data.bin");
  // The explicit length keeps the bytes after the NUL; built from the literal alone, the string
  // would end after "a".
  const std::string binary("a\0b\n\xff", 5);
  // The first text has 28 bytes and the second 5, so writing over the old file without truncating
  // it would leave a visible tail.
  ASSERT_TRUE(FileUtils::writeFileAtomically(path, "old contents that are longer"));
  ASSERT_TRUE(FileUtils::writeFileAtomically(path, binary));

  EXPECT_EQ(contents(path), binary);
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"data.bin"});
}

TEST_F(AtomicWrite, InjectedFailureKeepsTheOldFileAndLeavesNoTemporary) {
  const std::string path = dir.file("settings.txt");
  const std::string oldText = "the old contents";
  const std::string newText = "entirely new contents, twice as long as before";
  // For the 46 bytes of newText the failure points are 0, 3, 23, 46 and 56. The last two don't cut
  // the data short, yet the write must still report failure and keep the old file.
  for (const std::size_t failAfter :
       {std::size_t{0}, std::size_t{3}, newText.size() / 2, newText.size(), newText.size() + 10}) {
    // The old text goes in before the failure is armed, as the failure is used up by the next
    // write.
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, oldText));
    LogCapture log;
    FileUtils::setWriteFailureForTesting(failAfter);

    EXPECT_FALSE(FileUtils::writeFileAtomically(path, newText)) << failAfter;
    EXPECT_EQ(contents(path), oldText) << failAfter;
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"settings.txt"}) << failAfter;
    // The capture is new in each round, so this counts the lines of a single failed write, and
    // that line must name the file.
    EXPECT_EQ(log.count(path), 1u) << log.dump();
  }
  // The failure is one-shot.
  EXPECT_TRUE(FileUtils::writeFileAtomically(path, newText));
  EXPECT_EQ(contents(path), newText);
}

TEST_F(AtomicWrite, MissingDirectoryFailsWithALogLine) {
  LogCapture log;
  // Two ways to fail: the parent directory doesn't exist, and the target is itself a directory.
  // Neither may create anything, which the empty listing below confirms.
  EXPECT_FALSE(FileUtils::writeFileAtomically(dir.file("no/such/dir/file"), "x"));
  EXPECT_FALSE(FileUtils::writeFileAtomically(dir.path(), "x"));
  EXPECT_EQ(log.lines().size(), 2u) << log.dump();
  EXPECT_TRUE(entries(dir.path()).empty());
}

TEST_F(AtomicWrite, ReadFileFailsOnMissingFilesAndDirectoriesWithoutTouchingTheOutput) {
  std::string out = "unchanged";
  EXPECT_FALSE(FileUtils::readFile(dir.file("missing"), out));
  EXPECT_FALSE(FileUtils::readFile(dir.path(), out));
  EXPECT_EQ(out, "unchanged");

  ASSERT_TRUE(FileUtils::writeFileAtomically(dir.file("empty"), ""));
  // An empty file is a successful read: it returns true and replaces the old output, unlike the
  // two failures above.
  EXPECT_TRUE(FileUtils::readFile(dir.file("empty"), out));
  EXPECT_EQ(out, "");
}

}  // namespace

// The browser copies its files out when told of a write: a write that failed must not be told,
// since nothing new is there to keep.
TEST_F(AtomicWrite, TheWrittenListenerHearsOfSuccessfulWritesOnly) {
  std::vector<std::string> heard;
  // The listener holds a reference to a local vector and is kept in static state, so it has to be
  // removed before this test returns.
  FileUtils::setWrittenListener([&](const std::string& path) { heard.push_back(path); });
  const std::string path = dir.file("kept.txt");
  EXPECT_TRUE(FileUtils::writeFileAtomically(path, "one"));
  FileUtils::setWriteFailureForTesting(1);
  {
    LogCapture log;
    EXPECT_FALSE(FileUtils::writeFileAtomically(path, "two"));
  }
  EXPECT_FALSE(FileUtils::writeFileAtomically(dir.file("missing/dir/file.txt"), "three"));
  FileUtils::setWrittenListener(nullptr);
  // This write succeeds after the listener was removed, so it isn't heard; the one path expected
  // below comes from writing "one".
  EXPECT_TRUE(FileUtils::writeFileAtomically(path, "four"));
  EXPECT_EQ(heard, std::vector<std::string>{path});
}
