/*
 * Turns keys into their words and back through one table, so the two directions agree; a key
 * without an entry reads "?" and an unknown word gives none.
 */
#include "hosts/core/GameKey.h"

namespace tumbleroo::core {

namespace {
constexpr struct {
  GameKey key;
  const char* name;
} kNames[] = {{GameKey::Tap, "tap"}, {GameKey::Back, "back"}, {GameKey::Quit, "quit"}};
}  // namespace

const char* gameKeyName(GameKey key) {
  for (const auto& entry : kNames) {
    if (entry.key == key) return entry.name;
  }
  return "?";
}

std::optional<GameKey> gameKeyNamed(std::string_view name) {
  for (const auto& entry : kNames) {
    if (name == entry.name) return entry.key;
  }
  return std::nullopt;
}

}  // namespace tumbleroo::core
