#pragma once
// Every host's frame driver: it steps the director in fixed 1/60 s frames, with or without a
// display, and delivers the touches injected before a frame at its start.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace tumbleroo::core {

class FrameDriver {
 public:
  FrameDriver();
  ~FrameDriver();

  // Runs `frames` director frames; touches queued before a frame are delivered at its start.
  void step(int frames = 1);

  // Touches in design points; each is delivered at the start of the next frame.
  void touchDown(int id, eng::Point design);
  void touchMove(int id, eng::Point design);
  void touchUp(int id, eng::Point design);
  // The platform took the touch away (the app left the screen): no tap ends with it.
  void touchCancel(int id, eng::Point design);
  // A touch that begins and ends in the next frame.
  void tap(eng::Point design, int id = 0);

  std::uint64_t framesRun() const { return frames_; }

 private:
  enum class Phase { Began, Moved, Ended, Cancelled };
  struct Event {
    Phase phase;
    int id;
    eng::Point design;
  };
  void deliver();

  std::vector<Event> queue_;
  std::map<int, eng::Ref<eng::Touch>> active_;
  std::uint64_t frames_ = 0;
};

}  // namespace tumbleroo::core
