#pragma once
// Checks of what is handed to action factories: bad values are logged and replaced.
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace eng {

// A duration in seconds of scheduler time; negative or not-a-number gives 0.
float checkedDuration(float seconds, const char* action);

// The actions without the null entries, each of which is logged.
std::vector<Ref<FiniteTimeAction>> checkedParts(const std::vector<FiniteTimeAction*>& actions,
                                                const char* action);

}  // namespace eng
