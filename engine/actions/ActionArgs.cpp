/*
 * Cleans factory arguments by warning and substituting instead of failing, so a caller still gets
 * a usable duration or list, though the list may be empty.
 */
#include "engine/actions/ActionArgs.h"

#include "engine/platform/Log.h"

namespace eng {

float checkedDuration(float seconds, const char* action) {
  if (seconds >= 0) return seconds;  // also false for not-a-number
  logTagged(LogPriority::Warn, kEngineLogTag, "%s: bad duration %f, using 0", action,
            static_cast<double>(seconds));
  return 0;
}

std::vector<Ref<FiniteTimeAction>> checkedParts(const std::vector<FiniteTimeAction*>& actions,
                                                const char* action) {
  std::vector<Ref<FiniteTimeAction>> parts;
  parts.reserve(actions.size());
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (actions[i]) {
      parts.emplace_back(actions[i]);
    } else {
      // The index counts in the caller's list, nulls included: {a, null, b} logs 1 and yields {a,
      // b}.
      logTagged(LogPriority::Warn, kEngineLogTag, "%s: action %zu is missing, left out", action, i);
    }
  }
  return parts;
}

}  // namespace eng
