#pragma once
// The one polygon clipper of the passes: a convex polygon of at most Room corners, split by lines.
// A line splits a convex polygon into two convex parts with at most one corner more each, so a
// polygon of n corners cut by lines into a convex region of m edges has at most n + m corners
// wherever it is cut: whoever cuts states n + m, and Room is checked against it where it is
// chosen. Rounding can bend a part out of convexity so that a split gains more corners than
// that; a part that would outgrow its room is marked overflowed, and its cutter drops it whole
// rather than draw it with corners missing.
#include <array>
#include <cstddef>
#include <type_traits>

namespace tumbleroo::render {

template <class Corner, int Room>
class ConvexPolygon {
 public:
  static constexpr int kRoom = Room;

  ConvexPolygon() = default;
  ConvexPolygon(const Corner* corners, int count) {
    for (int k = 0; k < count; ++k) add(corners[k]);
  }

  int count() const { return count_; }
  const Corner& operator[](int k) const { return at_[static_cast<std::size_t>(k)]; }
  // A corner was left out for want of room: the polygon is not the part it should be.
  bool overflowed() const { return overflowed_; }
  // Fewer than three corners, or overflowed: nothing to draw.
  bool empty() const { return count_ < 3 || overflowed_; }

  void clear() {
    count_ = 0;
    overflowed_ = false;
  }
  void add(const Corner& corner) {
    if (count_ == Room) {
      overflowed_ = true;
      return;
    }
    at_[static_cast<std::size_t>(count_++)] = corner;
  }
  void inherit(const ConvexPolygon& from) { overflowed_ = overflowed_ || from.overflowed_; }

 private:
  std::array<Corner, static_cast<std::size_t>(Room)> at_;
  int count_ = 0;
  bool overflowed_ = false;
};

// Splits `in` along the line where side(corner) == 0 into its parts where side <= 0 (`below`)
// and where side >= 0 (`above`); either may be null when it is not wanted. A corner on the line
// goes to both; a crossing is made once, by crossing(a, b, t) at t = side(a) / (side(a) - side(b))
// from a to b, and goes to both, so the parts meet exactly.
template <class Polygon, class Side, class Crossing>
void split(const Polygon& in, Side side, Crossing crossing, std::type_identity_t<Polygon>* below,
           std::type_identity_t<Polygon>* above) {
  for (Polygon* part : {below, above}) {
    if (!part) continue;
    part->clear();
    part->inherit(in);
  }
  for (int k = 0; k < in.count(); ++k) {
    const auto& a = in[k];
    const auto& b = in[(k + 1) % in.count()];
    const float sa = side(a), sb = side(b);
    if (below && sa <= 0) below->add(a);
    if (above && sa >= 0) above->add(a);
    if ((sa < 0 && sb > 0) || (sa > 0 && sb < 0)) {
      const auto cut = crossing(a, b, sa / (sa - sb));
      if (below) below->add(cut);
      if (above) above->add(cut);
    }
  }
}

}  // namespace tumbleroo::render
