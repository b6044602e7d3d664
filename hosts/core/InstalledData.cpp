/*
 * Looks for data beside the running program, whose path Linux gives in /proc/self/exe, and falls
 * back to the build tree.
 */
#include "hosts/core/InstalledData.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tumbleroo::core {

std::string installedPathOr(const std::string& fromProgram, const std::string& buildTree) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return buildTree;
  // From /opt/t/bin, "../share" becomes /opt/t/share, worked out on the text alone.
  const std::filesystem::path installed = (program.parent_path() / fromProgram).lexically_normal();
  return std::filesystem::exists(installed, error) ? installed.string() : buildTree;
}

std::string assetFolder(const std::string& buildTree) {
  const char* assets = std::getenv("TUMBLEROO_ASSET_DIR");
  // An empty variable counts as unset; a set one is taken without looking whether the folder
  // exists.
  if (assets && *assets) return assets;
  return installedPathOr(TUMBLEROO_ASSET_DIR_FROM_BIN, buildTree);
}

}  // namespace tumbleroo::core
