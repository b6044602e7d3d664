/*
 * Builds the race bar and moves it with the running score. init reads the two bests and, when both
 * are above zero, adds the arrows and the friends' marks; otherwise the bar shows just its
 * background and globe, and setScore does nothing. A setScore call handles a fallen best first,
 * then fallen friends, then the current arrow. Places on the bar depend on scoreOffset and
 * maxPositionPer, which change when the personal best falls, so marks already placed must be moved
 * then. The banner count and the confetti in change last for a single call.
 */
#include "game/TXDisplayScore.h"

#include <memory>
#include <unordered_set>
#include <vector>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/layers/TUSize.h"
#include "TXLibrary/layers/TXString.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItem.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "game/GameObserver.h"
#include "game/StartScene.h"
#include "game/TXPauseScene.h"
#include "game/TXSpriteGlobe.h"

using namespace eng;

namespace {
constexpr float kPauseButtonSize = 50;
constexpr float kPauseButtonInset = 25;
// Both drops are taken off the bar's y, which is the window's top: arrows hang 13 points below it,
// marks 23.
constexpr float kArrowDrop = 13;
constexpr float kMarkDrop = 23;
constexpr float kStartDelaySeconds = 1;
constexpr float kArrowFadeSeconds = 0.3f;
constexpr float kArrowReturnSeconds = 0.5f;
// The bar ends at x = 20 + 400 = 420, so the globe's position is 4 points past its right end.
constexpr Point kGlobeOffset{424, -13};  // x from the left, y from the window's top

void reportRace(const char* kind, const std::string& name, bool confetti) {
  if (GameObserver* observer = StartScene::getObserver()) observer->onRace(kind, name, confetti);
}

Sprite* makeArrow(const char* file, Point position) {
  Sprite* arrow = Sprite::create(file);
  arrow->setAnchorPoint({0.5f, 1});
  arrow->setPosition(position);
  return arrow;
}
}  // namespace

TXDisplayScore* TXDisplayScore::node() {
  auto* bar = new TXDisplayScore();
  return finishCreate(bar, bar->init());
}

bool TXDisplayScore::init() {
  if (!Layer::init()) return false;
  bestsAvailable = passedPersonal = passedAllTime = false;
  const Size win = TUSize::winSize();

  pauseButton = MenuItem::create(this, menuHandler(&TXDisplayScore::onPause));
  pauseButton->setContentSize({kPauseButtonSize, kPauseButtonSize});
  Menu* pauseMenu = Menu::create(pauseButton);
  pauseMenu->setPosition(win.width - kPauseButtonInset, win.height - kPauseButtonInset);
  addChild(pauseMenu);

  barLayer = Layer::create();
  barLayer->setAnchorPoint({0, 0});
  // At the origin, barLayer shares its coordinates with this layer. startDelay relies on that when
  // it hands an arrow's position to a tag added to the layer itself.
  barLayer->setPosition(0, 0);
  addChild(barLayer);

  TXConnector* connector = TXConnector::shared();
  personalHighScore = connector->getPersonalHighScore();
  allTimeHighScore = connector->getAllTimeHighScore();
  barRect = Rect{20, win.height, 400, 30};
  arrowStart = {barRect.origin.x, barRect.origin.y - kArrowDrop};

  // The all-time best is a divisor here, in markX and in moveRace, so without positive bests
  // nothing that uses it may run.
  if (personalHighScore > 0 && allTimeHighScore > 0) {
    bestsAvailable = true;
    currentPer = 0;
    scoreOffset = 0;
    // With bests of 600 and 1000 this is 60 percent; at 400 / 100 = 4 points per percent the arrow
    // stands at 20 + 240 = 260.
    personalPer = static_cast<float>(personalHighScore) / static_cast<float>(allTimeHighScore) * 100;
    maxPositionPer = barRect.size.width / 100;

    personalArrow = makeArrow("gc_bar_arrow_personal.png", {barRect.origin.x + personalPer * maxPositionPer,
                                                            barRect.origin.y - kArrowDrop});
    barLayer->addChild(personalArrow, 1);
    currentArrow = makeArrow("gc_bar_arrow_current.png", arrowStart);
    barLayer->addChild(currentArrow, 1);
    // Zero-length fades hide both arrows until startDelay fades them in.
    personalArrow->runAction(FadeOut::create(0));
    currentArrow->runAction(FadeOut::create(0));

    loadFriendsScore();
    schedule(&TXDisplayScore::startDelay, kStartDelaySeconds);
  }

  barBackground = Sprite::create("score_bar_bg.png");
  barBackground->setAnchorPoint({0, 1});
  barBackground->setPosition(0, win.height);
  barLayer->addChild(barBackground, 0);
  worldBestPoint = {barRect.origin.x + barRect.size.width, barBackground->getPositionY()};

  globe = TXSpriteGlobe::node();
  globe->setPosition(kGlobeOffset.x, win.height + kGlobeOffset.y);
  addChild(globe);
  return true;
}

