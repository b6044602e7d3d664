/*
 * Places a text field over a translucent box and opens or closes the keyboard for it.
 * initWithPlaceHolder must succeed before the entry is of use: it creates the field and the box
 * and records the home position to which onClickTrackNode returns both. The listener hooks work
 * apart from that path, on the field passed to them, and share the blink action and its flag. The
 * flying letters are children of the entry that remove themselves.
 */
#include "TXLibrary/layers/TLText.h"

#include <climits>
#include <cstdlib>

#include "TXLibrary/layers/TUSize.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/ui/TextField.h"

using namespace eng;

namespace {

constexpr const char* kFieldFont = "Arial";
constexpr const char* kLetterFont = "regular";
constexpr float kLetterFontSize = 14;
constexpr Color3B kInsertedLetterColor{226, 121, 7};
constexpr float kBlinkHalfSeconds = 0.25f;
constexpr float kInsertSeconds = 0.5f;
constexpr float kInsertStartScale = 8;
constexpr float kDeleteSeconds = 1;
constexpr float kDeleteTurnSeconds = 0.2f;
constexpr unsigned kDeleteTurns = 5;

}  // namespace

TLText::TLText() {
  setTouchEnabled(true);
}

bool TLText::initWithPlaceHolder(const char* placeholder, Size dimensions, TextAlignment alignment,
                                 float fontSize) {
  charLimit = kCharLimit;
  // Held by a counted reference because the same action object is started on attach and handed to
  // stopAction on detach, possibly many times.
  blinkAction = RepeatForever::create(
      Sequence::create({FadeOut::create(kBlinkHalfSeconds), FadeIn::create(kBlinkHalfSeconds)}));
  isBlinking = false;

  textField = TextField::create(placeholder ? placeholder : "", dimensions, alignment, kFieldFont, fontSize);
  if (!textField) return false;
  const Size win = TUSize::winSize();
  textField->setPosition(win.width / 2, win.height / 2);
  fieldHome = textField->getPosition();
  addChild(textField, INT_MAX);
  trackNode = textField;

  const Size fieldSize = textField->getContentSize();
  backLayer = LayerColor::create(kBackColor, fieldSize.width, fieldSize.height);
  // The field is placed by its centre, the box by its lower-left corner: a 250 x 70 field centred
  // at (240, 160) needs its box at (115, 125).
  backLayer->setPosition(fieldHome.x - fieldSize.width / 2, fieldHome.y - fieldSize.height / 2);
  addChild(backLayer, INT_MIN);
  return true;
}

std::string TLText::getString() const {
  return textField ? textField->getString() : std::string();
}

void TLText::onClickTrackNode(bool clicked) {
  if (!textField) return;
  if (!clicked) {
    textField->detachWithIME();
    return;
  }
  textField->attachWithIME();
  // Back from wherever the keyboard pushed them.
  const Size fieldSize = textField->getContentSize();
  textField->setPosition(fieldHome);
  backLayer->setPosition(fieldHome.x - fieldSize.width / 2, fieldHome.y - fieldSize.height / 2);
}

bool TLText::textFieldWillAttach(TextField* field) {
  // The flag keeps a repeated attach from running the one blink action twice.
  if (!isBlinking) {
    field->runAction(blinkAction.get());
    isBlinking = true;
  }
  return true;
}

bool TLText::textFieldWillDetach(TextField* field) {
  if (isBlinking) {
    field->stopAction(blinkAction.get());
    // The blink may stop in the middle of a fade, so full opacity is restored by hand.
    field->setOpacity(255);
    isBlinking = false;
  }
  return true;
}

bool TLText::textFieldWillInsert(TextField* field, const std::string& text) {
  // A line break passes even at the limit, and no letter flies for it.
  if (!text.empty() && text.front() == '\n') return true;
  // The count is taken before the insert: with 11 characters the next one passes, with 12 it is
  // refused.
  if (static_cast<long long>(field->getCharCount()) >= charLimit) return false;

  LabelTTF* letter = LabelTTF::create(text, kLetterFont, kLetterFontSize);
  letter->setColor(kInsertedLetterColor);
  addChild(letter);
  Point end = field->getPosition();
  // The letter lands at the field's right edge: x 365 for a field 250 wide centred at 240. In an
  // empty field it lands at the centre.
  if (field->getCharCount() > 0) end.x += field->getContentSize().width / 2;
  const float startY = TUSize::winSize().height - 2 * letter->getContentSize().height;
  letter->setPosition(end.x, startY);
  letter->setScale(kInsertStartScale);
  letter->runAction(
      Sequence::create({Spawn::create({MoveTo::create(kInsertSeconds, end),
                                       ScaleTo::create(kInsertSeconds, 1), FadeOut::create(kInsertSeconds)}),
                        RemoveSelf::create()}));
  return true;
}

bool TLText::textFieldWillDelete(TextField* field, const std::string& deleted) {
  LabelTTF* letter = LabelTTF::create(deleted, kLetterFont, kLetterFontSize);
  addChild(letter);
  const Point from = field->getPosition();
  // Lines up the letter's right edge with the field's: for widths 250 and 10 the centre is 120 to
  // the right of the field's.
  letter->setPosition(from.x + (field->getContentSize().width - letter->getContentSize().width) / 2, from.y);

  // The game's own generator: the flight is part of the game's sequence of draws.
  const Size win = TUSize::winSize();
  const long height = lrand48();
  // lrand48 stays below 2^31, so the quotient runs from 0 to about 0.5 and the letter ends between
  // half and full window height, 160 to 320 in a window 320 high.
  const Point end{-win.width / 4,
                  win.height * (0.5f + static_cast<float>(static_cast<double>(height) / 4294967296.0))};
  // The second draw picks the direction. Both draws happen on every delete, height first; adding,
  // dropping or swapping one shifts the numbers later callers get.
  const float turn = (lrand48() % 2 == 1) ? 360.0f : -360.0f;
  // Five turns of 0.2 s fill the 1 s flight exactly, so spin, move and fade end together before
  // the letter is removed.
  letter->runAction(Sequence::create(
      {Spawn::create({MoveTo::create(kDeleteSeconds, end),
                      Repeat::create(RotateBy::create(kDeleteTurnSeconds, turn), kDeleteTurns),
                      FadeOut::create(kDeleteSeconds)}),
       RemoveSelf::create()}));
  return true;
}
