#pragma once
// What tells one state of a file from another without reading it: which file the path names
// (device and inode, new after every atomic write) and its size and change times.
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;  // bytes
  std::int64_t modifiedNanoseconds = 0;
  std::int64_t changedNanoseconds = 0;  // also moves on a change of mode or owner
  bool operator==(const FileIdentity&) const = default;

  // The identity of what path names now, or none when nothing can be looked up there.
  static std::optional<FileIdentity> of(const std::string& path);
};

}  // namespace eng
