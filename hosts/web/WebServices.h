#pragma once
// The browser's side of the engine's platform services that have no seam of their own: the
// writable directory kept in IndexedDB and the log on the page's console.
#include <string>

namespace tumbleroo::web {

// Where the page mounted the directory kept in IndexedDB (page/storage.js), with a slash.
inline constexpr const char* kWritableDirectory = "/data/";
// Where the asset pack is preloaded.
inline constexpr const char* kAssetDirectory = "/assets";

// The writable directory in IndexedDB, copied out after every write; the log by priority on
// the console (errors as errors, warnings as warnings, the rest as plain lines).
void installWebServices();

// The page's own address (scheme, host and port), the more-games server's default.
std::string pageOrigin();

}  // namespace tumbleroo::web
