#pragma once
// The host's side of the on-screen keyboard: SDL text input, Backspace and Enter go through the
// game's input door into eng::Keyboard, and the game's requests to open and close it start and
// stop text input and announce (through the door too) that the keyboard is up. A desktop and a
// browser type on a real keyboard, so the one announced takes no room on the screen: nothing is
// drawn for it and nothing moves out of its way.
#include <SDL.h>

#include <optional>

#include "engine/base/Geometry.h"
#include "hosts/core/GameInput.h"

namespace tumbleroo::sdl {

class SdlKeyboard {
 public:
  // Where the keyboard shows, design points: along the bottom edge, of no height.
  static constexpr eng::Rect kKeyboardRect{0, 0, 480, 0};
  static constexpr float kSlideSeconds = 0.25f;

  // Becomes eng::Keyboard's host; text input stays off until the game opens the keyboard.
  explicit SdlKeyboard(core::GameInput& input);
  ~SdlKeyboard();
  SdlKeyboard(const SdlKeyboard&) = delete;
  SdlKeyboard& operator=(const SdlKeyboard&) = delete;

  // Takes text-input and key events (true when it took the event).
  bool handle(const SDL_Event& event);
  // Shows or hides the keyboard as the game last asked; called between frames, so the game
  // hears of it after its request, as from a real keyboard, never inside it.
  void applyRequests();

 private:
  core::GameInput& input_;
  std::optional<bool> requested_;  // open (true) or closed, not yet applied
};

}  // namespace tumbleroo::sdl
