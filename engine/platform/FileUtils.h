#pragma once
// Asset search paths and the app's writable directory.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class FileUtils {
 public:
  static FileUtils* shared();

  // Directories searched, in order, for asset file names.
  void setSearchPaths(std::vector<std::string> paths);
  void addSearchPath(const std::string& path);
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
  // The first existing search-path match, or the name unchanged when nothing matches
  // (an absolute path is returned as it is).
  std::string fullPathForFilename(const std::string& name) const;
  bool fileExists(const std::string& path) const;

  // The writable directory, always ending with "/". Default: $TUMBLEROO_DATA_DIR, else
  // $XDG_DATA_HOME/tumbleroo, else ~/.local/share/tumbleroo; created on first use.
  std::string getWritablePath() const;
  // An empty path goes back to the default above.
  void setWritablePath(const std::string& path);

  // Whether a missing asset also raises the platform's pop-up notice (here: a warning line).
  void setPopupNotify(bool notify) { popupNotify_ = notify; }
  bool isPopupNotify() const { return popupNotify_; }

  // Reads a whole plain file of at most maxBytes; false when it cannot be read, with the reason in
  // `why` when given: the system's ("Permission denied"), "not a plain file" (a pipe, a device or a
  // folder: opened without waiting for a writer and never read), or "larger than N bytes".
  static bool readFile(const std::string& path, std::string& out, std::size_t maxBytes = SIZE_MAX,
                       std::string* why = nullptr);
  // Whether path can be opened for reading, found out without waiting on a pipe.
  static bool canOpenForReading(const std::string& path);
  // Writes through a temporary file in the same directory that is flushed and renamed over the
  // target, so a failed write leaves the old file as it was.
  static bool writeFileAtomically(const std::string& path, const std::string& data);
  // How many writeFileAtomically calls have failed in this process: a run that lost data says so.
  static std::size_t failedWriteCount();
  // Told the path after every successful writeFileAtomically: a platform whose files live in
  // memory until it copies them out (the browser's) persists them here. None by default.
  static void setWrittenListener(std::function<void(const std::string& path)> listener);
  // Makes the next writeFileAtomically fail after writing this many bytes (or all, if fewer) of
  // the temporary file, as a full disk would; one-shot. Tests only.
  static void setWriteFailureForTesting(std::size_t failAfterBytes);
  // Lets this many more writes through and fails every later one without touching a file, as if
  // the process had been killed; cleared by clearWriteFailureForTesting. Tests only.
  static void setWritesLeftForTesting(std::size_t writes);
  static void clearWriteFailureForTesting();
  // Removes what writes of path cut short left beside it; see AtomicFileWriter::removeLeftovers.
  static std::size_t removeLeftoverTemporaries(const std::string& path);

 private:
  std::vector<std::string> searchPaths_;
  mutable std::string writable_;
  mutable bool writableCreated_ = false;
  bool popupNotify_ = true;
};

}  // namespace eng
