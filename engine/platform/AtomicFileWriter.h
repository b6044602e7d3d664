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
  // The next write fails after this many bytes (or all, if fewer) reached the temporary file;
  // none disarms it.
  static void failNextWriteAfter(std::optional<std::size_t> bytes);
};

}  // namespace eng
