/*
 * Lays targets straight into the lane's batch, sends taps through the host and reads the outcome
 * from the child lists of the scene and its HUD. Nothing is cached: each reader searches the
 * current game's nodes, so it sees only what is still attached when it is called.
 */
#include "tests/game/GamePlayTest.h"

#include "engine/graphics/LabelBMFont.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "game/DisplayLayer.h"
#include "game/StartScene.h"
#include "game/TXSpriteHero.h"
#include "game/TXSpriteHeroParts.h"

namespace tumbleroo::test {

using namespace eng;

namespace {
// Where a target sits in the lane's picture, and its height in the lane.
constexpr Rect kTargetRect{180, 0, 50, 60};
constexpr float kTargetY = 15;
constexpr int kHitBurstZ = 10;
// A hit-stop and the tap lock together last well under this many frames.
constexpr int kLockFrameLimit = 600;

// Bursts are told apart by z order alone. The first match in child order is returned, or null if
// there is none.
ParticleSystem* burstAtZ(const StartScene* game, int z) {
  for (const Ref<Node>& child : game->getChildren()) {
    auto* burst = dynamic_cast<ParticleSystem*>(child.get());
    if (burst && burst->getZOrder() == z) return burst;
  }
  return nullptr;
}
}  // namespace

Sprite* GamePlayTest::addTarget(float x, int tag) {
  SpriteBatchNode* batch = game->getTargetLane()->getNodeBatch();
  Sprite* target = Sprite::createWithTexture(batch->getTexture(), kTargetRect);
  target->setTag(tag);
  // The anchor is the middle of the foot, so x is the target's centre and y its lower edge.
  target->setAnchorPoint({0.5f, 0});
  target->setPosition(x, kTargetY);
  batch->addChild(target);
  return target;
}

void GamePlayTest::clearLane() {
  game->getTargetLane()->getNodeBatch()->removeAllChildrenWithCleanup(true);
}

void GamePlayTest::keepFrameLoopOffTargets() {
  // 700 lies past the zone's far end at 514, where a target leaves zoom and speed alone.
  addTarget(700)->setVisible(false);
}

// With the timing point at 144, timingX(30) is 174.
float GamePlayTest::timingX(float d) const {
  return game->getTimingPosition().x + d;
}

void GamePlayTest::tapAt(Point p) {
  host.tap(p);
  step(1);
}

void GamePlayTest::judgeOne(float d) {
  // Older targets go first, so the tap can only be judged against the new one.
  clearLane();
  addTarget(timingX(d));
  tapAt();
  waitUntilTapsAreTaken();
}

int GamePlayTest::waitUntilTapsAreTaken() {
  int frames = 0;
  // Returns 0 at once if taps are already taken; the frame limit keeps a stuck lock from hanging
  // the test.
  while ((game->getIsTouchLocked() || game->getIsHitStop()) && frames < kLockFrameLimit) {
    step(1);
    ++frames;
  }
  EXPECT_LT(frames, kLockFrameLimit) << "the tap lock never lifted";
  return frames;
}

ParticleSystem* GamePlayTest::debrisBurst() const {
  return burstAtZ(game, 0);
}
ParticleSystem* GamePlayTest::hitBurst() const {
  return burstAtZ(game, kHitBurstZ);
}

std::string GamePlayTest::newestPercentPopup() const {
  const auto& children = game->getHud()->getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* label = dynamic_cast<LabelBMFont*>(it->get());
    // The empty check must come first, as back() needs at least one character.
    if (label && !label->getString().empty() && label->getString().back() == '%') return label->getString();
  }
  return {};
}

std::string GamePlayTest::newestPointsPopup() const {
  DisplayLayer* hud = game->getHud();
  const auto& children = hud->getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* label = dynamic_cast<LabelBMFont*>(it->get());
    // The points pop up at z 0, behind the percent pop-ups.
    if (!label || label->getZOrder() != 0 || label == hud->getScoreLabel() || label == hud->getSpeedLabel())
      continue;
    return label->getString();
  }
  return {};
}

std::vector<std::string> GamePlayTest::newestComboPopup() const {
  const auto& children = game->getHud()->getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (dynamic_cast<LabelBMFont*>(it->get()) || (*it)->getChildren().empty()) continue;
    // The holder keeps its tier label (z 0) before its combo label (z 2).
    std::vector<std::string> texts;
    // Walking backwards puts the combo text before the tier text.
    for (auto label = (*it)->getChildren().rbegin(); label != (*it)->getChildren().rend(); ++label) {
      if (auto* text = dynamic_cast<LabelBMFont*>(label->get())) texts.push_back(text->getString());
    }
    return texts;
  }
  return {};
}

// Looked up on each call, because startGame replaces the scene and its hero; an arm kept from
// before belongs to the old one.
Sprite* GamePlayTest::heroArm() const {
  return game->getHero()->getBody()->getFrontArm();
}

}  // namespace tumbleroo::test
