/*
 * Runs the bonus mode from opening to removal: items fly from the timing point to the left edge,
 * and a touch on the strip there collects them for points. The items are children of the strip,
 * and that child list is both what touches are tested against and what tells when no item is left.
 * setDelegate has to come before startStamp, which needs the scene's speed and timing point.
 * Closing starts from a timer or from the last collected item, and both go through endStamp and
 * then removeAll.
 */
#include "game/StampLayer.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "TXLibrary/layers/TUSize.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "game/GameObserver.h"
#include "game/StartScene.h"

using namespace eng;

namespace {
constexpr int kZoneZ = 1;
// StartScene::touchesBegan ignores taps left of the same 100 points during the mode, so the two
// limits have to change together; otherwise a tap could count in both places or in neither.
constexpr float kStripWidth = 100;    // touches left of this x belong to the stamp mode
constexpr float kItemHalfReach = 35;  // half the side of the square a touch must hit
constexpr int kItemBonus = 120;       // points before the multiplier
constexpr float kCloseFade = 0.5f;

Sprite* spriteOf(const char* file) {
  return Sprite::createWithTexture(TextureCache::shared()->addImage(file));
}
}  // namespace

StampLayer* StampLayer::node() {
  auto* layer = new StampLayer();
  return finishCreate(layer, layer->init());
}

bool StampLayer::init() {
  if (!Layer::init()) return false;
  zoneSprite = spriteOf("stamp_zone.png");
  zoneSprite->setAnchorPoint({0, 0});
  zoneSprite->setPosition(0, 0);
  zoneSprite->setOpacity(0);
  zoneSprite->setCascadeOpacity(true);  // the items on the strip fade in with it
  addChild(zoneSprite, kZoneZ);

  // The game scene's stone burst, without spin; it gets a position at each collection.
  stampBurst = StartScene::makeStoneBurst();
  stampBurst->setStartSpin(0);
  stampBurst->setStartSpinVar(0);
  stampBurst->setEndSpin(0);
  stampBurst->setEndSpinVar(0);
  addChild(stampBurst);
  stampBurst->stopSystem();
  return true;
}

void StampLayer::onEnter() {
  Layer::onEnter();
  setTouchEnabled(true);
}

void StampLayer::startStamp(int) {
  if (!delegate) {
    logf("[StampLayer] startStamp without a game scene; no items launched");
    return;
  }
  zoneSprite->runAction(FadeIn::create(0.5f));

  float longest = 0;
  float stagger = 0;
  const long count = lrand48() % 3 + 1;
  std::vector<float> durations;
  for (long i = 0; i < count; ++i) {
    // Each item leaves half a second after the one before it.
    float duration = 2 / delegate->getCurrentGameSpeed();
    stagger = stagger + 0.5f;
    // All items launch in the same frame and only the longer flights spread them out: at speed 1
    // three items take 2.5, 3 and 3.5 s, and the close is timed for 3.75 s.
    duration = duration + stagger;
    longest = std::max(longest, duration);
    const float endY = static_cast<float>(lrand48() % 260);
    launchItem({delegate->getTimingPosition().x, 40}, duration, endY);
    durations.push_back(duration);
  }
  scheduleOnce(&StampLayer::endStamp, longest + 0.25f);
  if (GameObserver* observer = StartScene::getObserver()) observer->onStamp(durations);
}

void StampLayer::launchItem(Point from, float duration, float endY) {
  Layer* item = Layer::create();
  item->setContentSize({60, 60});
  item->setAnchorPoint({0.5f, 0.5f});
  item->setPosition(from);
  item->setScale(0.2f);
  zoneSprite->addChild(item);

  Sprite* background = spriteOf("stamp_item_bg.png");
  background->setAnchorPoint({0.5f, 0.5f});
  item->addChild(background);
  Sprite* mark = spriteOf("stamp_item_x2.png");
  mark->setAnchorPoint({0.5f, 0.5f});
  item->addChild(mark);
  background->runAction(RepeatForever::create(RotateBy::create(0.7f, 360)));

  const Size win = TUSize::winSize();
  const BezierConfig path{{300, win.height / 3}, {200, win.height / 2}, {-60, endY}};
  // An item with a 2.5 s flight is at full size after about 2.1 s, before it leaves the screen.
  const auto growTime = static_cast<float>(static_cast<double>(duration) / 1.2);
  item->runAction(Sequence::create({
      Spawn::create({BezierTo::create(duration, path), ScaleTo::create(growTime, 1.0f)}),
      RemoveSelf::create(),
  }));
}

void StampLayer::touchesBegan(const TouchSet& touches) {
  if (touches.empty()) return;
  const Point p = touches.front()->getLocation();
  if (p.x >= kStripWidth) return;
  // A snapshot: collecting removes items from the list being looked at.
  const std::vector<Ref<Node>> items = zoneSprite->getChildren();
  for (const Ref<Node>& item : items) {
    const Point at = item->getPosition();
    const Rect reach(at.x - kItemHalfReach, at.y - kItemHalfReach, 2 * kItemHalfReach, 2 * kItemHalfReach);
    if (reach.containsPoint(p)) collect(item.get());
  }
}

void StampLayer::collect(Node* item) {
  delegate->setAddScore(kItemBonus);
  // The stones fly from just below the item.
  stampBurst->setPosition(item->getPositionX(), item->getPositionY() - 20);
  stampBurst->resetSystem();
  item->removeFromParentAndCleanup(true);
  // Every item is added at the start, so an empty strip means none is still to come and the mode
  // can close early.
  if (zoneSprite->getChildrenCount() == 0) endStamp();
}

void StampLayer::endStamp(float) {
  // Drops the timed close when collecting got here first; a second run would restart the fade.
  unschedule(&StampLayer::endStamp);
  zoneSprite->runAction(FadeOut::create(kCloseFade));
  scheduleOnce(&StampLayer::removeAll, kCloseFade);
}

void StampLayer::removeAll(float) {
  // Cleared only after the fade, so until the layer goes the scene keeps ignoring taps on the
  // strip and opens no second stamp layer.
  if (delegate) delegate->setIsStampMode(false);
  removeFromParentAndCleanup(true);
}
