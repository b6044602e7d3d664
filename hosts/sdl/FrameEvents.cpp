/*
 * Caps how many queued events a frame handles; next checks the cap before polling, so no event is
 * lost.
 */
#include "hosts/sdl/FrameEvents.h"

namespace tumbleroo::sdl {

bool FrameEvents::next(SDL_Event& event) {
  if (spent() || !SDL_PollEvent(&event)) return false;
  ++taken_;
  return true;
}

bool FrameEvents::takeWaitingQuit() {
  // SDL_PeepEvents does not gather new events itself.
  SDL_PumpEvents();
  SDL_Event quit;
  return SDL_PeepEvents(&quit, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0;
}

}  // namespace tumbleroo::sdl
