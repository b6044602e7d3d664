/*
 * Delivers touch events to registered delegates and keeps the handler list steady while callbacks
 * run. The four public touch methods differ only in the phase they pass to dispatch, which offers
 * touches to targeted handlers one by one and then gives standard handlers what was not swallowed.
 * A targeted handler gets the later phases of a touch only if it claimed that touch at the start.
 * Callbacks may add or remove delegates: meanwhile removals set a flag and additions wait in
 * pendingAdds_, and applyPending settles both when the outermost dispatch ends.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace eng {

void TouchDispatcher::insert(const Handler& handler) {
  // Ascending priority; at equal priority the newcomer goes first.
  // Targeted handlers all come before standard ones.
  auto pos = std::find_if(handlers_.begin(), handlers_.end(), [&](const Handler& h) {
    if (h.targeted != handler.targeted) return handler.targeted;
    // With >=, a new 5 among priorities 0, 5, 5 lands at index 1, ahead of both older fives.
    return h.priority >= handler.priority;
  });
  handlers_.insert(pos, handler);
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
  // A delegate holds one registration of either kind; a repeated call is ignored, so a new
  // priority needs a removal first.
  if (!delegate || isRegistered(delegate)) return;
  Handler h;
  h.delegate = delegate;
  h.priority = priority;
  if (dispatching_) {
    pendingAdds_.push_back(h);
  } else {
    insert(h);
  }
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
  if (!delegate || isRegistered(delegate)) return;
  Handler h;
  h.delegate = delegate;
  h.priority = priority;
  h.targeted = true;
  h.swallows = swallowsTouches;
  if (dispatching_) {
    pendingAdds_.push_back(h);
  } else {
    insert(h);
  }
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
  for (Handler& h : handlers_) {
    if (h.delegate == delegate) h.removed = true;
  }
  pendingAdds_.erase(std::remove_if(pendingAdds_.begin(), pendingAdds_.end(),
                                    [&](const Handler& h) { return h.delegate == delegate; }),
                     pendingAdds_.end());
  if (!dispatching_) applyPending();
}

void TouchDispatcher::removeAllDelegates() {
  for (Handler& h : handlers_) h.removed = true;
  pendingAdds_.clear();
  if (!dispatching_) applyPending();
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
  // Flagged handlers do not count, so a delegate removed in a callback can register again before
  // the dispatch ends.
  const bool active = std::any_of(handlers_.begin(), handlers_.end(),
                                  [&](const Handler& h) { return h.delegate == delegate && !h.removed; });
  return active || std::any_of(pendingAdds_.begin(), pendingAdds_.end(),
                               [&](const Handler& h) { return h.delegate == delegate; });
}

void TouchDispatcher::applyPending() {
  handlers_.erase(
      std::remove_if(handlers_.begin(), handlers_.end(), [](const Handler& h) { return h.removed; }),
      handlers_.end());
  std::vector<Handler> adds;
  adds.swap(pendingAdds_);
  // Inserted in order of registration, so the last one ends up first among equals in kind and
  // priority.
  for (const Handler& h : adds) insert(h);
}

void TouchDispatcher::touchesBegan(const TouchSet& touches) {
  dispatch(touches, Phase::Began);
}
void TouchDispatcher::touchesMoved(const TouchSet& touches) {
  dispatch(touches, Phase::Moved);
}
void TouchDispatcher::touchesEnded(const TouchSet& touches) {
  dispatch(touches, Phase::Ended);
}
void TouchDispatcher::touchesCancelled(const TouchSet& touches) {
  dispatch(touches, Phase::Cancelled);
}

void TouchDispatcher::dispatch(const TouchSet& touches, Phase phase) {
  // A count, not a flag: a callback may start a nested dispatch, whose end must not rearrange the
  // list the outer one is walking.
  ++dispatching_;
  TouchSet remaining = touches;
  const std::size_t count = handlers_.size();
  // Targeted handlers, one touch at a time.
  for (std::size_t i = 0; i < count && !remaining.empty(); ++i) {
    if (!handlers_[i].targeted) continue;
    for (auto it = remaining.begin(); it != remaining.end();) {
      Handler& h = handlers_[i];
      // Checked again for each touch, as the previous callback may have removed the delegate or
      // even destroyed it.
      if (h.removed) break;
      Touch* touch = *it;
      bool claimedNow = false;
      if (phase == Phase::Began) {
        if (h.delegate->touchBegan(touch)) {
          handlers_[i].claimed.push_back(touch);
          claimedNow = true;
        }
      } else {
        auto& claimed = handlers_[i].claimed;
        auto found = std::find(claimed.begin(), claimed.end(), touch);
        if (found != claimed.end()) {
          claimedNow = true;
          // Dropped before the callback, which could start a nested dispatch that changes claimed
          // and makes found invalid.
          if (phase != Phase::Moved) claimed.erase(found);
          if (phase == Phase::Moved) h.delegate->touchMoved(touch);
          if (phase == Phase::Ended) h.delegate->touchEnded(touch);
          if (phase == Phase::Cancelled) h.delegate->touchCancelled(touch);
        }
      }
      // A handler that claims A of {A, B} and swallows leaves {B}; without swallowing both go on,
      // though the claim stands.
      if (claimedNow && handlers_[i].swallows) {
        it = remaining.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Standard handlers get what is left, all at once.
  for (std::size_t i = 0; i < count && !remaining.empty(); ++i) {
    Handler& h = handlers_[i];
    if (h.targeted || h.removed) continue;
    TouchDelegate* d = h.delegate;
    switch (phase) {
      case Phase::Began:
        d->touchesBegan(remaining);
        break;
      case Phase::Moved:
        d->touchesMoved(remaining);
        break;
      case Phase::Ended:
        d->touchesEnded(remaining);
        break;
      case Phase::Cancelled:
        d->touchesCancelled(remaining);
        break;
    }
  }
  --dispatching_;
  if (!dispatching_) applyPending();
}

}  // namespace eng
