#pragma once
// Hands touches to delegates: targeted ones first, by ascending priority (at equal priority the
// later registered first), then standard ones. A claiming targeted delegate that swallows keeps
// the touch from everyone after it.
#include <map>
#include <vector>

#include "engine/input/Touch.h"

namespace eng {

inline constexpr int kMenuTouchPriority = -128;

class TouchDispatcher {
 public:
  void addStandardDelegate(TouchDelegate* delegate, int priority);
  void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
  void removeDelegate(TouchDelegate* delegate);
  void removeAllDelegates();
  bool isRegistered(const TouchDelegate* delegate) const;

  void touchesBegan(const TouchSet& touches);
  void touchesMoved(const TouchSet& touches);
  void touchesEnded(const TouchSet& touches);
  void touchesCancelled(const TouchSet& touches);

 private:
  enum class Phase { Began, Moved, Ended, Cancelled };
  struct Handler {
    TouchDelegate* delegate = nullptr;
    int priority = 0;
    bool targeted = false;
    bool swallows = false;
    bool removed = false;
    std::vector<Touch*> claimed;
  };
  void dispatch(const TouchSet& touches, Phase phase);
  void insert(const Handler& handler);
  void applyPending();

  std::vector<Handler> handlers_;  // in dispatch order
  std::vector<Handler> pendingAdds_;
  int dispatching_ = 0;
};

}  // namespace eng
