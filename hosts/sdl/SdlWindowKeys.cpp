/*
 * Recognises a fresh press of F11, or of either Enter key with Alt held.
 */
#include "hosts/sdl/SdlWindowKeys.h"

namespace tumbleroo::sdl {

bool isFullscreenToggle(const SDL_Event& event) {
  // Auto-repeat is refused, so holding the key toggles once instead of flipping back and forth.
  if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
  return key == SDLK_F11 || (enter && (event.key.keysym.mod & KMOD_ALT) != 0);
}

}  // namespace tumbleroo::sdl
