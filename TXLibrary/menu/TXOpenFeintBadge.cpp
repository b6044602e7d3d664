/*
 * Raises a notification button and a score card from below the window's edge, each built from
 * TXConnector's current numbers when it is shown. A null member pointer means that the part may be
 * built; a set one blocks a second copy, also while the part is still sinking. Hiding runs a sink
 * action whose call-back removes the node and then calls removeBadge to clear the pointers. New
 * numbers therefore appear only after a part has been hidden and shown again.
 */
#include "TXLibrary/menu/TXOpenFeintBadge.h"

#include "TXLibrary/bridge/TXConnector.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/input/MenuItemImage.h"
#include "engine/platform/TextFormat.h"

using namespace eng;

namespace {

constexpr float kRiseTime = 0.15f;
constexpr float kSinkTime = 0.1f;

LabelTTF* cardLabel(const std::string& text, float size, float y, float cardWidth, Color3B colour) {
  LabelTTF* label = LabelTTF::create(text, "regular", size);
  // Anchored at its top right corner, so texts of different length all end 8 points inside the
  // card's right edge.
  label->setAnchorPoint({1, 1});
  label->setPosition(cardWidth - 8, y);
  label->setColor(colour);
  return label;
}

// The best score and its distance below the all-time best in whole percent, e.g. "1200 (40%)".
std::string bestScoreText(int personal, int allTime) {
  // With 1200 against 2000 this is 100 - 60 = 40; equal scores give 0. allTime must not be 0,
  // which setScoreHidden checks before it calls.
  const float below = 100.0f - 100.0f * static_cast<float>(personal) / static_cast<float>(allTime);
  return formatText("%d (%.0f%%)", personal, static_cast<double>(below));
}

}  // namespace

TXOpenFeintBadge* TXOpenFeintBadge::node() {
  auto* badge = new TXOpenFeintBadge();
  return finishCreate(badge, badge->init());
}

bool TXOpenFeintBadge::init() {
  if (!Layer::init()) return false;
  badgeMenu = nullptr;
  scoreBackground = nullptr;
  setHidden(false);
  return true;
}

void TXOpenFeintBadge::setHidden(bool hidden) {
  setScoreHidden(hidden);
  setMenuHidden(hidden);
}

void TXOpenFeintBadge::setMenuHidden(bool hidden) {
  if (hidden) {
    if (!badgeMenu) return;
    badgeMenu->runAction(Sequence::create(
        {MoveTo::create(kSinkTime, {badgeMenu->getPositionX(), 0}), CallFuncN::create([this](Node* menu) {
           // The node goes first and the pointers after it, once the sinking is over.
           menu->removeFromParentAndCleanup(true);
           removeBadge();
         })}));
    return;
  }
  const int count = TXConnector::shared()->getOpenFeintBedgeCount();
  // No button for a count of zero or less, nor a second one while the first is up or sinking.
  if (count <= 0 || badgeMenu) return;
  MenuItemImage* button =
      MenuItemImage::create("mm_openfeint_badge.png", "", this, menuHandler(&TXOpenFeintBadge::onBadge));
  const Size size = button->getContentSize();
  // Just below the window's bottom edge, its right edge on the window's right edge.
  badgeMenu = Menu::create(button);
  badgeMenu->setPosition(-size.width / 2, -size.height / 2);
  addChild(badgeMenu);
  countLabel = LabelTTF::create(formatText("%d", count), "regular", 16);
  countLabel->setAnchorPoint({0.5f, 0});
  countLabel->setPosition(107, 4);
  // As a child of the button the number moves and disappears with it.
  button->addChild(countLabel);
  // The menu's position is the button's centre: a button 40 points high rises from y -20 to 20,
  // which puts its lower edge on the window's.
  badgeMenu->runAction(MoveTo::create(kRiseTime, {badgeMenu->getPositionX(), size.height / 2}));
}

void TXOpenFeintBadge::setScoreHidden(bool hidden) {
  if (hidden) {
    if (!scoreBackground) return;
    // The card is anchored at its lower edge, so minus its own height takes it wholly below the
    // window.
    const Point below{scoreBackground->getPositionX(), -scoreBackground->getContentSize().height};
    scoreBackground->runAction(
        Sequence::create({MoveTo::create(kSinkTime, below), CallFuncN::create([this](Node* card) {
                            card->removeFromParentAndCleanup(true);
                            removeBadge();
                          })}));
    return;
  }
  TXConnector* connector = TXConnector::shared();
  const int personal = connector->getPersonalHighScore();
  const int allTime = connector->getAllTimeHighScore();
  // Both scores must be above zero: the card has nothing to show otherwise, and the percentage
  // divides by allTime.
  if (personal <= 0 || allTime <= 0 || scoreBackground) return;
  scoreBackground = Sprite::create("mm_badge_bg.png");
  const Size card = scoreBackground->getContentSize();
  scoreBackground->setAnchorPoint({1, 0});
  scoreBackground->setPosition(0, -card.height);
  addChild(scoreBackground);
  scoreBackground->addChild(cardLabel("My Best score", 12, 31.5f, card.width, {170, 170, 170}));
  scoreBackground->addChild(
      cardLabel(bestScoreText(personal, allTime), 11, 16.5f, card.width, {210, 210, 210}));
  scoreBackground->runAction(MoveTo::create(kRiseTime, {scoreBackground->getPositionX(), 0}));
}

// Clears the pointers only. The nodes stay in the tree unless the caller removes them, as the sink
// call-backs do just before.
void TXOpenFeintBadge::removeBadge() {
  badgeMenu = nullptr;
  countLabel = nullptr;
  scoreBackground = nullptr;
}

void TXOpenFeintBadge::onBadge(Object*) {
  TXConnector::shared()->showOpenFeint();
}
