#pragma once
// Steps an action as its own advance would, with a direct, inlined call for the kinds that
// frames step most: a frame of a busy scene steps hundreds of chains of actions, and a virtual
// call at every link was a good part of their cost.
#include "engine/actions/CompositeAction.h"

namespace eng {

inline double advanceAction(Action& action, double dt) {
  switch (action.advancing()) {
    case Action::Advancing::Interval:
      return static_cast<IntervalAction&>(action).IntervalAction::advance(dt);
    case Action::Advancing::Composite:
      return static_cast<CompositeAction&>(action).CompositeAction::advance(dt);
    case Action::Advancing::Own:
      break;
  }
  return action.advance(dt);
}

}  // namespace eng
