/*
 * Joins SDL text input to the game's keyboard in both directions. Typed text, Backspace and Enter
 * go straight to input_, while the game's wish to open or close is only noted in requested_ until
 * applyRequests() acts on it.
 */
#include "hosts/sdl/SdlKeyboard.h"

#include "engine/ui/Keyboard.h"

namespace tumbleroo::sdl {

SdlKeyboard::SdlKeyboard(core::GameInput& input) : input_(input) {
  SDL_StopTextInput();
  eng::Keyboard::shared().setOpenRequestHandler([this](bool open) { requested_ = open; });
}

SdlKeyboard::~SdlKeyboard() {
  eng::Keyboard::shared().setOpenRequestHandler(nullptr);
}

bool SdlKeyboard::handle(const SDL_Event& event) {
  if (event.type == SDL_TEXTINPUT) {
    input_.typeText(event.text.text);
    return true;
  }
  if (event.type != SDL_KEYDOWN) return false;
  switch (event.key.keysym.sym) {
    case SDLK_BACKSPACE:
      input_.pressBackspace();
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      input_.pressEnter();
      return true;
    default:
      return false;
  }
}

void SdlKeyboard::applyRequests() {
  if (!requested_) return;
  const bool open = *requested_;
  // The last request before this call wins. It is cleared before the calls below, so a new request
  // made during them is kept for next time.
  requested_.reset();
  eng::Keyboard& keyboard = eng::Keyboard::shared();
  if (open && !keyboard.isShown()) {
    SDL_StartTextInput();
    input_.showKeyboard(kKeyboardRect, kSlideSeconds);
  } else if (!open && keyboard.isShown()) {
    SDL_StopTextInput();
    input_.hideKeyboard(kSlideSeconds);
  }
}

}  // namespace tumbleroo::sdl
