#pragma once
// The hammer-swinging hero: a puppet of head, body and legs with idle loops in speed wrappers.
#include "engine/scene/Layer.h"

class TXSpriteHeroHead;
class TXSpriteHeroBody;
class TXSpriteHeroLeg;

class TXSpriteHero : public eng::Layer {
 public:
  static TXSpriteHero* node();
  bool init() override;
  // 1.0 is the normal pace of every idle loop.
  void setSpeed(float factor);
  // The pace the idle loops run at now (every part runs at the same).
  float getSpeed() const;
  void swing();

  TXSpriteHeroHead* getHead() const { return head; }
  TXSpriteHeroBody* getBody() const { return body; }
  TXSpriteHeroLeg* getLeg() const { return leg; }

 private:
  TXSpriteHeroHead* head = nullptr;
  TXSpriteHeroBody* body = nullptr;
  TXSpriteHeroLeg* leg = nullptr;
};
