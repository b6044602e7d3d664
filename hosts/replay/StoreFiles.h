#pragma once
// The stores the game reads from its writable directory (the settings store and the XML store,
// whose friend flags decide who races): a recording keeps them as the game found them, and a
// replay starts from them.
#include <optional>
#include <string>
#include <vector>

#include "hosts/replay/Recording.h"

namespace tumbleroo::replay {

// A store larger than this is no store the game wrote.
inline constexpr std::size_t kMaxStoreBytes = 1u << 20;

// The stores in the writable directory now (those that exist); none, with the reason in
// `error`, when one of them cannot be read or is too large.
std::optional<std::vector<StoredFile>> readStoreFiles(std::string& error);
// Writes the files into `dir` (which ends with '/'); false, with the reason, when one fails.
bool writeStoreFiles(const std::vector<StoredFile>& files, const std::string& dir, std::string& error);

}  // namespace tumbleroo::replay
