/*
 * Writes the data to a temporary file beside the target, flushes it and renames it over the
 * target, so the path leads to the old contents or the new ones, never to a part. Once the
 * temporary file exists, a failure up to and including the rename ends in one place that deletes
 * it and logs the first error. A failure armed through failNextWriteAfter is used up by the next
 * write.
 */
#include "engine/platform/AtomicFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"

namespace eng {
namespace {

std::optional<std::size_t>& injectedFailure() {
  static std::optional<std::size_t> bytes;
  return bytes;
}

// "a/b" gives "a", a bare "b" gives "." and "/b" gives "/".
std::string directoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Writes everything, retrying short writes. With an injected failure it writes at most `limit`
// bytes and then fails as a full disk would.
bool writeAll(int fd, const std::string& data, std::optional<std::size_t> limit) {
  // With a limit of 10 and 4 bytes of data, all 4 are written and the call still fails.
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

}  // namespace

void AtomicFileWriter::failNextWriteAfter(std::optional<std::size_t> bytes) { injectedFailure() = bytes; }

bool AtomicFileWriter::write(const std::string& path, const std::string& data) {
  // Taken before the path check, so even a refused path uses up the armed failure.
  const std::optional<std::size_t> limit = std::exchange(injectedFailure(), std::nullopt);
  if (path.empty() || path.back() == '/') {
    logMessage(LogPriority::Error, kEngineLogTag, "cannot write a file without a name: \"" + path + "\"");
    return false;
  }

  // The temporary file shares the target's directory because rename cannot move a file across file
  // systems.
  std::string pattern = path + ".tmp-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    logFailure("cannot create a temporary file for", path, errno);
    return false;
  }
  const std::string temporary(name.data());

  bool ok = writeAll(fd, data, limit);
  int error = errno;
  // The data must be on disk before the rename; otherwise a crash could leave the new name with
  // incomplete contents.
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    error = errno;
  }
  // The descriptor is closed in either case, but an earlier error is the one kept for the log.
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
