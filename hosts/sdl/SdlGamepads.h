#pragma once
// Game controllers through SDL's game-controller API, so every pad SDL knows has its buttons
// where players expect them: the south button (A on most pads) taps, Start pauses a game in play
// or resumes a paused one, the east button (B) is Back, as Escape. A pad plugged in while the game
// runs works at once; one pulled out is let go.
#include <SDL.h>

#include <map>
#include <optional>

#include "hosts/core/GameKey.h"

namespace eng {
class Scene;
}

namespace tumbleroo::sdl {

class SdlGamepads {
 public:
  // Starts SDL's game-controller part (a log line, and no pads, when it cannot).
  SdlGamepads();
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  static bool isGamepadEvent(const SDL_Event& event);
  // Opens a pad that was plugged in, lets go of one pulled out; for a button pressed, the game's
  // key it stands for on the running scene (none for the other buttons).
  std::optional<core::GameKey> handle(const SDL_Event& event, eng::Scene* running);
  std::size_t padsOpen() const { return pads_.size(); }

 private:
  bool started_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace tumbleroo::sdl
