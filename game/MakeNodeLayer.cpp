/*
 * Uses the batch's child list as a queue of targets: makeNodeLoop appends on the right,
 * moveNodeLoop shifts them left and removes the ones that have passed. New targets go well beyond
 * the newest, so list order is also x order and back() is the one to test. The delegate must be
 * set before the first move, since the speed is read from it every frame.
 */
#include "game/MakeNodeLayer.h"

#include <cstdlib>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "game/GameObserver.h"
#include "game/StartScene.h"

using namespace eng;

namespace {
// Every target, plain or stamp, shows this region of the items picture.
constexpr Rect kTargetRect{180, 0, 50, 60};
constexpr float kTargetY = 15;
constexpr float kSpawnBelowX = 200;
constexpr float kDropBelowX = -100;
}  // namespace

MakeNodeLayer* MakeNodeLayer::node() {
  auto* lane = new MakeNodeLayer();
  return finishCreate(lane, lane->init());
}

bool MakeNodeLayer::init() {
  if (!Layer::init()) return false;
  baseGap = 500;
  nodeBatch = SpriteBatchNode::create("ig_items.png", 10);
  addChild(nodeBatch);
  return true;
}

void MakeNodeLayer::onEnter() {
  Layer::onEnter();
  start();
}

void MakeNodeLayer::start() {
  schedule(&MakeNodeLayer::moveNodeLoop);
  schedule(&MakeNodeLayer::makeNodeLoop);
}

void MakeNodeLayer::stop() {
  unschedule(&MakeNodeLayer::moveNodeLoop);
  unschedule(&MakeNodeLayer::makeNodeLoop);
}

void MakeNodeLayer::makeNodeLoop(float) {
  const auto& targets = nodeBatch->getChildren();
  if (targets.empty()) {
    addNode(0);
  } else if (const float x = targets.back()->getPositionX(); x < kSpawnBelowX) {
    addNode(x);
  }
}

// The gap is 500 + (0 to 599) + 100, so 600 to 1199 points. That puts the new target beyond 200,
// which holds back the next spawn until it has scrolled below that.
void MakeNodeLayer::addNode(float newestX) {
  // Three draws of the game's generator, in this order: the gap, then the two stamp dice.
  const float gap = baseGap + static_cast<float>(lrand48() % 600) + 100;
  const long a = lrand48() % 50;
  const long b = lrand48() % 50;
  // 1720 of the 50 x 50 pairs sum to 59 or less, so about 69% of targets are stamps.
  const int tag = a + b <= 59 ? kStampTag : kPlainTag;
  Sprite* target = Sprite::createWithTexture(nodeBatch->getTexture(), kTargetRect);
  target->setTag(tag);
  target->setAnchorPoint({0.5f, 0});
  target->setPosition(newestX + gap, kTargetY);
  nodeBatch->addChild(target);
  if (GameObserver* observer = StartScene::getObserver()) observer->onSpawn(newestX + gap, newestX, tag);
}

void MakeNodeLayer::moveNodeLoop(float) {
  const float speed = delegate->getGameSpeed();
  // Every target present at the start of the frame moves exactly once, removals included.
  const auto& targets = nodeBatch->getChildren();
  std::size_t i = 0;
  while (i < targets.size()) {
    Node* target = targets[i].get();
    const Point p = target->getPosition();
    target->setPosition(p.x - speed, p.y);
    // Removal shifts the next target into slot i, so i advances only when the target stays.
    if (p.x - speed < kDropBelowX) {
      target->removeFromParentAndCleanup(true);
    } else {
      ++i;
    }
  }
}
