/*
 * Takes a snapshot of the engine's live counters and the process's resident memory, and prints one
 * as a single line.
 */
#include "tests/reliability/LiveCounts.h"

#include "engine/base/Object.h"
#include "engine/scene/Node.h"
#include "hosts/headless/ResidentMemory.h"

namespace tumbleroo::reliability {

LiveCounts LiveCounts::now() {
  // Filled by position, so the order must match the struct's fields.
  return {eng::Node::liveNodeCount(), eng::Object::liveCount(), headless::residentKiB()};
}

std::ostream& operator<<(std::ostream& out, const LiveCounts& counts) {
  return out << "nodes " << counts.nodes << " objects " << counts.objects << " rss_kb " << counts.residentKiB;
}

}  // namespace tumbleroo::reliability
