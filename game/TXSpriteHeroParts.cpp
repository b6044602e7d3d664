#include "game/TXSpriteHeroParts.h"

#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/TextureCache.h"

using namespace eng;

namespace {
constexpr float kFrameSize = 50;

// One 50 × 50 frame of the sheet row `rowY` (pixels from the top of the sheet). Head and body
// sprites are ordinary sprites; they only share the batch's texture.
Sprite* sheetFrame(SpriteBatchNode* batch, float column, float rowY) {
  return Sprite::createWithTexture(batch->getTexture(),
                                   Rect(column * kFrameSize, rowY, kFrameSize, kFrameSize));
}

// Two steps repeated forever inside a speed wrapper at the normal pace.
Speed* runIdleLoop(Node* sprite, FiniteTimeAction* first, FiniteTimeAction* second) {
  Speed* loop = Speed::create(RepeatForever::create(Sequence::create({first, second})), 1.0f);
  sprite->runAction(loop);
  return loop;
}
}  // namespace

bool TXSpriteHeroPart::initPart(Point partOffset) {
  if (!Layer::init()) return false;
  offset = partOffset;
  setAnchorPoint({0.5f, 0});
  return true;
}

// ---- head ----------------------------------------------------------------------------------

TXSpriteHeroHead* TXSpriteHeroHead::node() {
  auto* part = new TXSpriteHeroHead();
  return finishCreate(part, part->Layer::init());
}

bool TXSpriteHeroHead::initWithBatchNode(SpriteBatchNode* batch, const Rect& rect, Point partOffset) {
  if (!initPart(partOffset)) return false;
  const float row = rect.origin.y;
  const float oy = offset.y;

  headSprite = sheetFrame(batch, 0, row);
  headSprite->setAnchorPoint({0.5f, 0});
  headSprite->setPosition(0, oy);
  addChild(headSprite, 1);

  // The two pieces swing about their bottom-right corners, one behind and one before the head.
  backPiece = sheetFrame(batch, 2, row);
  backPiece->setAnchorPoint({1, 0});
  backPiece->setPosition(20, oy - 6);
  headSprite->addChild(backPiece, 0);

  frontPiece = sheetFrame(batch, 1, row);
  frontPiece->setAnchorPoint({1, 0});
  frontPiece->setPosition(25, oy - 6);
  headSprite->addChild(frontPiece, 2);

  aniNormal();
  return true;
}

void TXSpriteHeroHead::aniNormal() {
  headBobSpeed = runIdleLoop(headSprite, MoveBy::create(0.5f, {0, -7}), MoveBy::create(0.5f, {0, 7}));
  backPieceSpeed = runIdleLoop(backPiece, RotateTo::create(0.4f, -30), RotateTo::create(1.2f, 0));
  frontPieceSpeed = runIdleLoop(frontPiece, RotateTo::create(0.8f, -30), RotateTo::create(0.8f, 0));
}

void TXSpriteHeroHead::setSpeed(float factor) {
  headBobSpeed->setSpeed(factor);
  frontPieceSpeed->setSpeed(factor);
  backPieceSpeed->setSpeed(factor);
}

// ---- body ----------------------------------------------------------------------------------

TXSpriteHeroBody* TXSpriteHeroBody::node() {
  auto* part = new TXSpriteHeroBody();
  return finishCreate(part, part->Layer::init());
}

bool TXSpriteHeroBody::initWithBatchNode(SpriteBatchNode* batch, const Rect& rect, Point partOffset) {
  if (!initPart(partOffset)) return false;
  const float row = rect.origin.y;
  const float oy = offset.y;

  torso = sheetFrame(batch, 0, row);
  torso->setAnchorPoint({0.5f, 0});
  torso->setPosition(0, oy);
  addChild(torso);

  // Both arms turn about their shoulder, near the top right of the frame.
  backArm = sheetFrame(batch, 2, row);
  backArm->setAnchorPoint({0.9f, 0.9f});
  backArm->setPosition(20, oy + 14);
  torso->addChild(backArm);

  frontArm = sheetFrame(batch, 1, row);
  frontArm->setAnchorPoint({0.9f, 0.9f});
  frontArm->setPosition(20, oy + 14);
  torso->addChild(frontArm);

  // The hammer is held by its right-middle point and turns with the arm.
  Sprite* hammer = Sprite::createWithTexture(TextureCache::shared()->addImage("txsprite_hammer.png"));
  hammer->setAnchorPoint({1, 0.5f});
  hammer->setPosition(40, 30);
  hammer->setRotation(-30);
  frontArm->addChild(hammer);

  aniNormal();
  return true;
}

void TXSpriteHeroBody::aniNormal() {
  torsoBobSpeed = runIdleLoop(torso, MoveBy::create(0.5f, {0, -5}), MoveBy::create(0.5f, {0, 5}));
}

void TXSpriteHeroBody::setSpeed(float factor) {
  torsoBobSpeed->setSpeed(factor);
}

void TXSpriteHeroBody::swingArm_l() {
  // A new swing cuts off a running one; starting from a fixed angle keeps the arm from drifting.
  frontArm->stopAllActions();
  frontArm->setRotation(-90);
  frontArm->runAction(RotateBy::create(0.3f, 270)->reverse());
}

// ---- legs ----------------------------------------------------------------------------------

TXSpriteHeroLeg* TXSpriteHeroLeg::node() {
  auto* part = new TXSpriteHeroLeg();
  return finishCreate(part, part->Layer::init());
}

bool TXSpriteHeroLeg::initWithBatchNode(SpriteBatchNode* batch, const Rect& rect, Point partOffset) {
  if (!initPart(partOffset)) return false;
  const float row = rect.origin.y;
  const float oy = offset.y;

  // The legs hang from their top-left corners.
  backLeg = sheetFrame(batch, 1, row);
  backLeg->setAnchorPoint({0, 1});
  backLeg->setPosition(-6, oy + 50);
  batch->addChild(backLeg);

  frontLeg = sheetFrame(batch, 0, row);
  frontLeg->setAnchorPoint({0, 1});
  frontLeg->setPosition(-5, oy + 50);
  batch->addChild(frontLeg);

  aniRun();
  return true;
}

void TXSpriteHeroLeg::aniRun() {
  backLegSpeed = runIdleLoop(backLeg, RotateTo::create(1, 45), RotateTo::create(1, -45));
  frontLegSpeed = runIdleLoop(frontLeg, RotateTo::create(1, -45), RotateTo::create(1, 45));
}

void TXSpriteHeroLeg::setSpeed(float factor) {
  backLegSpeed->setSpeed(factor);
  frontLegSpeed->setSpeed(factor);
}
