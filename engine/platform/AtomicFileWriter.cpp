/*
 * Replaces a file by filling a temporary sibling and renaming it over the target. The steps in
 * write run in a fixed order, and the first one to fail sends it to the cleanup that unlinks the
 * temporary, so path names either the old contents or the complete new ones. A process killed
 * midway can still leave a temporary, which removeLeftovers finds by its name. Two process-wide
 * settings in function statics force failures on request, and write consults them before it
 * touches the disk.
 */
#include "engine/platform/AtomicFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"

namespace eng {
namespace {

// Optional because zero is a real limit: fail before the first byte. None means no failure is
// armed.
std::optional<std::size_t>& injectedFailure() {
  static std::optional<std::size_t> bytes;
  return bytes;
}

std::optional<std::size_t>& writesLeft() {
  static std::optional<std::size_t> writes;
  return writes;
}

constexpr const char* kTemporarySuffix = ".tmp-";
constexpr std::size_t kTemporaryRandomChars = 6;  // the XXXXXX of mkostemp

// "a/b.dat" gives "a", "b.dat" gives "." and "/b.dat" gives "/", so the result is never empty and
// can be opened.
std::string directoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Writes everything, retrying short writes. With an injected failure it writes at most `limit`
// bytes and then fails as a full disk would.
bool writeAll(int fd, const std::string& data, std::optional<std::size_t> limit) {
  // A limit of 10 on 4 bytes of data writes all 4 and still fails below.
  const std::size_t total = limit ? std::min(*limit, data.size()) : data.size();
  std::size_t done = 0;
  while (done < total) {
    const ssize_t wrote = ::write(fd, data.data() + done, total - done);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  if (limit) {
    errno = ENOSPC;
    return false;
  }
  return true;
}

void logFailure(const std::string& what, const std::string& path, int error) {
  logMessage(LogPriority::Error, kEngineLogTag, what + " " + path + ": " + std::strerror(error));
}

// A rename is durable only once the directory entry is on disk; failing here loses nothing.
void syncDirectory(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string fileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A name mkostemp made from path's pattern.
bool isTemporaryOf(const std::string& name, const std::string& base) {
  // For "save.dat", "save.dat.tmp-a1B2c3" matches, while "save.dat.tmp-a1B2" is too short.
  const std::string prefix = base + kTemporarySuffix;
  if (name.size() != prefix.size() + kTemporaryRandomChars || name.compare(0, prefix.size(), prefix) != 0) {
    return false;
  }
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

// Nothing here tells a stale temporary from one in use, so this must not run during a write of the
// same path.
std::size_t AtomicFileWriter::removeLeftovers(const std::string& path) {
  const std::string directory = directoryOf(path);
  const std::string base = fileNameOf(path);
  std::error_code error;
  // A directory that cannot be opened sets error instead of throwing; the loop is then skipped and
  // the result is 0.
  std::filesystem::directory_iterator entries(directory, error);
  std::size_t removed = 0;
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    const std::filesystem::path& entry = entries->path();
    std::error_code ignored;
    if (!isTemporaryOf(entry.filename().string(), base) || !entries->is_regular_file(ignored)) continue;
    if (std::filesystem::remove(entry, ignored)) ++removed;
  }
  if (removed > 0) {
    logMessage(LogPriority::Warn, kEngineLogTag,
               "removed " + std::to_string(removed) + " temporary file(s) that interrupted writes of " +
                   path + " left behind");
  }
  return removed;
}

void AtomicFileWriter::failNextWriteAfter(std::optional<std::size_t> bytes) {
  injectedFailure() = bytes;
}

void AtomicFileWriter::stopWritingAfter(std::optional<std::size_t> writes) {
  writesLeft() = writes;
}

bool AtomicFileWriter::write(const std::string& path, const std::string& data) {
  // Set to 2, two calls pass and the third returns false. A call later refused for its name uses
  // one up too.
  if (writesLeft()) {
    if (*writesLeft() == 0) return false;  // as good as dead: nothing reaches the disk any more
    --*writesLeft();
  }
  const std::optional<std::size_t> limit = std::exchange(injectedFailure(), std::nullopt);
  if (path.empty() || path.back() == '/') {
    logMessage(LogPriority::Error, kEngineLogTag, "cannot write a file without a name: \"" + path + "\"");
    return false;
  }

  // The temporary sits beside the target because rename cannot cross file systems.
  std::string pattern = path + kTemporarySuffix + std::string(kTemporaryRandomChars, 'X');
  // mkostemp overwrites the X characters in place, so it needs a writable, null-terminated buffer.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    logFailure("cannot create a temporary file for", path, errno);
    return false;
  }
  const std::string temporary(name.data());

  bool ok = writeAll(fd, data, limit);
  // Saved at once, since the calls that follow may change errno.
  int error = errno;
  // Must come before the rename: otherwise a power loss could leave the new name on data that
  // never reached the disk.
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    error = errno;
  }
  // close stands first in the condition so that it runs after a failure too; the earlier error is
  // then kept.
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    logFailure("cannot write", path, error);
    return false;
  }
  syncDirectory(directoryOf(path));
  return true;
}

}  // namespace eng
