#pragma once
// Mouse and SDL finger events as engine touches: the left button is touch 0, each finger takes
// the lowest free id from 1 up, and positions go to the game's input door in design points.
#include <SDL.h>

#include <map>

#include "engine/base/Geometry.h"
#include "hosts/core/GameInput.h"

namespace tumbleroo::sdl {

class SdlTouches {
 public:
  explicit SdlTouches(core::GameInput& input) : input_(input) {}

  // Takes mouse-button, mouse-motion and finger events (true when it took the event). Mouse
  // positions are in window coordinates of a window of windowWidth × windowHeight, which the
  // view's frame (the drawable, in pixels) covers.
  bool handle(const SDL_Event& event, int windowWidth, int windowHeight);

 private:
  struct Finger {
    int id;
    eng::Point design;
  };
  eng::Point fromPixels(float x, float y) const;
  int freeFingerId() const;

  core::GameInput& input_;
  bool mouseDown_ = false;
  eng::Point mouseDesign_;
  std::map<SDL_FingerID, Finger> fingers_;
};

}  // namespace tumbleroo::sdl
