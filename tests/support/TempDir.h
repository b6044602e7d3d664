#pragma once
// A fresh temporary directory for one test, removed with everything in it at the end.
#include <string>

namespace tumbleroo::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The directory, ending with "/".
  const std::string& path() const { return path_; }
  // path() followed by the relative name.
  std::string file(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
};

}  // namespace tumbleroo::test
