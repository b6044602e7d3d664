/*
 * Builds the HUD out of bitmap-font labels: a score and a speed label that stay, and pop-ups that
 * each play one action sequence and remove themselves at its end. initWithStartDelegate must
 * succeed before setTotalScore or setSpeedLabel is called, since they use the labels it creates
 * without checking them. No member refers to a pop-up, so a new one can start while earlier ones
 * are still moving.
 */
#include "game/DisplayLayer.h"

#include "TXLibrary/layers/TUSize.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/LabelBMFont.h"
#include "engine/platform/TextFormat.h"

using namespace eng;

namespace {
constexpr const char* kFont = "font_r.fnt";
constexpr Color3B kScoreColor{0, 240, 255};
constexpr Color3B kSpeedRoseColor{255, 140, 140};
constexpr Color3B kSpeedHeldColor{80, 80, 255};
constexpr Color3B kComboColor{150, 255, 150};
constexpr Color3B kTierColor{140, 255, 140};
constexpr int kPopupZ = 2;
}  // namespace

DisplayLayer* DisplayLayer::node() {
  auto* layer = new DisplayLayer();
  return finishCreate(layer, layer->Layer::init());
}

bool DisplayLayer::initWithStartDelegate(Node* delegate) {
  if (!Layer::init()) return false;
  lastSpeed = 0;
  startDelegate = delegate;
  const Size win = TUSize::winSize();

  scoreLabel = LabelBMFont::create(formatText("%s : 0", "Score"), kFont);
  scoreLabel->setColor(kScoreColor);
  scoreLabel->setScale(0.57f);
  // The anchor is the top left corner, so a longer score grows to the right and the left edge
  // stays put.
  scoreLabel->setAnchorPoint({0, 1});
  // Above the window's top edge: the HUD itself sits 57 points low.
  scoreLabel->setPosition(win.width - 130, win.height + 50);
  addChild(scoreLabel);

  speedLabel = LabelBMFont::create(formatText("%s : 1.00", "Speed"), kFont);
  speedLabel->setScale(0.57f);
  speedLabel->setAnchorPoint({0, 1});
  speedLabel->setPosition(scoreLabel->getPositionX(), scoreLabel->getPositionY() - 20);
  addChild(speedLabel);
  return true;
}

void DisplayLayer::setTotalScore(int total, int added) {
  scoreLabel->setString(formatText("%s : %d", "Score", total));

  LabelBMFont* popup = LabelBMFont::create(formatText("%d", added), kFont);
  popup->setScale(0.4f);
  popup->setAnchorPoint({0.5f, 0.5f});
  popup->setPosition(scoreLabel->getPositionX() + 80, scoreLabel->getPositionY() - 36);
  addChild(popup);
  // The pop-up lasts 0.05 + 0.1 + 0.4 + 0.2 = 0.75 seconds. RemoveSelf has to come last, or the
  // node would go before the steps after it could play.
  popup->runAction(Sequence::create({
      ScaleTo::create(0.05f, 1.0f),
      ScaleTo::create(0.1f, 0.8f),
      DelayTime::create(0.4f),
      Spawn::create({ScaleTo::create(0.2f, 0.2f), MoveBy::create(0.2f, {0, 20})}),
      RemoveSelf::create(),
  }));
}

void DisplayLayer::setCombo(int combo, int tier) {
  Layer* holder = Layer::create();
  holder->setAnchorPoint({0, 0});
  holder->setPosition(240, 250);
  holder->setScale(0);
  addChild(holder);

  LabelBMFont* comboLabel = LabelBMFont::create(formatText("%d  Combo", combo), kFont);
  comboLabel->setAnchorPoint({0.5f, 0.5f});
  comboLabel->setPosition(0, 0);
  comboLabel->setColor(kComboColor);
  holder->addChild(comboLabel, kPopupZ);

  if (tier > 1) {
    LabelBMFont* tierLabel = LabelBMFont::create(formatText("x%d", tier), kFont);
    tierLabel->setScale(0.65f);
    tierLabel->setAnchorPoint({1.0f, 1.4f});
    // The combo label is centred on the holder's origin: at a width of 200 its right edge is at
    // 100 and the tier's right edge at 130. The 1.4 in the anchor hangs the tier below the combo's
    // centre line.
    tierLabel->setPosition(comboLabel->getContentSize().width - 70, 0);
    tierLabel->setColor(kTierColor);
    holder->addChild(tierLabel);
  }

  // The holder's fade takes both labels with it while it slides to the left edge.
  holder->setCascadeOpacity(true);
  holder->runAction(Sequence::create({
      ScaleTo::create(0.1f, 1.0f),
      DelayTime::create(0.8f),
      Spawn::create({FadeOut::create(0.08f), MoveTo::create(0.1f, {0, holder->getPositionY()})}),
      RemoveSelf::create(),
  }));
}

void DisplayLayer::setPercentScore(int percent) {
  const Size win = TUSize::winSize();
  LabelBMFont* label = LabelBMFont::create(formatText("%d%%", percent), kFont);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(150, 120);
  addChild(label, kPopupZ);
  label->setOpacity(0);
  label->setScale(0);

  // 120 + 50 = 170. The curve and the slide out share this height, so moving the label's start
  // shifts both.
  const float y = label->getPositionY() + 50;
  const BezierConfig path{{300, win.height / 4}, {200, win.height / 3}, {140, y}};
  label->runAction(Sequence::create({
      Spawn::create({BezierTo::create(0.2f, path), FadeIn::create(0.2f), RotateTo::create(0.2f, 720),
                     ScaleTo::create(0.2f, 1.2f)}),
      ScaleTo::create(0.1f, 1.0f),
      DelayTime::create(0.6f),
      Spawn::create({FadeOut::create(0.08f), MoveTo::create(0.1f, {-40, y})}),
      RemoveSelf::create(),
  }));
}

// Only a strictly higher multiplier than last time gives the rose colour; an equal or lower one
// gives the held colour. Calls with 1.0, 1.2, 1.2 give rose, rose, held, as lastSpeed starts at 0.
void DisplayLayer::setSpeedLabel(float multiplier) {
  speedLabel->setString(formatText("%s : %.2f", "Speed", static_cast<double>(multiplier)));
  speedLabel->setColor(lastSpeed < multiplier ? kSpeedRoseColor : kSpeedHeldColor);
  // Stored after the comparison above, which would otherwise test the value against itself.
  lastSpeed = multiplier;
}
