#pragma once
// The friends still in the race, kept so that a frame's work does not grow with their number.
// The friends a new total passes are found in score order from the front, never by looking at
// the others. Of the marks closer than half a mark's width only one is on the bar, the one of
// the friend who falls next, so the bar draws at most one mark per column of the bar; a mark
// whose friend's name is showing stays on as well.
#include <cstddef>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

namespace eng {
class Dictionary;
class Node;
}  // namespace eng

class RaceField {
 public:
  // Points: half the width of a friend's mark.
  static constexpr float kColumnWidth = 7;

  // A friend in list order, with its entry and mark (both kept alive by the caller), its score as
  // compared and as placed; the mark goes on the bar with arrange().
  void add(eng::Dictionary* entry, eng::Node* mark, int score, float value);
  // Moves every mark to x = xOf(value) (points; its y stays) and puts one mark per column on
  // `bar`, taking the others off. Looks at every friend: once at the start, once at the stretch.
  void arrange(eng::Node* bar, const std::function<float(float)>& xOf);
  // The friends whose score is below `score`, in list order. They leave the race: their marks
  // leave the bar with clean-up and the next friend of each column shows its mark.
  std::vector<eng::Dictionary*> takeBelow(int score, eng::Node* bar);
  // Whether the friend's name is up: its mark stays on the bar meanwhile.
  void setNameShowing(eng::Dictionary* entry, bool showing, eng::Node* bar);

 private:
  struct Friend {
    eng::Dictionary* entry;
    eng::Node* mark;
    int score;
    float value;
    long column = 0;
    bool naming = false;
    bool passed = false;
  };
  struct Column {
    std::vector<std::size_t> friends;  // by score, then list order
    std::size_t front = 0;             // the first still in the race: its mark is on the bar
  };

  bool isFrontOfItsColumn(std::size_t index) const;
  // Puts the mark on the bar when its friend is in the race and is its column's front or naming.
  void updateMark(std::size_t index, eng::Node* bar);

  std::vector<Friend> friends_;  // in list order
  std::unordered_map<const eng::Dictionary*, std::size_t> indexOf_;
  std::vector<std::size_t> byScore_;  // by score, then list order, once sorted_
  bool sorted_ = false;
  std::size_t nextToPass_ = 0;        // the first of byScore_ still in the race
  std::map<long, Column> columns_;
};
