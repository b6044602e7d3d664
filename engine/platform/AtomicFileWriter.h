#pragma once
// Replaces a file's contents all at once: temporary file, fsync, rename. Used by FileUtils.
#include <cstddef>
#include <optional>
#include <string>

namespace eng {

class AtomicFileWriter {
 public:
  // True when the whole data is on disk under path; on false the old file is untouched and no
  // temporary file is left behind. Failures are logged.
  static bool write(const std::string& path, const std::string& data);
  // Removes the temporary files that writes of path cut short by a kill or a power loss left
  // beside it (nothing else); returns how many went.
  static std::size_t removeLeftovers(const std::string& path);
  // The next write fails after this many bytes (or all, if fewer) reached the temporary file;
  // none disarms it.
  static void failNextWriteAfter(std::optional<std::size_t> bytes);
  // Lets this many more writes through, then fails every later one without touching a file, as
  // when the process was killed; none lifts it.
  static void stopWritingAfter(std::optional<std::size_t> writes);
};

}  // namespace eng
