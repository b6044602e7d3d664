#pragma once
// Ready-made scale animations for pop-ups and dialogs. Each builds one action sequence and runs
// it on the node at once; times are seconds of scheduler time.
namespace eng {
class Node;
class Object;
}  // namespace eng

class TUAnimation {
 public:
  // Pops the node open: scale 0.1 at once, to 1.2 in t, back to 1.0 in 2t (3t in all).
  static void scaleBounceIn(eng::Node* node, float t);
  // Pops the node shut: to 1.2 in 2t, down to 0 in t (3t in all); with `remove` the node then
  // leaves its parent with cleanup.
  static void scaleBounceOut(eng::Node* node, float t, bool remove);
  // For a call-back's sender (a label): to 1.0 in 0.1 s, hold 0.4 s, shrink to 0.2 while
  // rising 20 points in 0.2 s, then leave the parent with cleanup (0.7 s in all).
  static void labelZoomInOutScaleOut(eng::Object* sender);
  // For a call-back's sender: wait `delay`; grow to 1.2 while dropping 20 points in 0.2 s;
  // settle at 1.0 in 0.1 s; wait `hold`; shrink to 0 while rising 20 points in 0.1 s; leave
  // the parent with cleanup (delay + hold + 0.4 s in all).
  static void scaleDownUpRemove(eng::Object* sender, float delay, float hold);
};
