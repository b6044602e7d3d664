#pragma once
// The hero's three puppet parts. Each builds its sprites from one row of the hero's 50 × 50
// texture sheet and runs its idle loops inside speed wrappers.
#include "engine/actions/Speed.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace eng {
class Sprite;
class SpriteBatchNode;
}  // namespace eng

// What the three parts share: the stored offset and the part's own set-up.
class TXSpriteHeroPart : public eng::Layer {
 public:
  eng::Point getOffset() const { return offset; }

 protected:
  // Runs the base layer's initialisation again, stores the offset (only its y places the part)
  // and anchors the part at its bottom centre.
  bool initPart(eng::Point partOffset);

  eng::Point offset;
};

class TXSpriteHeroHead : public TXSpriteHeroPart {
 public:
  static TXSpriteHeroHead* node();
  // Of `rect` only the origin's y is used: it selects the sheet row (pixels from the top).
  bool initWithBatchNode(eng::SpriteBatchNode* batch, const eng::Rect& rect, eng::Point partOffset);
  // 1.0 is the normal pace of the idle loops.
  void setSpeed(float factor);
  float getSpeed() const { return headBobSpeed->getSpeed(); }
  void aniNormal();

  eng::Sprite* getHeadSprite() const { return headSprite; }
  eng::Sprite* getFrontPiece() const { return frontPiece; }
  eng::Sprite* getBackPiece() const { return backPiece; }

 private:
  eng::Sprite* headSprite = nullptr;
  eng::Sprite* frontPiece = nullptr;
  eng::Sprite* backPiece = nullptr;
  // Held so a speed change after the loops have been stopped touches a live (idle) wrapper.
  eng::Ref<eng::Speed> headBobSpeed;
  eng::Ref<eng::Speed> frontPieceSpeed;
  eng::Ref<eng::Speed> backPieceSpeed;
};

class TXSpriteHeroBody : public TXSpriteHeroPart {
 public:
  static TXSpriteHeroBody* node();
  bool initWithBatchNode(eng::SpriteBatchNode* batch, const eng::Rect& rect, eng::Point partOffset);
  void setSpeed(float factor);
  void aniNormal();
  // One hammer swing of 0.3 s of scheduler time, from -90° to -360°, whatever the idle pace.
  void swingArm_l();

  eng::Sprite* getTorso() const { return torso; }
  eng::Sprite* getFrontArm() const { return frontArm; }
  eng::Sprite* getBackArm() const { return backArm; }

 private:
  eng::Sprite* torso = nullptr;
  eng::Sprite* frontArm = nullptr;
  eng::Sprite* backArm = nullptr;
  eng::Ref<eng::Speed> torsoBobSpeed;
};

class TXSpriteHeroLeg : public TXSpriteHeroPart {
 public:
  static TXSpriteHeroLeg* node();
  // The legs are drawn through `batch`, not as children of this layer.
  bool initWithBatchNode(eng::SpriteBatchNode* batch, const eng::Rect& rect, eng::Point partOffset);
  void setSpeed(float factor);
  void aniRun();

  eng::Sprite* getFrontLeg() const { return frontLeg; }
  eng::Sprite* getBackLeg() const { return backLeg; }

 private:
  eng::Sprite* frontLeg = nullptr;
  eng::Sprite* backLeg = nullptr;
  eng::Ref<eng::Speed> backLegSpeed;
  eng::Ref<eng::Speed> frontLegSpeed;
};
