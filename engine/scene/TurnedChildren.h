#pragma once
// The sines and cosines of a node's turned children, a batch at a time: each alone is a long
// chain of dependent steps, and a batch side by side in vector lanes (SinCosRadians.h) takes
// little longer than one. The busy frame, whose 100 sprites all turn, took 6.35 us without the
// batch against 5.07 with it (pinned, alternating). The same operations as a child's own
// transform takes, so the same bits.
namespace eng {

class Node;

// Before the parent's children are visited. A parent with fewer children than a batch leaves
// them to take theirs with their own transforms.
void takeTurnedChildrenTrig(const Node& parent);

}  // namespace eng
