#pragma once
// Per-frame callbacks and interval timers keyed by target and selector, with a time scale.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Object.h"

namespace eng {

class ActionManager;

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  // Interval 0 runs every frame. `repeat` counts the firings after the first (kForever: no end);
  // `delay` postpones the first firing. Scheduling an existing (target, selector) updates it in
  // place. Targets are not retained; an object going away must unschedule itself (nodes do).
  void schedule(Object* target, Selector selector, float interval, unsigned repeat, float delay, bool paused);
  void schedule(Object* target, Selector selector, float interval, bool paused) {
    schedule(target, selector, interval, kForever, 0, paused);
  }
  void unschedule(Object* target, Selector selector);
  void unscheduleAll(Object* target);
  bool isScheduled(Object* target, Selector selector) const;

  void pauseTarget(Object* target);
  void resumeTarget(Object* target);
  bool isTargetPaused(Object* target) const;

  // Scales the step given to actions and timers; per-frame callbacks still run once per frame.
  void setTimeScale(float scale) { timeScale_ = scale; }
  float getTimeScale() const { return timeScale_; }

  // One frame: dt in seconds of real time. Actions step first, then timers in order of scheduling.
  void tick(float dt);

  // The action manager that this scheduler steps every frame.
  ActionManager* actionManager() const { return actions_.get(); }

  // Drops every timer and action (used when the director is torn down).
  void reset();

  static constexpr unsigned kForever = 0xffffffffu;

 private:
  struct Timer {
    Selector selector = nullptr;
    float interval = 0;
    float delay = 0;
    unsigned repeat = kForever;
    unsigned fired = 0;
    double elapsed = 0;
    bool delayed = false;
    bool dead = false;
  };
  struct Target {
    Object* object = nullptr;
    bool paused = false;
    bool dead = false;
    std::vector<Timer> timers;
  };

  Target* find(Object* target) const;
  void compact();

  std::vector<std::unique_ptr<Target>> targets_;
  std::unordered_map<const Object*, Target*> index_;
  std::unique_ptr<ActionManager> actions_;
  float timeScale_ = 1.0f;
  int ticking_ = 0;
  bool needsCompact_ = false;
};

}  // namespace eng
