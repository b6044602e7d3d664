#pragma once
// Where the more-games list is fetched from.
#include <string>

// The server's base address: $TUMBLEROO_MOREGAMES_URL when set and not empty, else this.
inline constexpr const char* kDefaultMoreGamesServer = "http://127.0.0.1:8765";

// The endpoint of the more-games request: the base address followed by "/getvalue".
std::string moreGamesEndpoint();
