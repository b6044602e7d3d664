#pragma once
// The keys a player has, whichever host took them: Tap (Space or Enter: the tap of a one-tap
// game), Back (Escape: pause in a game, close or go back elsewhere) and Quit (Q).
#include <optional>
#include <string_view>

namespace tumbleroo::core {

enum class GameKey { Tap, Back, Quit };

// "tap", "back", "quit": how traces and replays name the keys.
const char* gameKeyName(GameKey key);
std::optional<GameKey> gameKeyNamed(std::string_view name);

}  // namespace tumbleroo::core
