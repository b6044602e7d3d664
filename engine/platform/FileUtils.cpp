/*
 * Finds asset files along the search paths, settles the writable directory, and reads and writes
 * whole files. Search paths and the writable directory belong to the instance, while reading and
 * writing are static and share state through function statics. Reading opens the path first and
 * then examines the open descriptor, so the file that was checked is the file that is read.
 * Writing is left to AtomicFileWriter; this layer adds a count of failures and a listener told of
 * successes.
 */
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/platform/AtomicFileWriter.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {

std::string withTrailingSlash(std::string dir) {
  // Empty stays empty: a slash added here would turn "no directory" into the root.
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

std::string joinPath(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return withTrailingSlash(dir) + name;
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  // Unset and set-but-empty look the same to the caller, so defaultWritablePath moves on to the
  // next variable in both cases.
  return value ? std::string(value) : std::string();
}

std::string defaultWritablePath() {
  if (std::string dir = environment("TUMBLEROO_DATA_DIR"); !dir.empty()) return dir;
  if (std::string dir = environment("XDG_DATA_HOME"); !dir.empty()) return joinPath(dir, "tumbleroo");
  if (std::string home = environment("HOME"); !home.empty()) return joinPath(home, ".local/share/tumbleroo");
  logMessage(
      LogPriority::Warn, kEngineLogTag,
      "neither TUMBLEROO_DATA_DIR, XDG_DATA_HOME nor HOME is set; writing data to the current directory");
  return "./";
}

}  // namespace

FileUtils* FileUtils::shared() {
  static FileUtils instance;
  return &instance;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
  searchPaths_ = std::move(paths);
}

void FileUtils::addSearchPath(const std::string& path) {
  searchPaths_.push_back(path);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (!name.empty() && name.front() != '/') {
    for (const std::string& dir : searchPaths_) {
      std::string candidate = joinPath(dir, name);
      if (fileExists(candidate)) return candidate;
    }
  }
  // A name no search path matched may still exist as an absolute path or relative to the current
  // directory; only a name that fails this check too is reported.
  if (popupNotify_ && !fileExists(name)) {
    logMessage(LogPriority::Warn, kEngineLogTag, "missing file: \"" + name + "\"");
  }
  return name;
}

bool FileUtils::fileExists(const std::string& path) const {
  // The error_code overload makes a path that cannot be examined count as missing instead of
  // throwing.
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::string FileUtils::getWritablePath() const {
  // The environment is consulted only while writable_ is empty, so later changes to it go
  // unnoticed until setWritablePath is given an empty path.
  if (writable_.empty()) writable_ = withTrailingSlash(defaultWritablePath());
  if (!writableCreated_) {
    // Marked even on failure: one log line, then every write reports its own failure.
    writableCreated_ = true;
    std::error_code error;
    std::filesystem::create_directories(writable_, error);
    if (error) {
      logMessage(LogPriority::Error, kEngineLogTag,
                 "cannot create the writable directory " + writable_ + ": " + error.message());
    }
  }
  return writable_;
}

void FileUtils::setWritablePath(const std::string& path) {
  writable_ = withTrailingSlash(path);
  // Nothing is created here; the reset makes the next getWritablePath create the new directory.
  writableCreated_ = false;
}

namespace {

// Opened without blocking: opening a named pipe for reading otherwise waits for a writer, for ever.
int openWithoutWaiting(const std::string& path) {
  return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool fail(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return false;
}

// Up to maxBytes + 1 bytes, so a file that grew past the bound since it was looked at still shows.
bool readAll(int fd, std::size_t maxBytes, std::string& data, std::string* why) {
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count == 0) return true;
    if (count < 0) {
      if (errno == EINTR) continue;
      return fail(why, std::strerror(errno));
    }
    data.append(buffer, static_cast<std::size_t>(count));
    // Tested after the append, so a bound of 10 accepts exactly ten bytes and refuses eleven.
    if (data.size() > maxBytes) return fail(why, "larger than " + std::to_string(maxBytes) + " bytes");
  }
}

}  // namespace

bool FileUtils::readFile(const std::string& path, std::string& out, std::size_t maxBytes, std::string* why) {
  const int fd = openWithoutWaiting(path);
  if (fd < 0) return fail(why, std::strerror(errno));
  struct stat info {};
  std::string data;
  bool ok = false;
  if (::fstat(fd, &info) != 0) {
    fail(why, std::strerror(errno));
  } else if (!S_ISREG(info.st_mode)) {
    // Ruled out before any read, because a pipe or device has no meaningful size to hold against
    // the bound.
    fail(why, "not a plain file");
  } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    fail(why, "larger than " + std::to_string(maxBytes) + " bytes");
  } else {
    // The size only saves reallocations; readAll goes on to the real end of the file, which may
    // have moved since fstat.
    data.reserve(static_cast<std::size_t>(info.st_size));
    ok = readAll(fd, maxBytes, data, why);
  }
  ::close(fd);
  // Assigned only on success, so a failed read leaves the caller's string as it was.
  if (ok) out = std::move(data);
  return ok;
}

bool FileUtils::canOpenForReading(const std::string& path) {
  // Only the opening is tried: a folder or pipe that opens counts as well, though readFile would
  // refuse it.
  const int fd = openWithoutWaiting(path);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

namespace {
// Built on first use, so it is ready even when called while other statics are being initialised.
std::function<void(const std::string&)>& writtenListener() {
  static std::function<void(const std::string&)> listener;
  return listener;
}

std::size_t& failedWrites() {
  static std::size_t count = 0;
  return count;
}
}  // namespace

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& data) {
  if (!AtomicFileWriter::write(path, data)) {
    ++failedWrites();
    return false;
  }
  // Runs after the rename, so the listener finds the new contents under path. An empty
  // std::function would throw if called, hence the test.
  if (writtenListener()) writtenListener()(path);
  return true;
}

std::size_t FileUtils::failedWriteCount() {
  return failedWrites();
}

void FileUtils::setWrittenListener(std::function<void(const std::string& path)> listener) {
  // Replaces the earlier listener; an empty function turns the notice off.
  writtenListener() = std::move(listener);
}

void FileUtils::setWriteFailureForTesting(std::size_t failAfterBytes) {
  // Zero does not disarm: it makes the next write fail before any data is written.
  AtomicFileWriter::failNextWriteAfter(failAfterBytes);
}

void FileUtils::setWritesLeftForTesting(std::size_t writes) {
  AtomicFileWriter::stopWritingAfter(writes);
}

void FileUtils::clearWriteFailureForTesting() {
  // The two settings are independent, so both are lifted; the count of failed writes stays.
  AtomicFileWriter::failNextWriteAfter(std::nullopt);
  AtomicFileWriter::stopWritingAfter(std::nullopt);
}

std::size_t FileUtils::removeLeftoverTemporaries(const std::string& path) {
  return AtomicFileWriter::removeLeftovers(path);
}

}  // namespace eng
