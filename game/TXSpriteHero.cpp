/*
 * Assembles the hero from three parts cut from one shared sheet, passes a pace change to all of
 * them and sends a swing to the body alone.
 */
#include "game/TXSpriteHero.h"

#include "engine/graphics/SpriteBatchNode.h"
#include "game/TXSpriteHeroParts.h"

using namespace eng;

TXSpriteHero* TXSpriteHero::node() {
  auto* hero = new TXSpriteHero();
  return finishCreate(hero, hero->init());
}

bool TXSpriteHero::init() {
  if (!Layer::init()) return false;
  // Added first, so the legs it draws sit behind the head and the body.
  SpriteBatchNode* batch = SpriteBatchNode::create("tx_hero_quokkin.png", 10);
  batch->setAnchorPoint({0, 0});
  addChild(batch);

  head = TXSpriteHeroHead::node();
  // The rectangle's y picks the sheet row: 0 head, 50 body, 100 legs.
  head->initWithBatchNode(batch, Rect(0, 0, 150, 50), {0, 35});
  addChild(head);

  leg = TXSpriteHeroLeg::node();
  leg->initWithBatchNode(batch, Rect(0, 100, 150, 50), {0, -30});
  addChild(leg);

  body = TXSpriteHeroBody::node();
  body->initWithBatchNode(batch, Rect(0, 50, 150, 50), {0, 10});
  addChild(body);
  return true;
}

void TXSpriteHero::setSpeed(float factor) {
  head->setSpeed(factor);
  body->setSpeed(factor);
  leg->setSpeed(factor);
}

float TXSpriteHero::getSpeed() const {
  // The head answers for all three; setting one part's pace directly would break that.
  return head->getSpeed();
}

void TXSpriteHero::swing() {
  body->swingArm_l();
}
