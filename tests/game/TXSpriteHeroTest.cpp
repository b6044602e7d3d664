// The hero: idle loops whose pace follows one speed factor, and a swing that always ends at rest.
#include <algorithm>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "game/TXSpriteHero.h"
#include "game/TXSpriteHeroParts.h"
#include "tests/game/StageTest.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

// Where every idle-animated sprite of a hero is, and how it is turned.
struct Pose {
  // Index i means the same sprite in both vectors, in the order of the list in of(). Entry 0 is
  // the head sprite, which the freeze test reads by that index.
  std::vector<Point> positions;
  std::vector<float> rotations;

  static Pose of(const TXSpriteHero* hero) {
    const TXSpriteHeroHead* head = hero->getHead();
    const TXSpriteHeroLeg* leg = hero->getLeg();
    Pose pose;
    for (const Node* sprite :
         std::vector<const Node*>{head->getHeadSprite(), head->getBackPiece(), head->getFrontPiece(),
                                  hero->getBody()->getTorso(), leg->getBackLeg(), leg->getFrontLeg()}) {
      pose.positions.push_back(sprite->getPosition());
      pose.rotations.push_back(sprite->getRotation());
    }
    return pose;
  }
};

// Walks by the size of a, so b must hold at least as many entries, and an empty a would compare
// nothing. Two poses taken with Pose::of always match in size.
void expectSamePose(const Pose& a, const Pose& b, float tolerance) {
  for (std::size_t i = 0; i < a.positions.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(a.positions[i].x, b.positions[i].x, tolerance);
    EXPECT_NEAR(a.positions[i].y, b.positions[i].y, tolerance);
    EXPECT_NEAR(a.rotations[i], b.rotations[i], tolerance);
  }
}

class TXSpriteHeroTest : public StageTest {
 protected:
  TXSpriteHero* addHero() {
    TXSpriteHero* hero = TXSpriteHero::node();
    EXPECT_NE(hero, nullptr);
    scene->addChild(hero);
    return hero;
  }
  static float armRotation(const TXSpriteHero* hero) { return hero->getBody()->getFrontArm()->getRotation(); }
};

TEST_F(TXSpriteHeroTest, SpeedZeroFreezesEveryIdleLoopInPlaceButNotTheSwing) {
  TXSpriteHero* hero = addHero();
  // Moves the loops away from their starting pose first, so that a speed of 0 which reset them
  // would show up as a difference.
  step(20);
  const Pose before = Pose::of(hero);
  hero->setSpeed(0);
  hero->swing();
  // The swing runs its full 0.3 s and reaches -360 although the speed is 0, so the factor must
  // reach the idle loops only.
  step(framesFor(0.3));
  EXPECT_FLOAT_EQ(armRotation(hero), -360);
  step(100);
  expectSamePose(Pose::of(hero), before, 0);
  // The loops go on from where they stood, without a restart.
  hero->setSpeed(1);
  step(1);
  // A single frame at pace 1 has to move the head off the frozen position.
  EXPECT_NE(hero->getHead()->getHeadSprite()->getPositionY(), before.positions[0].y);
}

TEST_F(TXSpriteHeroTest, SpeedFactorScalesThePaceOfEveryIdleLoop) {
  struct Case {
    float factor;
    int frames;              // at the factor
    int framesAtNormalPace;  // frames × factor: the same loop time at pace 1.0
  };
  // 47 frames at factor 2 equal 94 at pace 1.0, about 1.57 s of loop time. That is past the head's
  // first full bob and into the legs' second swing, so the turning points are covered too.
  for (const Case& c : {Case{2, 15, 30}, Case{2, 47, 94}, Case{0.5f, 60, 30}, Case{1.5f, 40, 60}}) {
    SCOPED_TRACE(c.factor);
    TXSpriteHero* scaled = addHero();
    TXSpriteHero* normal = addHero();
    scaled->setSpeed(c.factor);
    Pose scaledPose, normalPose;
    // Both heroes are stepped together and caught on different frames. The loop runs to the later
    // of the two, so both poses are filled whether the factor is above 1 (15 before 30) or below
    // it (60 after 30).
    for (int frame = 1; frame <= std::max(c.frames, c.framesAtNormalPace); ++frame) {
      step(1);
      if (frame == c.frames) scaledPose = Pose::of(scaled);
      if (frame == c.framesAtNormalPace) normalPose = Pose::of(normal);
    }
    expectSamePose(scaledPose, normalPose, 1e-3f);
    scaled->removeFromParentAndCleanup(true);
    normal->removeFromParentAndCleanup(true);
  }
}

