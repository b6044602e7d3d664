#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace eng {

RemoveSelf* RemoveSelf::create() {
  return finishCreate(new RemoveSelf(), true);
}

void RemoveSelf::execute() {
  // The removal may destroy the node and stop this action: nothing may follow it here.
  if (target_) target_->removeFromParentAndCleanup(true);
}

Place* Place::create(Point position) {
  return finishCreate(new Place(position), true);
}

void Place::execute() {
  if (target_) target_->setPosition(position_);
}

Show* Show::create() {
  return finishCreate(new Show(), true);
}

void Show::execute() {
  if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
  return finishCreate(new Hide(), true);
}

void Hide::execute() {
  if (target_) target_->setVisible(false);
}

}  // namespace eng
