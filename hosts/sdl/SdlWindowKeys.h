#pragma once
// The window's own keys, which never reach the game: F11 and Alt+Enter switch between the window
// and the full screen, as in most desktop games.
#include <SDL.h>

namespace tumbleroo::sdl {

bool isFullscreenToggle(const SDL_Event& event);

}  // namespace tumbleroo::sdl