void TXDisplayScore::loadFriendsScore() {
  // Created before the early return, so getFriendEntries gives an empty array when there are no
  // records.
  friendEntries = Ref<Array>(Array::create());
  Array* records = TXConnector::shared()->getFriendDicArray();
  if (!records) return;
  markPicture = TextureCache::shared()->addImage("gc_bar_arrow.png");
  std::shared_ptr<const RaceRoster> roster = RaceRoster::of(records);
  // Whom the player hid, asked of the store once for the whole list.
  const std::vector<bool> shown = TXDBManager::shared()->checkPlayerIDs(roster->ids());
  // The ids had to be read before this line, which moves the roster away. The racers returned here
  // get a name label; those joining later do not.
  for (RaceField::Friend* racer : raceField.start(std::move(roster), shown)) showFriend(*racer, true);
}

// The friend's entry and mark, made as the mark goes on the bar.
void TXDisplayScore::showFriend(RaceField::Friend& racer, bool withName) {
  Dictionary* entry = Dictionary::create();
  // The entry holds the record's own texts, which nothing changes.
  entry->set("highScore", racer.listed->highScore);
  entry->set("name", racer.listed->name);
  Layer* mark = Layer::create();
  mark->setAnchorPoint({0.5f, 0.5f});
  // The mark and the name must be in the entry before the two animation helpers run, as they fetch
  // both from it.
  entry->set("friend_sprite", mark);
  friendEntries->add(entry);
  // The link by which passPersonalBest and passFriends later find the racer's mark.
  racer.entry = entry;
  friendAnimationWithInfoDic(entry, {markX(racer.listed->value), barRect.origin.y});
  if (withName) friendLabelAnimationWithInfoDic(entry);
}

// With an all-time best of 1000, 4 points per percent and no offset, a friend at 700 stands at 20
// + 4 * 70 = 300.
float TXDisplayScore::markX(float value) const {
  // Before the stretch the offset is 0: the same place as the share of the all-time best.
  return barRect.origin.x + maxPositionPer * (value - static_cast<float>(scoreOffset)) /
                                static_cast<float>(allTimeHighScore) * 100;
}

void TXDisplayScore::friendAnimationWithInfoDic(Dictionary* entry, Point point) {
  auto* mark = entry->getAs<Node>("friend_sprite");
  mark->setPosition(point.x, point.y - kMarkDrop);
  Sprite* arrow = Sprite::createWithTexture(markPicture.get());
  arrow->setAnchorPoint({0.5f, 0.5f});
  arrow->setPosition(0, 0);
  mark->addChild(arrow);
  addChild(mark);
}

void TXDisplayScore::startDelay(float) {
  // schedule repeats, so the first call cancels the rest and the tags appear once.
  unschedule(&TXDisplayScore::startDelay);
  // An arrow already gone (its best fell within the first second) has nothing left to show.
  if (personalArrow) personalArrow->runAction(FadeIn::create(kArrowFadeSeconds));
  if (currentArrow) currentArrow->runAction(FadeIn::create(kArrowFadeSeconds));
  if (personalArrow) labelAnimationPosition(personalArrow->getPosition(), "My Best", kTagMyBest);
  labelAnimationPosition(worldBestPoint, "World Best", kTagWorldBest);
}

void TXDisplayScore::setScore(int score) {
  // After the all-time best falls currentArrow is null, so later totals must stop here.
  if (!bestsAvailable || passedAllTime) return;
  moveRace(score);
  if (change.unshown > 0) {
    logf("[TXDisplayScore] %d banners of the score %d not shown: one change of the score shows %d",
         change.unshown, score, kMostBannersPerChange);
  }
  // Gives the next change its full banner allowance and a confetti system of its own.
  change = {};
}

