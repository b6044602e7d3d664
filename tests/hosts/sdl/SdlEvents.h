/*
 * Builds single SDL events, with the fields not given left at zero, so that a test can push them
 * into SDL's queue as if the window had sent them.
 */
#pragma once
// SDL input events as the SDL host's tests inject them.
#include <SDL.h>

namespace tumbleroo::test::events {

// Here which is the mouse button; the mouse's own id is the parameter mouse, and that is what
// SDL's field called which takes.
inline SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = mouse;
  e.button.button = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

inline SDL_Event motion(int x, int y, Uint32 mouse = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = mouse;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives a finger's place as fractions of the window from 0 to 1, not in pixels as for the
// mouse.
inline SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

inline SDL_Event key(SDL_Keycode code) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = code;
  return e;
}

inline SDL_Event text(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
  return e;
}

}  // namespace tumbleroo::test::events
