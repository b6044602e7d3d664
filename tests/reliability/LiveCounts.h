#pragma once
// What a soak watches: live nodes, live engine objects and resident memory.
#include <cstddef>
#include <ostream>

namespace tumbleroo::reliability {

struct LiveCounts {
  std::size_t nodes = 0;
  std::size_t objects = 0;
  std::size_t residentKiB = 0;  // not compared: the allocator keeps what it likes

  static LiveCounts now();
  bool operator==(const LiveCounts& other) const { return nodes == other.nodes && objects == other.objects; }
};

std::ostream& operator<<(std::ostream& out, const LiveCounts& counts);

}  // namespace tumbleroo::reliability
