#pragma once
// One-step changes of a node: leave the tree, jump to a position, show, hide.
#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace eng {

// Removes the node from its parent with cleanup, which also stops this action.
class RemoveSelf : public InstantAction {
 public:
  static RemoveSelf* create();
  void execute() override;
  RemoveSelf* clone() const override { return create(); }

 private:
  RemoveSelf() = default;
};

class Place : public InstantAction {
 public:
  static Place* create(Point position);
  void execute() override;
  Place* clone() const override { return create(position_); }

 private:
  explicit Place(Point position) : position_(position) {}
  Point position_;
};

class Show : public InstantAction {
 public:
  static Show* create();
  void execute() override;
  Show* clone() const override { return create(); }

 private:
  Show() = default;
};

class Hide : public InstantAction {
 public:
  static Hide* create();
  void execute() override;
  Hide* clone() const override { return create(); }

 private:
  Hide() = default;
};

}  // namespace eng
