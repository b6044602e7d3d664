#pragma once
// The window's events one frame takes. A flood (thousands of clicks at once) waits in SDL's queue
// for the next frames in its order, so the window keeps drawing and an ended touch still comes
// after its began one; a player's mouse at 1000 Hz sends some 17 events a frame.
#include <SDL.h>

namespace tumbleroo::sdl {

class FrameEvents {
 public:
  static constexpr int kMaxPerFrame = 32;

  // The next event for the coming frame; false once its share is taken or the queue is empty.
  bool next(SDL_Event& event);
  // A frame has run: the next one has its share afresh.
  void frameRan() { taken_ = 0; }
  // Whether the coming frame's share is taken (the queue may hold more).
  bool spent() const { return taken_ >= kMaxPerFrame; }
  // Takes a close of the window from further back in the queue: it need not wait for the flood.
  static bool takeWaitingQuit();

 private:
  int taken_ = 0;
};

}  // namespace tumbleroo::sdl
