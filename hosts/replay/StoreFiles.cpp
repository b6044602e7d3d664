/*
 * Copies the game's stores between the writable directory and memory, for a recording to keep and
 * a replay to put back. Files are kept by bare name, without their directory, so they can be
 * written into a different one.
 */
#include "hosts/replay/StoreFiles.h"

#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"

namespace tumbleroo::replay {

namespace {
// The XML store's file name is part of the game's external interface.
constexpr const char* kXmlStoreName = "txdatabase.xml";
}  // namespace

std::optional<std::vector<StoredFile>> readStoreFiles(std::string& error) {
  const std::string dir = eng::FileUtils::shared()->getWritablePath();
  const std::filesystem::path settings(eng::SettingsStore::shared()->getFilePath());
  std::vector<StoredFile> files;
  for (const std::string& name : {settings.filename().string(), std::string(kXmlStoreName)}) {
    const std::string path = dir + name;
    std::error_code ignored;
    // A store that does not exist yet is left out, which is no error. The error_code overload
    // keeps exists from throwing, so a check that fails also counts as absent.
    if (!std::filesystem::exists(path, ignored)) continue;
    StoredFile file{name, {}};
    if (!eng::FileUtils::readFile(path, file.bytes)) {
      error = "cannot read " + path + " to record it";
      return std::nullopt;
    }
    // Exactly 1048576 bytes still pass; one more is refused.
    if (file.bytes.size() > kMaxStoreBytes) {
      error = path + " is larger than a store can be (1 MiB)";
      return std::nullopt;
    }
    files.push_back(std::move(file));
  }
  return files;
}

// Stops at the first failure; files written before it stay in place.
bool writeStoreFiles(const std::vector<StoredFile>& files, const std::string& dir, std::string& error) {
  for (const StoredFile& file : files) {
    if (!eng::FileUtils::writeFileAtomically(dir + file.name, file.bytes)) {
      error = "cannot write " + dir + file.name;
      return false;
    }
  }
  return true;
}

}  // namespace tumbleroo::replay
