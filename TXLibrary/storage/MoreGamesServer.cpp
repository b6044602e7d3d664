/*
 * Works the address out afresh on each call, so a changed environment variable counts from the
 * next call on.
 */
#include "TXLibrary/storage/MoreGamesServer.h"

#include <cstdlib>

std::string moreGamesEndpoint() {
  const char* configured = std::getenv("TUMBLEROO_MOREGAMES_URL");
  std::string base = configured && *configured ? configured : kDefaultMoreGamesServer;
  // "http://host/" and "http://host" name the same server.
  if (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/getvalue";
}
