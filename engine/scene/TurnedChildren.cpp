#include "engine/scene/TurnedChildren.h"

#include "engine/base/SinCosRadians.h"
#include "engine/scene/Node.h"

namespace eng {

void takeTurnedChildrenTrig(const Node& parent) {
  const auto& children = parent.children_;
  if (children.size() < static_cast<std::size_t>(kSinCosBatch)) return;
  const Node* turned[kSinCosBatch];
  float degrees[kSinCosBatch] = {};
  std::size_t count = 0;
  const auto takeBatch = [&] {
    double sines[kSinCosBatch], cosines[kSinCosBatch];
    sinCosClockwiseDegreesBatch(degrees, sines, cosines);
    for (std::size_t k = 0; k < count; ++k) turned[k]->keepTrig(sines[k], cosines[k]);
    count = 0;
  };
  for (const auto& child : children) {
    if (!child->visible_ || !child->transformDirty_ || !child->needsTrig()) continue;
    turned[count] = child.get();
    degrees[count] = child->rotation_;
    if (++count == kSinCosBatch) takeBatch();
  }
  // The last few too: a batch costs about what one of them alone does. The lanes past them hold
  // earlier angles (or none), whose results go nowhere.
  if (count > 0) takeBatch();
}

}  // namespace eng