void TXDisplayScore::moveRace(int score) {
  // One branch per call: a total that beats both bests at once counts as a personal best here, and
  // the all-time best falls on the next call with a total above it.
  if (score > personalHighScore && !passedPersonal) {
    passPersonalBest(score);
  } else if (score > allTimeHighScore) {
    passedAllTime = true;
    reportRace("all_time", "", false);
    currentArrow->removeFromParentAndCleanup(true);
    currentArrow = nullptr;
    return;
  }
  // Runs after a personal best, so joining friends are placed on the stretched scale. The personal
  // banner has also taken one of the twenty places: if 25 friends fall in the same call, 19 get a
  // banner and 6 are counted as unshown.
  passFriends(score);

  // Measured from scoreOffset: with an all-time best of 1000 and no offset, 250 points give 25
  // percent, or x = 20 + 100 = 120.
  currentPer = static_cast<float>(score - scoreOffset) / static_cast<float>(allTimeHighScore) * 100;
  currentArrow->setPosition(barRect.origin.x + currentPer * maxPositionPer, currentArrow->getPositionY());
}

void TXDisplayScore::passPersonalBest(int score) {
  const float allTime = static_cast<float>(allTimeHighScore);
  passedPersonal = true;
  globe->startAnimation();
  acrossEffect(kAcrossPersonal, "Achieved a new high score", true);
  reportRace("personal", "", true);
  logf("maxPositionPer : %f", static_cast<double>(maxPositionPer));

  // Stretch the bar so the way from here to the all-time best fills its whole length. At or past
  // the all-time best no way is left: the scale stays rather than becoming infinite.
  scoreOffset = score;
  const float offPer = static_cast<float>(score) / allTime * 100;
  // Beating the personal best at 400 of 1000 leaves 60 percent to go, so 4 points per percent
  // become 4 * 100 / 60 = 6.67, and 60 * 6.67 again fills the 400 points.
  if (offPer < 100) maxPositionPer = maxPositionPer * 100 / (100 - offPer);
  logf("currentPer : %f, maxPositionPer : %f", static_cast<double>(offPer),
       static_cast<double>(maxPositionPer));
  currentPer = 0;

  personalArrow->removeFromParentAndCleanup(true);
  personalArrow = nullptr;
  const Point old = currentArrow->getPosition();
  currentArrow->removeFromParentAndCleanup(true);
  // The new arrow starts where the old one stood and slides to the left end, because this score is
  // now the bar's zero.
  currentArrow = makeArrow("gc_bar_arrow_current.png", old);
  barLayer->addChild(currentArrow);
  currentArrow->runAction(MoveTo::create(kArrowReturnSeconds, arrowStart));

  // Must follow the new offset and scale, which markX reads: the friend at 700 moves from 300 to
  // 20 + 6.67 * 30 = 220. Racers from onBar need an entry, as it is used unchecked.
  for (const RaceField::Friend* racer : raceField.onBar()) {
    auto* mark = racer->entry->getAs<Node>("friend_sprite");
    mark->setPosition(markX(racer->listed->value), mark->getPositionY());
  }
}

void TXDisplayScore::passFriends(int score) {
  // Every friend below the new total falls in this call, in list order; the field finds them
  // without looking at the others.
  const RaceField::Passing passing = raceField.takeBelow(score);
  if (passing.passed.empty()) return;
  std::unordered_set<const Object*> fallen;
  for (const RaceField::Friend* racer : passing.passed) {
    // An equal score counts: with a personal best of 500, a friend at 500 brings confetti and one
    // at 499 does not.
    const bool confetti = racer->listed->score >= personalHighScore;
    const std::string& name = racer->listed->name->text;
    acrossEffect(kAcrossFriend, name, confetti);
    reportRace("friend", name, confetti);
    // A friend passed before reaching the bar has no entry, so there is no mark to take down; the
    // banner and the report still happen.
    if (racer->entry) {
      racer->entry->getAs<Node>("friend_sprite")->removeFromParentAndCleanup(true);
      fallen.insert(racer->entry);
    }
  }
  // Removed in one sweep after the loop, rather than searching the whole array for each fallen
  // friend.
  if (!fallen.empty()) friendEntries->removeIf([&](const Object* entry) { return fallen.count(entry) > 0; });
  for (RaceField::Friend* racer : passing.joining) showFriend(*racer, false);
}

void TXDisplayScore::onPause(Object*) {
  // Pushed, not replaced, so the game scene stays on the director's stack beneath the pause.
  Director::shared()->pushScene(TXPauseScene::scene());
}
