/*
 * Turns a fresh SDL key press into the game key it stands for, or none; while typing, the tap and
 * quit keys give none, which leaves them to be handled as text.
 */
#include "hosts/sdl/SdlGameKeys.h"

namespace tumbleroo::sdl {

std::optional<core::GameKey> gameKeyFor(const SDL_Event& event, bool typing) {
  if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return std::nullopt;
  switch (event.key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return core::GameKey::Back;
    case SDLK_SPACE:
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return typing ? std::nullopt : std::optional(core::GameKey::Tap);
    case SDLK_q:
      return typing ? std::nullopt : std::optional(core::GameKey::Quit);
    default:
      return std::nullopt;
  }
}

}  // namespace tumbleroo::sdl
