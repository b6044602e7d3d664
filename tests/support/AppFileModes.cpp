/*
 * Sets modes and owner on construction and resets them on destruction; as root it also switches
 * the effective user in between. Order matters: owners change while the process is still root, and
 * the destructor becomes root again before it touches the files.
 */
#include "tests/support/AppFileModes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace tumbleroo::test {
namespace {
constexpr uid_t kNobody = 65534;
}

AppFileModes::AppFileModes(std::string directory, mode_t directoryMode, mode_t fileMode,
                           std::map<std::string, mode_t> fileModes)
    : directory_(std::move(directory)), wasRoot_(geteuid() == 0) {
  setModes(directoryMode, fileMode, fileModes, wasRoot_ ? kNobody : geteuid());
  if (wasRoot_ && seteuid(kNobody) != 0) ADD_FAILURE() << "cannot act as nobody";
}

AppFileModes::~AppFileModes() {
  if (wasRoot_ && seteuid(0) != 0) ADD_FAILURE() << "cannot act as root again";
  setModes(0700, 0600, {}, geteuid());
}

void AppFileModes::setModes(mode_t directoryMode, mode_t fileMode,
                            const std::map<std::string, mode_t>& fileModes, uid_t owner) const {
  for (const auto& entry : std::filesystem::directory_iterator(directory_)) {
    // A group of -1 leaves the group alone. Without root the owner passed is the current user, so
    // a failed chown is ignored.
    if (chown(entry.path().c_str(), owner, static_cast<gid_t>(-1)) != 0 && wasRoot_) ADD_FAILURE() << "chown";
    const auto own = fileModes.find(entry.path().filename().string());
    chmod(entry.path().c_str(), own == fileModes.end() ? fileMode : own->second);
  }
  if (chown(directory_.c_str(), owner, static_cast<gid_t>(-1)) != 0 && wasRoot_) ADD_FAILURE() << "chown";
  // Directory last: without its search bit a plain user could no longer reach the entries by path.
  chmod(directory_.c_str(), directoryMode);
}

}  // namespace tumbleroo::test
