/*
 * Builds a file's identity from a single stat call, which follows symbolic links: a link yields
 * the identity of its target.
 */
#include "engine/platform/FileIdentity.h"

#include <sys/stat.h>

namespace eng {
namespace {

std::int64_t nanoseconds(const timespec& time) {
  // Widened to 64 bits before multiplying; 2 s and 5 ns give 2000000005.
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

std::optional<FileIdentity> FileIdentity::of(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                      static_cast<std::int64_t>(info.st_size), nanoseconds(info.st_mtim),
                      nanoseconds(info.st_ctim)};
}

}  // namespace eng