TEST_F(TXSpriteHeroTest, EveryIdleLoopMovesByItsAmplitudeOnItsPeriod) {
  struct Case {
    float factor;
    int frames;
    float headY;       // head offset 35, down 7 in the first half second at pace 1.0, back in the next
    float torsoY;      // body offset 10, down 5 and back on the same second
    float backPiece;   // to -30 in 0.4 s, back to 0 in 1.2 s
    float frontPiece;  // to -30 in 0.8 s, back to 0 in 0.8 s
    float backLeg;     // 0 to 45 in the first second, then to -45 in the next
    float frontLeg;    // the mirror of the back leg
  };
  for (const Case& c :
       {Case{1, 12, 32.2f, 8, -15, -7.5f, 9, -9}, Case{1, 30, 28, 5, -27.5f, -18.75f, 22.5f, -22.5f},
        Case{1, 60, 35, 10, -15, -22.5f, 45, -45}, Case{2, 30, 35, 10, -15, -22.5f, 45, -45},
        Case{2, 60, 35, 10, -30, -15, -45, 45}, Case{2, 75, 28, 5, -17.5f, -26.25f, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.factor << " × " << c.frames);
    TXSpriteHero* hero = addHero();
    hero->setSpeed(c.factor);
    step(c.frames);
    const TXSpriteHeroHead* head = hero->getHead();
    EXPECT_NEAR(head->getHeadSprite()->getPositionY(), c.headY, 1e-3);
    EXPECT_NEAR(hero->getBody()->getTorso()->getPositionY(), c.torsoY, 1e-3);
    EXPECT_NEAR(head->getBackPiece()->getRotation(), c.backPiece, 1e-3);
    EXPECT_NEAR(head->getFrontPiece()->getRotation(), c.frontPiece, 1e-3);
    EXPECT_NEAR(hero->getLeg()->getBackLeg()->getRotation(), c.backLeg, 1e-3);
    EXPECT_NEAR(hero->getLeg()->getFrontLeg()->getRotation(), c.frontLeg, 1e-3);
    hero->removeFromParentAndCleanup(true);
  }
}

TEST_F(TXSpriteHeroTest, EverySwingRestartsFromMinusNinetyAndEndsAtMinusThreeSixty) {
  struct Case {
    const char* name;
    float speed;
    std::vector<int> framesBetweenSwings;  // after each swing; the last one is allowed to finish
  };
  const std::vector<Case> cases = {
      {"one swing", 1, {}},          {"cut off half way", 1, {9}},
      {"cut off at once", 1, {1}},   {"many, some cut off", 1, {1, 3, 18, 5, 30, 2, 17}},
      {"idle loops frozen", 0, {4}}, {"idle loops fast", 3, {10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TXSpriteHero* hero = addHero();
    hero->setSpeed(c.speed);
    for (int frames : c.framesBetweenSwings) {
      hero->swing();
      EXPECT_FLOAT_EQ(armRotation(hero), -90);
      step(frames);
      EXPECT_LE(armRotation(hero), -90);
      EXPECT_GE(armRotation(hero), -360);
    }
    hero->swing();
    EXPECT_FLOAT_EQ(armRotation(hero), -90);
    step(framesFor(0.3) - 1);
    EXPECT_GT(armRotation(hero), -360) << "a swing lasts 0.3 s";
    step(1);
    EXPECT_FLOAT_EQ(armRotation(hero), -360);
    step(30);
    EXPECT_FLOAT_EQ(armRotation(hero), -360);
    hero->removeFromParentAndCleanup(true);
  }
}

}  // namespace
}  // namespace tumbleroo::test
