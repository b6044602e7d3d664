/*
 * Keeps the opened controllers in a map by instance id and turns presses of three buttons into
 * game keys. Added and removed events only change the map and give no key.
 */
#include "hosts/sdl/SdlGamepads.h"

#include <string>

#include "engine/platform/Log.h"
#include "hosts/core/GamePause.h"

namespace tumbleroo::sdl {

SdlGamepads::SdlGamepads() : started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
  if (!started_) {
    eng::logMessage(eng::LogPriority::Warn, "desktop", std::string("no game controllers: ") + SDL_GetError());
  }
}

SdlGamepads::~SdlGamepads() {
  // The pads are closed while SDL's controller part is still running, before it is shut down
  // below.
  for (const auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlGamepads::isGamepadEvent(const SDL_Event& event) {
  return event.type == SDL_CONTROLLERDEVICEADDED || event.type == SDL_CONTROLLERDEVICEREMOVED ||
         event.type == SDL_CONTROLLERBUTTONDOWN;
}

std::optional<core::GameKey> SdlGamepads::handle(const SDL_Event& event, eng::Scene* running) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // The device's index; SDL also tells of pads already there when its part starts.
      if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
        // The added event carries a device index but the removed one an instance id, so the map is
        // keyed by the id that the removal will bring.
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // SDL counts the opens of one controller, so this close drops only the extra count and the
        // stored pointer stays valid.
        if (!pads_.emplace(id, pad).second) SDL_GameControllerClose(pad);  // opened twice: keep one
      }
      return std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED:
      // The instance id of the pad that went.
      if (const auto found = pads_.find(event.cdevice.which); found != pads_.end()) {
        SDL_GameControllerClose(found->second);
        pads_.erase(found);
      }
      return std::nullopt;
    case SDL_CONTROLLERBUTTONDOWN:
      switch (event.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_A:
          return core::GameKey::Tap;
        case SDL_CONTROLLER_BUTTON_B:
          return core::GameKey::Back;
        case SDL_CONTROLLER_BUTTON_START:
          return core::pauseOrResumeKey(running);
        default:
          return std::nullopt;
      }
    default:
      return std::nullopt;
  }
}

}  // namespace tumbleroo::sdl
