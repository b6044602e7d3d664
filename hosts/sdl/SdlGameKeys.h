#pragma once
// The SDL keys of the game's keys: Space, Enter and the keypad's Enter tap, Escape (and a
// phone's back key) is Back, Q quits. Held keys repeat nothing. While the player types into a
// text field only Escape counts; the others are text. Any SDL2 host (the desktop window, the
// browser's SDL) maps its key events here.
#include <SDL.h>

#include <optional>

#include "hosts/core/GameKey.h"

namespace tumbleroo::sdl {

std::optional<core::GameKey> gameKeyFor(const SDL_Event& event, bool typing);

}  // namespace tumbleroo::sdl
