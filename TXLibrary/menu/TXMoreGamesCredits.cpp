/*
 * Creates a label for each credit line at once, all at the same spot, and lets a growing start
 * delay space them out, so the roll needs no timer or state of its own.
 */
#include "TXLibrary/menu/TXMoreGamesCredits.h"

#include <climits>

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/graphics/LabelTTF.h"

namespace {

constexpr float kLineGap = 2.0f;       // seconds
constexpr float kEmptyLineCut = 1.2f;  // seconds taken off before an empty line

// After the delay a line lives 2 + 6 + 2 = 10 s and rises 20 + 65 + 20 = 105 points.
eng::FiniteTimeAction* lineLife(float delay) {
  return eng::Sequence::create({
      eng::DelayTime::create(delay),
      eng::Spawn::create({eng::FadeIn::create(2), eng::MoveBy::create(2, {0, 20})}),
      eng::MoveBy::create(6, {0, 65}),
      eng::Spawn::create({eng::FadeOut::create(2), eng::MoveBy::create(2, {0, 20})}),
      eng::RemoveSelf::create(),
  });
}

}  // namespace

void runCreditsRoll(eng::Node* background) {
  float delay = 0;
  for (const char* line : kMoreGamesCreditLines) {
    // After lines at 0 and 2 s, an empty third one starts at 4 - 1.2 = 2.8 s and its successor at
    // 4.8 s.
    if (*line == '\0') delay -= kEmptyLineCut;
    eng::LabelTTF* label = eng::LabelTTF::create(line, "regular", 14);
    label->setAnchorPoint({0, 0});
    label->setPosition(35, 75);
    label->setColor({180, 180, 180});
    // Keeps the line unseen while it waits for its turn.
    label->setOpacity(0);
    background->addChild(label, INT_MAX);
    label->runAction(lineLife(delay));
    delay += kLineGap;
  }
}
