#include "engine/platform/FileUtils.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/platform/AtomicFileWriter.h"
#include "engine/platform/Log.h"

namespace eng {
namespace {

std::string withTrailingSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

std::string joinPath(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return withTrailingSlash(dir) + name;
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::string defaultWritablePath() {
  if (std::string dir = environment("TUMBLEROO_DATA_DIR"); !dir.empty()) return dir;
  if (std::string dir = environment("XDG_DATA_HOME"); !dir.empty()) return joinPath(dir, "tumbleroo");
  if (std::string home = environment("HOME"); !home.empty()) return joinPath(home, ".local/share/tumbleroo");
  logMessage(LogPriority::Warn, kEngineLogTag, "neither TUMBLEROO_DATA_DIR, XDG_DATA_HOME nor HOME is set; writing data to the current directory");
  return "./";
}

}  // namespace

FileUtils* FileUtils::shared() {
  static FileUtils instance;
  return &instance;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) { searchPaths_ = std::move(paths); }

void FileUtils::addSearchPath(const std::string& path) { searchPaths_.push_back(path); }

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (!name.empty() && name.front() != '/') {
    for (const std::string& dir : searchPaths_) {
      std::string candidate = joinPath(dir, name);
      if (fileExists(candidate)) return candidate;
    }
  }
  if (popupNotify_ && !fileExists(name)) {
    logMessage(LogPriority::Warn, kEngineLogTag, "missing file: \"" + name + "\"");
  }
  return name;
}

bool FileUtils::fileExists(const std::string& path) const {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::string FileUtils::getWritablePath() const {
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
  writableCreated_ = false;
}

bool FileUtils::readFile(const std::string& path, std::string& out) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  struct stat info {};
  bool ok = ::fstat(::fileno(file), &info) == 0 && S_ISREG(info.st_mode);
  std::string data;
  if (ok) {
    data.resize(static_cast<std::size_t>(info.st_size));
    data.resize(std::fread(data.data(), 1, data.size(), file));
    ok = std::ferror(file) == 0;
  }
  std::fclose(file);
  if (ok) out = std::move(data);
  return ok;
}

namespace {
std::function<void(const std::string&)>& writtenListener() {
  static std::function<void(const std::string&)> listener;
  return listener;
}
}  // namespace

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& data) {
  if (!AtomicFileWriter::write(path, data)) return false;
  if (writtenListener()) writtenListener()(path);
  return true;
}

void FileUtils::setWrittenListener(std::function<void(const std::string& path)> listener) {
  writtenListener() = std::move(listener);
}

void FileUtils::setWriteFailureForTesting(std::size_t failAfterBytes) {
  AtomicFileWriter::failNextWriteAfter(failAfterBytes);
}

void FileUtils::setWritesLeftForTesting(std::size_t writes) {
  AtomicFileWriter::stopWritingAfter(writes);
}

void FileUtils::clearWriteFailureForTesting() {
  AtomicFileWriter::failNextWriteAfter(std::nullopt);
  AtomicFileWriter::stopWritingAfter(std::nullopt);
}

std::size_t FileUtils::removeLeftoverTemporaries(const std::string& path) {
  return AtomicFileWriter::removeLeftovers(path);
}

}  // namespace eng
