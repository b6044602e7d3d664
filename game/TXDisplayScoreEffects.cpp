// The race bar's pop-ups: the banners that drop in, the paper confetti, the "My Best" and
// "World Best" tags and the friends' name labels. Each removes itself when its actions end.
#include "TXLibrary/layers/TUSize.h"
#include "TXLibrary/layers/TXString.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "game/TXDisplayScore.h"

using namespace eng;

namespace {
constexpr const char* kFont = "regular";
constexpr const char* kPaperFile = "particle_paper.png";
}  // namespace

// The label is a child of the mark, so it moves with the mark and goes with it if the friend falls
// early. It grows from nothing while sliding from y 5 to -15, stays two seconds, then shrinks on
// the way back: 0.2 + 0.1 + 2 + 0.1 = 2.4 seconds. An entry without a name gives an empty label.
void TXDisplayScore::friendLabelAnimationWithInfoDic(Dictionary* entry) {
  auto* mark = entry->getAs<Node>("friend_sprite");
  auto* name = entry->getAs<TXString>("name");
  LabelTTF* label = LabelTTF::create(name ? name->text : std::string(), kFont, 16);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(0, 5);
  label->setScale(0);
  mark->addChild(label);
  label->runAction(Sequence::create(
      {DelayTime::create(0), Spawn::create({ScaleTo::create(0.2f, 1.2f), MoveBy::create(0.2f, {0, -20})}),
       ScaleTo::create(0.1f, 1), DelayTime::create(2),
       Spawn::create({ScaleTo::create(0.1f, 0), MoveBy::create(0.1f, {0, 20})}), RemoveSelf::create()}));
}

void TXDisplayScore::labelAnimationPosition(Point point, const std::string& text, int kind) {
  // Any kind other than kTagMyBest gets the all-time picture and layout.
  const bool mine = kind == kTagMyBest;
  Sprite* tag = Sprite::create(mine ? "scorebar_perconal.png" : "scorebar_alltime.png");
  tag->setAnchorPoint(mine ? Point{0.47f, 0.25f} : Point{0.35f, 0.35f});
  // The personal arrow's point is already 13 below the window's top, so its tag lands 68 below;
  // the world best's point is at the top, so its tag lands 55 below.
  tag->setPosition(point.x, point.y - 55);
  addChild(tag);
  const Size ts = tag->getContentSize();
  LabelTTF* label = LabelTTF::create(text, kFont, 13);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(mine ? Point{ts.width / 2, ts.height / 2 - 10}
                          : Point{ts.width / 2 - 1, ts.height / 2 + 5});
  tag->addChild(label);
  tag->setScale(0);
  tag->runAction(Sequence::create({ScaleTo::create(0.3f, 1.2f), ScaleTo::create(0.2f, 1),
                                   DelayTime::create(0.8f), FadeOut::create(1), RemoveSelf::create()}));
  // The tag does not pass its opacity on, so the label fades by itself. Its delay of 1.3 equals
  // the tag's 0.3 + 0.2 + 0.8, which makes both fade together; change the two sequences as a pair.
  label->runAction(Sequence::create({DelayTime::create(1.3f), FadeOut::create(1), RemoveSelf::create()}));
}

void TXDisplayScore::acrossEffect(int kind, const std::string& text, bool confetti) {
  // Past the limit the call only counts, starting neither banner nor confetti; setScore logs the
  // count.
  if (change.banners == kMostBannersPerChange) {
    ++change.unshown;
    return;
  }
  ++change.banners;
  const Size win = TUSize::winSize();
  Sprite* banner =
      Sprite::create(kind == kAcrossPersonal ? "scorebar_new_personal.png" : "scorebar_win_friend.png");
  banner->setAnchorPoint({0.5f, 0});
  // Anchored at its bottom edge on the window's top, the banner starts just out of view.
  banner->setPosition(win.width / 2, win.height);
  banner->setOpacity(0);
  banner->setCascadeOpacity(true);  // its label fades in and out with it
  addChild(banner, kBannerZ);
  if (!text.empty()) {
    // The name is data: joined to the words, never used as a format.
    LabelTTF* label = LabelTTF::create(kind == kAcrossPersonal ? text : "Outstripped the " + text, kFont, 16);
    label->setAnchorPoint({0.5f, 0.5f});
    const Size bs = banner->getContentSize();
    label->setPosition(bs.width / 2, bs.height / 1.8f);
    banner->addChild(label);
  }
  // Drops to 1 / 1.25 = 0.8 of the window's height, so 256 in a window 320 high, then waits, dips
  // 8 points and returns to the top. The longer action of each spawn sets its length: 0.6 + 1.6 +
  // 0.23 + 0.3 = 2.73 seconds.
  banner->runAction(Sequence::create(
      {Spawn::create({FadeIn::create(0.6f),
                      EaseOut::create(MoveTo::create(0.5f, {win.width / 2, win.height / 1.25f}), 1.8f)}),
       DelayTime::create(1.6f), MoveBy::create(0.23f, {0, -8}),
       Spawn::create(
           {FadeOut::create(0.25f), EaseOut::create(MoveTo::create(0.3f, {win.width / 2, win.height}), 2)}),
       RemoveSelf::create()}));
  if (confetti) addConfetti();
}

void TXDisplayScore::addConfetti() {
  if (change.confetti) return;  // this change's paper is already falling
  // Loaded afresh: any cached copy is dropped first.
  TextureCache::shared()->removeTextureForKey(kPaperFile);
  ParticleSystem* paper = ParticleSystem::createSnow();
  paper->setTexture(TextureCache::shared()->addImage(kPaperFile));
  addChild(paper, 0);
  paper->setTotalParticles(150);
  paper->setDuration(1.5f);
  paper->setLife(0.35f);
  paper->setLifeVar(1);
  paper->setGravity({-100, -10});
  paper->setSpeed(130);
  paper->setSpeedVar(30);
  paper->setStartColor({0.9f, 0.9f, 0.9f, 0.7f});
  paper->setStartColorVar({0.9f, 0.9f, 0.9f, 0.7f});
  paper->setEndColor({0.9f, 0.9f, 0.9f, 0.7f});
  paper->setEndColorVar({0.9f, 0.9f, 0.9f, 0.4f});
  paper->setStartSpin(90);
  paper->setStartSpinVar(100);
  // Reads the total and the life back, so it must come after both are set: 150 / 0.35 is about 429
  // particles a second.
  paper->setEmissionRate(static_cast<float>(paper->getTotalParticles()) / paper->getLife());
  // Later banners of the same change find this and add no second system.
  change.confetti = paper;
}
