#pragma once
// A fresh directory in the system's temporary folder, removed with everything in it when this
// goes: the writable directory of runs that must leave no trace (the sim, a replay).
#include <memory>
#include <string>

namespace tumbleroo::core {

class TemporaryDirectory {
 public:
  // A new directory named `prefix` and a unique suffix; none, with the reason in `error`.
  static std::unique_ptr<TemporaryDirectory> create(const std::string& prefix, std::string& error);
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::string& path() const { return path_; }

 private:
  explicit TemporaryDirectory(std::string path) : path_(std::move(path)) {}
  std::string path_;
};

}  // namespace tumbleroo::core
