#pragma once
// Where a program finds what it was installed with: the folders of its own prefix, named from
// the program's folder (for example "../share/tumbleroo/assets" from PREFIX/bin), so an installed
// game moved to another prefix still finds them. A program run in the build tree has none and
// takes the build tree's.
#include <string>

namespace tumbleroo::core {

// The file or folder `fromProgram`, relative to the folder of this process's executable, when it
// is there; else `buildTree`.
std::string installedPathOr(const std::string& fromProgram, const std::string& buildTree);

// The asset pack: $TUMBLEROO_ASSET_DIR when set, else the installed one, else `buildTree`.
std::string assetFolder(const std::string& buildTree);

}  // namespace tumbleroo::core
