#pragma once
// File modes the app meets on a device: a read-only writable directory, a file it may not read.
#include <sys/types.h>

#include <map>
#include <string>

namespace tumbleroo::test {

// Gives a directory and the files in it these modes while it lives (a file named in `fileModes`
// gets its own) and puts back 0700 and 0600 at the end. Root reads and writes whatever the modes
// say, so as root the process meanwhile acts as nobody, to whom the directory and its files then
// belong, as an app's own files do.
class AppFileModes {
 public:
  AppFileModes(std::string directory, mode_t directoryMode, mode_t fileMode,
               std::map<std::string, mode_t> fileModes = {});
  ~AppFileModes();
  AppFileModes(const AppFileModes&) = delete;
  AppFileModes& operator=(const AppFileModes&) = delete;

 private:
  void setModes(mode_t directoryMode, mode_t fileMode, const std::map<std::string, mode_t>& fileModes,
                uid_t owner) const;

  std::string directory_;
  bool wasRoot_;
};

}  // namespace tumbleroo::test
