/*
 * Makes a uniquely named directory and ties its life to the object that create() returns, whose
 * destructor deletes it.
 */
#include "hosts/core/TemporaryDirectory.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace tumbleroo::core {

std::unique_ptr<TemporaryDirectory> TemporaryDirectory::create(const std::string& prefix,
                                                               std::string& error) {
  std::error_code failure;
  const std::filesystem::path base = std::filesystem::temp_directory_path(failure);
  if (failure) {
    error = "no temporary folder: " + failure.message();
    return nullptr;
  }
  std::string pattern = (base / (prefix + ".XXXXXX")).string();
  // mkdtemp replaces the six X's in place, so pattern must be writable and afterwards holds the
  // real path.
  if (!mkdtemp(pattern.data())) {
    error = "cannot make a directory in " + base.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  // The constructor is private, out of make_unique's reach.
  return std::unique_ptr<TemporaryDirectory>(new TemporaryDirectory(pattern));
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  // With an error code, a file that cannot be removed does not throw out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace tumbleroo::core
