/*
 * Gives each test a running game whose lane is stopped and emptied, then lets it put a single
 * target at a chosen distance from the timing point and tap. SetUp registers the observer before
 * the game is built, and TearDown takes it away before the engine goes. The same start routine
 * serves a first game and a later one that replaces it.
 */
#include "tests/game/GameSceneTest.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "game/MakeNodeLayer.h"
#include "game/StampLayer.h"
#include "game/StartScene.h"

namespace tumbleroo::test {

using namespace eng;

void GameSceneTest::SetUp() {
  EngineTest::SetUp();
  StartScene::setObserver(&observer);
  startGame();
}

void GameSceneTest::startGame() {
  Scene* scene = StartScene::scene();
  // Taken as the scene's first child without a type check, so the game layer must stay first.
  game = static_cast<StartScene*>(scene->getChildren().front().get());
  Director* director = Director::shared();
  if (director->getRunningScene()) {
    director->replaceScene(scene);
    step(1);
  } else {
    runScene(scene);
  }
  // Past the intro, which starts the lane; then the lane stands still and empty.
  step(framesFor(0.8) + 1);
  game->getTargetLane()->stop();
  game->getTargetLane()->getNodeBatch()->removeAllChildrenWithCleanup(true);
}

void GameSceneTest::TearDown() {
  StartScene::setObserver(nullptr);
  EngineTest::TearDown();
}

Sprite* GameSceneTest::placeTarget(float d, int tag) {
  MakeNodeLayer* lane = game->getTargetLane();
  lane->getNodeBatch()->removeAllChildrenWithCleanup(true);
  lane->addNode(0);
  // addNode appends, so the last child is the new target; its own y is kept.
  auto* target = static_cast<Sprite*>(lane->getNodeBatch()->getChildren().back().get());
  target->setPosition(game->getTimingPosition().x + d, target->getPositionY());
  target->setTag(tag);
  return target;
}

void GameSceneTest::judgeTarget(float d, int tag) {
  placeTarget(d, tag);
  host.tap({300, 160});
  step(1);
  // A hit-stop slows the lock's timer, so wait for the lock itself rather than a fixed time.
  for (int frames = 0; game->getIsTouchLocked() && frames < 600; ++frames) step(1);
}

StampLayer* GameSceneTest::stampLayer() const {
  for (const Ref<Node>& child : game->getChildren()) {
    if (auto* stamp = dynamic_cast<StampLayer*>(child.get())) return stamp;
  }
  return nullptr;
}

}  // namespace tumbleroo::test
