#pragma once
// Drives the director without a display: fixed 1/60 s frames and touches injected by frame.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace eng {

class HeadlessHost {
 public:
  HeadlessHost();
  ~HeadlessHost();

  // Runs `frames` director frames; touches queued before a frame are delivered at its start.
  void step(int frames = 1);

  // Touches in design points; each is delivered at the start of the next frame.
  void touchDown(int id, Point design);
  void touchMove(int id, Point design);
  void touchUp(int id, Point design);
  // The platform took the touch away (the app left the screen): no tap ends with it.
  void touchCancel(int id, Point design);
  // A touch that begins and ends in the next frame.
  void tap(Point design, int id = 0);

  std::uint64_t framesRun() const { return frames_; }

 private:
  enum class Phase { Began, Moved, Ended, Cancelled };
  struct Event {
    Phase phase;
    int id;
    Point design;
  };
  void deliver();

  std::vector<Event> queue_;
  std::map<int, Ref<Touch>> active_;
  std::uint64_t frames_ = 0;
};

}  // namespace eng
