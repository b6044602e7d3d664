#pragma once
// Turns wall-clock time into the director's fixed 1/60 s steps. A short stall is caught up
// with extra steps; a long one (a dragged window, a debugger) is dropped, not replayed.
namespace tumbleroo::sdl {

class FramePacer {
 public:
  // step: seconds per director frame; maxCatchUp: the most steps one call hands out.
  explicit FramePacer(double step = 1.0 / 60, int maxCatchUp = 4) : step_(step), maxCatchUp_(maxCatchUp) {}

  // Starts counting at `now` (seconds of wall-clock time); the first step is due at once.
  void restart(double now);
  // The steps due at `now`, at most maxCatchUp; time beyond that is forgotten.
  int due(double now);
  // Seconds from `now` until the next step is due (0 when one is due already).
  double untilNext(double now) const;

 private:
  double step_;
  int maxCatchUp_;
  double next_ = 0;  // when the next step is due
  bool started_ = false;
};

}  // namespace tumbleroo::sdl
