/*
 * Keeps a list of targets, each with its own timers, and an index from object to entry for lookup.
 * A tick scales the step, hands it to the action manager, then walks the targets in order and
 * calls the timers that are due. Call-backs may schedule and unschedule while that walk runs, so
 * removal only marks entries dead; compaction erases them once no tick is running.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"

namespace eng {
namespace {
// Accumulated float steps that land within this of an interval count as reaching it, so a
// 0.4 s timer fires on frame 24 at 60 frames per second rather than on frame 25.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Scheduler::Scheduler() : actions_(std::make_unique<ActionManager>()) {}
// Defined here because the header only forward-declares ActionManager, and destroying the
// unique_ptr needs the full type.
Scheduler::~Scheduler() = default;

Scheduler::Target* Scheduler::find(Object* target) const {
  auto it = index_.find(target);
  return it == index_.end() ? nullptr : it->second;
}

void Scheduler::schedule(Object* target, Selector selector, float interval, unsigned repeat, float delay,
                         bool paused) {
  if (!target || !selector) return;
  Target* entry = find(target);
  if (!entry) {
    auto owned = std::make_unique<Target>();
    owned->object = target;
    // The paused argument counts only for a new entry; a target already listed keeps its current
    // state.
    owned->paused = paused;
    entry = owned.get();
    targets_.push_back(std::move(owned));
    index_[target] = entry;
  }
  // A live timer keeps its elapsed time and firing count when updated. A dead one is passed over,
  // so rescheduling it adds a fresh timer.
  for (Timer& timer : entry->timers) {
    if (!timer.dead && timer.selector == selector) {
      timer.interval = interval;
      timer.repeat = repeat;
      timer.delay = delay;
      return;
    }
  }
  Timer timer;
  timer.selector = selector;
  timer.interval = interval;
  timer.repeat = repeat;
  timer.delay = delay;
  timer.delayed = delay > 0;
  entry->timers.push_back(timer);
}

void Scheduler::unschedule(Object* target, Selector selector) {
  Target* entry = find(target);
  if (!entry) return;
  for (Timer& timer : entry->timers) {
    if (timer.selector == selector) timer.dead = true;
  }
  needsCompact_ = true;
  if (!ticking_) compact();
}

void Scheduler::unscheduleAll(Object* target) {
  Target* entry = find(target);
  if (!entry) return;
  entry->dead = true;
  for (Timer& timer : entry->timers) timer.dead = true;
  // Leaves the index at once, so scheduling the same object again before compaction builds a new
  // entry.
  index_.erase(target);
  needsCompact_ = true;
  if (!ticking_) compact();
}

bool Scheduler::isScheduled(Object* target, Selector selector) const {
  const Target* entry = find(target);
  if (!entry) return false;
  return std::any_of(entry->timers.begin(), entry->timers.end(),
                     [&](const Timer& t) { return !t.dead && t.selector == selector; });
}

void Scheduler::pauseTarget(Object* target) {
  if (Target* entry = find(target)) entry->paused = true;
}
void Scheduler::resumeTarget(Object* target) {
  if (Target* entry = find(target)) entry->paused = false;
}
bool Scheduler::isTargetPaused(Object* target) const {
  const Target* entry = find(target);
  return entry && entry->paused;
}

void Scheduler::compact() {
  needsCompact_ = false;
  for (auto& entry : targets_) {
    auto& timers = entry->timers;
    timers.erase(std::remove_if(timers.begin(), timers.end(), [](const Timer& t) { return t.dead; }),
                 timers.end());
    // Entries already dead are skipped: the index may by now hold a newer entry for the same
    // object, which must stay.
    if (timers.empty() && !entry->dead) {
      entry->dead = true;
      index_.erase(entry->object);
    }
  }
  targets_.erase(std::remove_if(targets_.begin(), targets_.end(), [](const auto& e) { return e->dead; }),
                 targets_.end());
}

void Scheduler::tick(float dt) {
  const float scaled = dt * timeScale_;
  ++ticking_;
  actions_->update(scaled);

  // Targets and timers added during this tick wait for the next one.
  const std::size_t targetCount = targets_.size();
  for (std::size_t ti = 0; ti < targetCount; ++ti) {
    Target* entry = targets_[ti].get();
    const std::size_t timerCount = entry->timers.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
      // Tested before each timer, so a call-back that pauses or unschedules its target also stops
      // the timers after it.
      if (entry->dead || entry->paused) break;
      Timer& timer = entry->timers[i];
      if (timer.dead) continue;
      timer.elapsed += scaled;
      bool fire = false;
      if (timer.delayed) {
        if (timer.elapsed + kTimeEpsilon >= timer.delay) {
          timer.elapsed -= timer.delay;
          timer.delayed = false;
          fire = true;
        }
      } else if (timer.interval <= 0) {
        fire = true;
        timer.elapsed = 0;
      } else if (timer.elapsed + kTimeEpsilon >= timer.interval) {
        // The overshoot carries over: with interval 0.4 and steps of 0.25, the timer fires at 0.5
        // and keeps 0.1. The clamp covers firing slightly early within the epsilon.
        timer.elapsed = std::max(0.0, timer.elapsed - timer.interval);
        fire = true;
      }
      if (!fire) continue;
      // With repeat 2, the firings that find fired at 0 and 1 go on and the one that finds 2 is
      // the last: three in all.
      const bool last = timer.repeat != kForever && timer.fired >= timer.repeat;
      ++timer.fired;
      const Selector sel = timer.selector;
      // Marked before the call, so a call-back that schedules its own selector again gets a new
      // timer.
      if (last) timer.dead = true;
      Object* object = entry->object;
      // Keep the target alive through its own call-back (it may remove itself from the tree).
      object->retain();
      (object->*sel)(scaled);
      object->release();
      // The call-back may have added timers to this target: refer to them by index again.
    }
  }
  --ticking_;
  if (!ticking_ && needsCompact_) compact();
  if (!ticking_) {
    // Drop finished one-shot timers.
    for (auto& entry : targets_) {
      // Timers that ran out were marked dead without setting needsCompact_, so they are looked for
      // here.
      for (Timer& timer : entry->timers) {
        if (timer.dead) needsCompact_ = true;
      }
    }
    if (needsCompact_) compact();
  }
}

void Scheduler::reset() {
  targets_.clear();
  index_.clear();
  actions_->reset();
  timeScale_ = 1.0f;
}

}  // namespace eng
