#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TXLibrary/layers/TXString.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextNode.h"
#include "engine/graphics/TextureCache.h"
#include "game/GameObserver.h"
#include "game/RaceField.h"
#include "game/StartScene.h"
#include "game/TXDisplayScore.h"
#include "game/TXSpriteGlobe.h"
#include "tests/game/FakePlatform.h"
#include "tests/game/FrameCount.h"
#include "tests/game/StageTest.h"
#include "tests/support/DrawnAlphas.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using namespace eng;

// One onRace report. The defaulted comparison lets a test compare whole lists, so order and number
// of reports are checked along with their content.
struct Race {
  std::string kind;
  std::string name;
  bool confetti;
  bool operator==(const Race&) const = default;
};

class RaceRecorder : public GameObserver {
 public:
  void onSpawn(float, float, int) override {}
  void onTap(float, float, bool) override {}
  void onJudge(const Judgement&) override {}
  void onStamp(const std::vector<float>&) override {}
  void onBonus(int, int) override {}
  void onGameOver(int, float, bool, bool) override {}
  void onRace(const std::string& kind, const std::string& name, bool confetti) override {
    races.push_back({kind, name, confetti});
  }
  std::vector<Race> races;
};

// Returns the first direct text child's string, or an empty one when there is none, so a node
// without text cannot match a tag's wording.
std::string textOf(const Node* node) {
  for (const auto& child : node->getChildren()) {
    if (auto* text = dynamic_cast<const TextNode*>(child.get())) return text->getString();
  }
  return {};
}

// The banners' texts, oldest first.
std::vector<std::string> bannerTexts(const TXDisplayScore* bar) {
  std::vector<std::string> texts;
  for (const auto& child : bar->getChildren()) {
    // Banners are told from the bar's other children by their z-order alone, so nothing else on
    // the bar may use that value.
    if (child->getZOrder() == TXDisplayScore::kBannerZ) texts.push_back(textOf(child.get()));
  }
  return texts;
}

std::vector<ParticleSystem*> confetti(const TXDisplayScore* bar) {
  std::vector<ParticleSystem*> systems;
  for (const auto& child : bar->getChildren()) {
    if (auto* system = dynamic_cast<ParticleSystem*>(child.get())) systems.push_back(system);
  }
  return systems;
}

// The "My Best" or "World Best" tag, or none.
Node* tagShowing(const TXDisplayScore* bar, const std::string& text) {
  for (const auto& child : bar->getChildren()) {
    // Both the type and the text must match, so a child that is not a sprite is passed over
    // whatever it says.
    if (dynamic_cast<Sprite*>(child.get()) && textOf(child.get()) == text) return child.get();
  }
  return nullptr;
}

// The cast is unchecked: an entry must be a Dictionary that holds its mark under this key. The bar
// owns the mark, so a test that outlasts it needs a Ref.
Node* markOf(Object* entry) {
  return static_cast<Dictionary*>(entry)->getAs<Node>("friend_sprite");
}

// Built by appending: GCC 12's restrict check misreads "F" + std::string in Release.
std::string friendName(int i) {
  std::string name = "F";
  name += std::to_string(i);
  return name;
}

std::vector<FakeFriend> numberedFriends(int count, const std::function<long(int)>& scoreOf) {
  std::vector<FakeFriend> friends;
  for (int i = 0; i < count; ++i)
    friends.push_back({std::to_string(i), friendName(i), std::to_string(scoreOf(i))});
  return friends;
}

// The name label under a friend's mark, or none when it is not (or no longer) there.
const LabelTTF* nameOf(Object* entry) {
  const Node* mark = markOf(entry);
  if (!mark) return nullptr;
  for (const auto& child : mark->getChildren()) {
    if (auto* label = dynamic_cast<const LabelTTF*>(child.get())) return label;
  }
  return nullptr;
}

// Friends' marks the last frame drew.
std::size_t marksDrawn() {
  return alphasDrawnWith(TextureCache::shared()->addImage("gc_bar_arrow.png")).size();
}

std::vector<std::string> fallenSince(const std::vector<Race>& races, std::size_t from) {
  std::vector<std::string> names;
  for (std::size_t i = from; i < races.size(); ++i) {
    if (races[i].kind == "friend") names.push_back(races[i].name);
  }
  return names;
}

class RaceBarTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    StartScene::setObserver(&recorder);
  }
  void TearDown() override {
    // The recorder is a member of the fixture, so the game must let go of it before the fixture is
    // destroyed.
    StartScene::setObserver(nullptr);
    StageTest::TearDown();
  }

  // A bar on the running scene, one frame after it entered the stage.
  TXDisplayScore* makeBar(int personal, int allTime, const std::vector<FakeFriend>& friends = {}) {
    // Set before node(), because the bar decides while it is built whether both bests are
    // available and which friends take part.
    platform.personal = personal;
    platform.allTime = allTime;
    platform.setFriends(friends);
    TXDisplayScore* bar = TXDisplayScore::node();
    scene->addChild(bar);
    step(1);
    return bar;
  }

  FakePlatform platform;
  RaceRecorder recorder;
};

TEST_F(RaceBarTest, ArrowsAndTagsShowTheBestsOnTheBar) {
  TXDisplayScore* bar = makeBar(500, 1000);
  ASSERT_TRUE(bar->getBestsAvailable());
  Sprite* personal = bar->getPersonalArrow();
  Sprite* current = bar->getCurrentArrow();
  EXPECT_FLOAT_EQ(personal->getPositionX(), 220);  // 20 + 50 % of 400 points
  EXPECT_FLOAT_EQ(personal->getPositionY(), 307);
  EXPECT_EQ(current->getPosition(), (Point{20, 307}));
  // Both arrows start invisible and are expected at full opacity only after the tags have
  // appeared.
  EXPECT_EQ(personal->getOpacity(), 0);
  EXPECT_EQ(current->getOpacity(), 0);
  EXPECT_EQ(tagShowing(bar, "My Best"), nullptr);

  step(framesFor(1.0));
  Node* mine = tagShowing(bar, "My Best");
  Node* world = tagShowing(bar, "World Best");
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(world, nullptr);
  // Each tag hangs 55 points below its anchor: the personal one under its arrow at 220, the world
  // one at 420, the right end of the bar (20 + 400).
  EXPECT_EQ(mine->getPosition(), (Point{220, 307 - 55}));
  EXPECT_EQ(world->getPosition(), (Point{420, 320 - 55}));

  step(framesFor(0.3) + 2);
  EXPECT_EQ(personal->getOpacity(), 255);
  EXPECT_EQ(current->getOpacity(), 255);
  // Together with the steps above this is about 3.6 s, by which time both tags must have removed
  // themselves.
  step(framesFor(2.3));
  EXPECT_EQ(tagShowing(bar, "My Best"), nullptr);
  EXPECT_EQ(tagShowing(bar, "World Best"), nullptr);
}

TEST_F(RaceBarTest, PassingThePersonalBestStartsTheGlobeAndStretchesTheBar) {
  TXDisplayScore* bar = makeBar(500, 1000);
  Sprite* globe = bar->getGlobe()->getGlobeSprite();
  EXPECT_EQ(globe->getColor(), (Color3B{180, 180, 180}));

  // The lowest score that passes 500; the all-time best of 1000 stays ahead.
  bar->setScore(501);
  EXPECT_TRUE(bar->getPersonalHighScoreCheck());
  EXPECT_FALSE(bar->getAllTimeHighScoreCheck());
  EXPECT_EQ(bar->getPersonalArrow(), nullptr);
  EXPECT_EQ(bannerTexts(bar), std::vector<std::string>{"Achieved a new high score"});
  ASSERT_EQ(confetti(bar).size(), 1u);
  EXPECT_EQ(confetti(bar).front()->getTotalParticles(), 150u);
  EXPECT_EQ(globe->getColor(), (Color3B{255, 255, 255}));
  EXPECT_GT(globe->numberOfRunningActions(), 0u);
  // At first one percent of the all-time best takes 4 points. 501 is 50.1 percent, so the
  // remaining 49.9 percent must fill the same 400 points, about 8.016 for each.
  EXPECT_NEAR(bar->getMaxPositionPer(), 8.016f, 0.001f);  // 4 × 100 ÷ (100 − 50.1)
  EXPECT_EQ(recorder.races, (std::vector<Race>{{"personal", "", true}}));

  // The new arrow slides back to the bar's start, which now stands for 501 points.
  step(framesFor(0.5) + 1);
  EXPECT_FLOAT_EQ(bar->getCurrentArrow()->getPositionX(), 20);
  // On the stretched scale, 49.9 percent times 8.016 is 400 points, so the arrow reaches the end
  // at 420. Being equal to the all-time best does not pass it.
  bar->setScore(1000);
  EXPECT_NEAR(bar->getCurrentArrow()->getPositionX(), 420, 0.01f);
  EXPECT_FALSE(bar->getAllTimeHighScoreCheck());
}

TEST_F(RaceBarTest, FriendMarksShareTheArrowsOriginBeforeAndAfterTheStretch) {
  TXDisplayScore* bar = makeBar(500, 1000, {{"a", "Ada", "300"}, {"b", "Bea", "800"}});
  ASSERT_EQ(bar->getFriendEntries()->count(), 2u);
  Node* ada = markOf(bar->getFriendEntries()->at(0));
  Node* bea = markOf(bar->getFriendEntries()->at(1));
  EXPECT_FLOAT_EQ(ada->getPositionY(), 320 - 23);

  // A score equal to a friend's overtakes nothing and stands right at the friend's mark.
  bar->setScore(300);
  // 300 of 1000 is 30 percent, so arrow and mark both stand at 20 + 30 × 4 = 140.
  EXPECT_FLOAT_EQ(bar->getCurrentArrow()->getPositionX(), ada->getPositionX());
  EXPECT_EQ(bar->getFriendEntries()->count(), 2u);

  bar->setScore(501);
  step(framesFor(0.5) + 1);
  bar->setScore(800);
  // After the stretch, 800 lies 29.9 percent past the new start, about 239.7 points, which puts
  // both near 259.7. A mark left on the old scale would stand at 340.
  EXPECT_NEAR(bar->getCurrentArrow()->getPositionX(), bea->getPositionX(), 0.001f);
  EXPECT_FLOAT_EQ(bea->getPositionY(), 320 - 23);
  EXPECT_EQ(bar->getFriendEntries()->count(), 1u);  // only Ada fell
}

TEST_F(RaceBarTest, OneScorePassingTwoFriendsShowsTwoBannersInListOrder) {
  TXDisplayScore* bar = makeBar(500, 1000, {{"b", "Bea", "200"}, {"a", "Ada", "100"}, {"c", "Cy", "400"}});
  // The references keep the marks alive once the bar drops them, so their missing parent can be
  // checked below.
  Ref<Node> bea = markOf(bar->getFriendEntries()->at(0));
  Ref<Node> ada = markOf(bar->getFriendEntries()->at(1));

  // Passes 200 and 100 but not 400. The banners follow the friend list, so Bea comes first
  // although Ada's score was the lower one.
  bar->setScore(250);
  EXPECT_EQ(bannerTexts(bar), (std::vector<std::string>{"Outstripped the Bea", "Outstripped the Ada"}));
  EXPECT_EQ(recorder.races, (std::vector<Race>{{"friend", "Bea", false}, {"friend", "Ada", false}}));
  EXPECT_EQ(bea->getParent(), nullptr);
  EXPECT_EQ(ada->getParent(), nullptr);
  ASSERT_EQ(bar->getFriendEntries()->count(), 1u);
  EXPECT_EQ(static_cast<Dictionary*>(bar->getFriendEntries()->at(0))->getAs<TXString>("name")->text, "Cy");
  EXPECT_TRUE(confetti(bar).empty());
}

TEST_F(RaceBarTest, ConfettiForAFriendAtOrAboveThePersonalBest) {
  struct Case {
    const char* friendScore;
    std::vector<int> totals;  // set one after the other
    bool friendConfetti;
    // Particles of each confetti system: the banners of one change of the score share one, and
    // the personal best's own banner brings confetti too.
    std::vector<unsigned> particles;
  };
  const Case cases[] = {
      {"499", {500}, false, {}}, {"500", {501}, true, {150}}, {"600", {550, 601}, true, {150, 150}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.friendScore);
    recorder.races.clear();
    TXDisplayScore* bar = makeBar(500, 1000, {{"f", "Fay", c.friendScore}});
    for (const int total : c.totals) bar->setScore(total);
    ASSERT_FALSE(recorder.races.empty());
    EXPECT_EQ(recorder.races.back(), (Race{"friend", "Fay", c.friendConfetti}));
    std::vector<unsigned> particles;
    for (const ParticleSystem* system : confetti(bar)) particles.push_back(system->getTotalParticles());
    EXPECT_EQ(particles, c.particles);
    bar->removeFromParentAndCleanup(true);
  }
}

// One hit past hundreds of friends: the banners of a change of the score are bounded, their
// confetti is one system whose picture is loaded once, and every friend still falls and is told.
TEST_F(RaceBarTest, HundredsOfFriendsOvertakenAtOnceShowTheFirstBannersWithOneConfetti) {
  constexpr int kEach = 300;
  // Two crowds above the personal best: 600 to 700 and 900 to 1000.
  TXDisplayScore* bar =
      makeBar(500, 2000,
              numberedFriends(2 * kEach, [](int i) { return (i < kEach ? 600L : 900L) + (i % kEach) / 3; }));
  constexpr auto kMost = static_cast<std::size_t>(TXDisplayScore::kMostBannersPerChange);
  LogCapture log;
  bar->setScore(800);
  std::vector<std::string> shown = {"Achieved a new high score"};
  for (std::size_t i = 0; i + 1 < kMost; ++i)
    shown.push_back("Outstripped the " + friendName(static_cast<int>(i)));
  EXPECT_EQ(bannerTexts(bar), shown);
  EXPECT_EQ(log.count("281 banners of the score 800 not shown"), 1u) << log.dump();
  ASSERT_EQ(recorder.races.size(), 1u + kEach);
  EXPECT_EQ(recorder.races.back(), (Race{"friend", friendName(kEach - 1), true}));
  ASSERT_EQ(confetti(bar).size(), 1u);
  ParticleSystem* first = confetti(bar).front();
  EXPECT_EQ(first->getTotalParticles(), 150u);
  // The 300 still racing, of whom the bar holds the entries and marks it draws.
  EXPECT_EQ(bar->getFriendEntries()->count(), std::min<std::size_t>(kEach, RaceField::kMostMarks));

  // The next change loads the picture afresh for its own confetti.
  bar->setScore(1001);
  ASSERT_EQ(confetti(bar).size(), 2u);
  EXPECT_EQ(confetti(bar).back()->getTotalParticles(), 150u);
  EXPECT_NE(confetti(bar).back()->getTexture(), first->getTexture());
  EXPECT_EQ(recorder.races.size(), 1u + 2 * kEach);
  EXPECT_EQ(bannerTexts(bar).size(), 2 * kMost);
  EXPECT_EQ(bar->getFriendEntries()->count(), 0u);
}

// Mid-fade, in and out, the banner's text is drawn exactly as transparent as its picture.
TEST_F(RaceBarTest, BannerTextsFadeInAndOutWithTheirBanners) {
  TXDisplayScore* bar = makeBar(500, 1000, {{"f", "Fay", "600"}});
  bar->setScore(601);  // the personal best's banner and Fay's
  std::vector<const Node*> banners;
  for (const auto& child : bar->getChildren()) {
    if (child->getZOrder() == TXDisplayScore::kBannerZ) banners.push_back(child.get());
  }
  ASSERT_EQ(banners.size(), 2u);
  // 0.3 s into the 0.6 s fade-in; 0.1 s into the 0.25 s fade-out, which starts at 2.43 s.
  for (const int frames : {framesFor(0.3), framesFor(2.53 - 0.3)}) {
    step(frames);
    for (const Node* banner : banners) {
      const auto* picture = static_cast<const Sprite*>(banner);
      const auto* label = dynamic_cast<const LabelTTF*>(banner->getChildren().front().get());
      ASSERT_NE(label, nullptr);
      const std::vector<int> drawn = alphasDrawnWith(picture->getTexture());
      ASSERT_FALSE(drawn.empty());
      const int alpha = drawn.back();
      EXPECT_GT(alpha, 0);
      EXPECT_LT(alpha, 255);
      EXPECT_EQ(alphasDrawnWith(label->getTexture()), std::vector<int>{alpha}) << label->getString();
    }
  }
}

TEST_F(RaceBarTest, EqualScoresOvertakeNothing) {
  TXDisplayScore* bar = makeBar(500, 1000, {{"f", "Fay", "400"}});
  bar->setScore(400);
  bar->setScore(500);
  EXPECT_FALSE(bar->getPersonalHighScoreCheck());
  EXPECT_EQ(bar->getFriendEntries()->count(), 0u);  // 500 passed Fay's 400
  recorder.races.clear();

  // With both bests equal, a score of 1000 reaches the two at once and passes neither.
  TXDisplayScore* top = makeBar(1000, 1000);
  top->setScore(1000);
  EXPECT_FALSE(top->getPersonalHighScoreCheck());
  EXPECT_FALSE(top->getAllTimeHighScoreCheck());
  EXPECT_TRUE(bannerTexts(top).empty());
  EXPECT_TRUE(recorder.races.empty());
}

TEST_F(RaceBarTest, PassingTheAllTimeBestEndsTheRace) {
  TXDisplayScore* bar = makeBar(500, 1000, {{"f", "Fay", "1500"}});
  bar->setScore(501);
  const std::size_t banners = bannerTexts(bar).size();
  bar->setScore(1001);
  EXPECT_TRUE(bar->getAllTimeHighScoreCheck());
  EXPECT_EQ(bar->getCurrentArrow(), nullptr);
  // The all-time best brings no banner of its own; it shows in the report, which carries no
  // confetti, and in the removal of the arrow.
  EXPECT_EQ(bannerTexts(bar).size(), banners);
  EXPECT_EQ(recorder.races.back(), (Race{"all_time", "", false}));

  const std::size_t children = bar->getChildrenCount();
  const std::size_t races = recorder.races.size();
  // The race is over, so this score must add no child and no report, and Fay keeps her entry
  // although 2000 is above her 1500.
  bar->setScore(2000);  // would pass Fay
  EXPECT_EQ(bar->getChildrenCount(), children);
  EXPECT_EQ(recorder.races.size(), races);
  EXPECT_EQ(bar->getFriendEntries()->count(), 1u);
}

TEST_F(RaceBarTest, PersonalBestFallingRightAtTheAllTimeBestKeepsTheBarFinite) {
  TXDisplayScore* bar = makeBar(500, 1000, {{"f", "Fay", "1000"}});
  // Passes the personal best at exactly 100 percent. The stretch would divide by 100 − 100 = 0, so
  // the scale has to stay at 4 points per percent.
  bar->setScore(1000);
  EXPECT_TRUE(bar->getPersonalHighScoreCheck());
  EXPECT_FLOAT_EQ(bar->getMaxPositionPer(), 4);
  step(framesFor(0.5) + 1);
  EXPECT_TRUE(std::isfinite(bar->getCurrentArrow()->getPositionX()));
  // Friend marks are placed on the same scale as the arrow, so an infinite or undefined scale
  // would show here too.
  EXPECT_TRUE(std::isfinite(markOf(bar->getFriendEntries()->at(0))->getPositionX()));
}

TEST_F(RaceBarTest, WithoutBothBestsTheBarStaysStill) {
  struct Case {
    int personal;
    int allTime;
  };
  // Zero and negative values both count as no best, and one missing best is enough to switch the
  // race off.
  for (const Case c : {Case{0, 1000}, Case{500, 0}, Case{0, 0}, Case{-5, 1000}}) {
    SCOPED_TRACE(testing::Message() << c.personal << "/" << c.allTime);
    recorder.races.clear();
    TXDisplayScore* bar = makeBar(c.personal, c.allTime, {{"f", "Fay", "10"}});
    // Longer than the second after which the tags would be up, so their absence means something.
    step(framesFor(1.5));
    EXPECT_FALSE(bar->getBestsAvailable());
    EXPECT_EQ(bar->getPersonalArrow(), nullptr);
    EXPECT_EQ(bar->getCurrentArrow(), nullptr);
    // There is no list at all here, rather than an empty one, so code that reads the entries must
    // check for null.
    EXPECT_EQ(bar->getFriendEntries(), nullptr);
    EXPECT_EQ(tagShowing(bar, "World Best"), nullptr);
    // The pause button's menu, the bar with its background, the grey globe.
    EXPECT_EQ(bar->getChildrenCount(), 3u);
    ASSERT_NE(bar->getPauseButton(), nullptr);
    EXPECT_EQ(bar->getGlobe()->getGlobeSprite()->getColor(), (Color3B{180, 180, 180}));

    // Above every best and the friend's 10, so anything still racing would react.
    bar->setScore(5000);
    EXPECT_EQ(bar->getChildrenCount(), 3u);
    EXPECT_FALSE(bar->getPersonalHighScoreCheck());
    EXPECT_FALSE(bar->getAllTimeHighScoreCheck());
    EXPECT_TRUE(recorder.races.empty());
    bar->removeFromParentAndCleanup(true);
  }
}

TEST_F(RaceBarTest, HiddenFriendsStayOutOfTheRace) {
  // Turns Bea off before the bar is built, since the bar gathers its friends at that point.
  TXDBManager::shared()->setPlayerID("b", false);
  TXDisplayScore* bar = makeBar(500, 1000, {{"a", "Ada", "100"}, {"b", "Bea", "200"}, {"c", "Cy", "300"}});
  ASSERT_EQ(bar->getFriendEntries()->count(), 2u);
  bar->setScore(400);
  // Bea's 200 also lies below 400, so a missing banner for her shows that she was left out, not
  // merely ahead.
  EXPECT_EQ(bannerTexts(bar), (std::vector<std::string>{"Outstripped the Ada", "Outstripped the Cy"}));
}

// Each friend's mark stands where its score puts it, whoever its neighbours, and its name drops
// in with every other name as the race starts; a mark leaves the bar only when its friend falls.
TEST_F(RaceBarTest, EveryFriendHasItsOwnMarkAndNameFromTheStartUntilOvertaken) {
  struct Case {
    std::string what;
    int allTime;
    int count;
    std::function<long(int)> scoreOf;  // friend i's score
    int total;                         // passes the friends below it
  };
  const Case cases[] = {
      {"four within 30 points and one far ahead", 3000, 5,
       [](int i) { return i < 4 ? 1000L + 10 * i : 2500L; }, 1015},
      {"two hundred, five points apart", 1000, 200, [](int i) { return 995L - 5 * i; }, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    recorder.races.clear();
    TXDisplayScore* bar = makeBar(500, c.allTime, numberedFriends(c.count, c.scoreOf));
    const Array* entries = bar->getFriendEntries();
    ASSERT_EQ(entries->count(), static_cast<std::size_t>(c.count));
    step(framesFor(0.1));
    EXPECT_EQ(marksDrawn(), static_cast<std::size_t>(c.count));
    for (int i = 0; i < c.count; ++i) {
      SCOPED_TRACE(i);
      const Node* mark = markOf(entries->at(i));
      ASSERT_NE(mark, nullptr);
      EXPECT_EQ(mark->getParent(), bar);
      EXPECT_NEAR(mark->getPositionX(), 20 + 400.0 * static_cast<double>(c.scoreOf(i)) / c.allTime, 0.01);
      // Every name is on its way down at once: seven frames into its 0.2 s growth to 1.2.
      const LabelTTF* name = nameOf(entries->at(i));
      ASSERT_NE(name, nullptr);
      EXPECT_NEAR(name->getScale(), 0.7f, 0.001f);
      EXPECT_EQ(alphasDrawnWith(name->getTexture()).size(), 1u);
    }
    step(framesFor(2.5));  // the names have gone, the marks stay
    EXPECT_EQ(nameOf(entries->at(0)), nullptr);
    EXPECT_EQ(marksDrawn(), static_cast<std::size_t>(c.count));

    std::vector<Ref<Object>> before(entries->begin(), entries->end());
    bar->setScore(c.total);
    step(1);
    std::vector<std::string> expected;
    std::size_t racing = 0;
    for (int i = 0; i < c.count; ++i) {
      const bool passed = c.scoreOf(i) < c.total;
      if (passed) expected.push_back(friendName(i));
      racing += passed ? 0 : 1;
      EXPECT_EQ(markOf(before[i].get())->getParent() == bar, !passed) << i;
    }
    EXPECT_EQ(fallenSince(recorder.races, 0), expected);
    EXPECT_EQ(marksDrawn(), racing);
    EXPECT_EQ(entries->count(), racing);
    bar->removeFromParentAndCleanup(true);
  }
}

// A list longer than any real one keeps the frame bounded: the bar draws the marks of the
// friends who fall next, and every friend still falls in list order exactly when passed.
TEST_F(RaceBarTest, AListPastTheMostMarksDrawsTheFriendsNextToFall) {
  constexpr int kCount = static_cast<int>(RaceField::kMostMarks) + 300;
  // Scores fall along the list, so the list's order and the score's are opposite.
  const auto scoreOf = [](int i) { return 10L * (kCount - i); };
  TXDisplayScore* bar = makeBar(50000, 100000, numberedFriends(kCount, scoreOf));
  const Array* entries = bar->getFriendEntries();
  step(framesFor(0.1));
  // The first `racing` friends of the list still race; those with the lowest scores, the last of
  // them, have their entries and marks on the bar.
  const auto drawnAreTheLowest = [&](int racing) {
    const int drawn = std::min(racing, static_cast<int>(RaceField::kMostMarks));
    EXPECT_EQ(marksDrawn(), static_cast<std::size_t>(drawn));
    std::vector<std::string> names;
    for (const auto& entry : *entries) {
      EXPECT_EQ(markOf(entry.get())->getParent(), bar);
      names.push_back(static_cast<Dictionary*>(entry.get())->getAs<TXString>("name")->text);
    }
    std::sort(names.begin(), names.end());
    std::vector<std::string> lowest;
    for (int i = racing - drawn; i < racing; ++i) lowest.push_back(friendName(i));
    std::sort(lowest.begin(), lowest.end());
    EXPECT_EQ(names, lowest);
  };
  drawnAreTheLowest(kCount);
  EXPECT_NE(nameOf(entries->last()), nullptr);

  // 300 friends at once: the lowest 300 scores, the list's last 300.
  LogCapture log;
  bar->setScore(10 * 300 + 1);
  std::vector<std::string> expected;
  for (int i = kCount - 300; i < kCount; ++i) expected.push_back(friendName(i));
  EXPECT_EQ(fallenSince(recorder.races, 0), expected);
  EXPECT_EQ(bannerTexts(bar).size(), static_cast<std::size_t>(TXDisplayScore::kMostBannersPerChange));
  EXPECT_EQ(log.count("banners of the score 3001 not shown"), 1u) << log.dump();
  step(1);
  drawnAreTheLowest(kCount - 300);
  // Marks that come onto the bar later stand where their scores put them, without a name; they
  // came by score, the list's first friend last.
  const Node* joined = markOf(entries->last());
  EXPECT_NEAR(joined->getPositionX(), 20 + 400.0 * scoreOf(0) / 100000, 0.01);
  EXPECT_EQ(nameOf(entries->last()), nullptr);

  bar->setScore(10 * kCount + 1);
  step(1);
  EXPECT_EQ(entries->count(), 0u);
  EXPECT_EQ(marksDrawn(), 0u);
  EXPECT_EQ(fallenSince(recorder.races, 0).size(), static_cast<std::size_t>(kCount));
}

TEST_F(RaceBarTest, FriendNamesAreShownWholeAndNeverAsFormats) {
  const std::string longName(10000, 'W');
  // The first name would be read as conversions if it were ever used as a format string; the
  // second is long enough to show any cut made by a fixed buffer.
  for (const std::string& name : {std::string("%s%n%x"), longName}) {
    SCOPED_TRACE(name.substr(0, 10));
    TXDisplayScore* bar = makeBar(500, 1000, {{"f", name, "100"}});
    ASSERT_EQ(bar->getFriendEntries()->count(), 1u);
    EXPECT_EQ(textOf(markOf(bar->getFriendEntries()->at(0))), name);
    bar->setScore(101);
    EXPECT_EQ(bannerTexts(bar), std::vector<std::string>{"Outstripped the " + name});
    EXPECT_EQ(recorder.races.back(), (Race{"friend", name, false}));
    bar->removeFromParentAndCleanup(true);
  }
}

TEST_F(RaceBarTest, UnreadableFriendScoresGiveSafePlaces) {
  LogCapture log;
  TXDisplayScore* bar = makeBar(500, 1000,
                                {{"i", "Inf", "1e999"},
                                 {"n", "Neg", "-1e999"},
                                 {"h", "Huge", "99999999999999"},
                                 {"t", "Text", "abc"},
                                 {"e", "Empty", ""}});
  ASSERT_EQ(bar->getFriendEntries()->count(), 5u);
  // An infinite or undefined position would fail here, whichever of the five texts it came from.
  for (const auto& entry : *bar->getFriendEntries())
    EXPECT_TRUE(std::isfinite(markOf(entry.get())->getPositionX()));
  EXPECT_EQ(log.count("friend score out of range"), 2u) << log.dump();

  // Compared by their leading integer ("1e999" is 1, text is 0); the huge one is held at the
  // largest int and stays ahead.
  bar->setScore(1);
  // The score 1 passes Neg, read as -1, and the two that count as 0. Inf is read as 1, which is
  // equal and therefore not passed.
  EXPECT_EQ(bannerTexts(bar), (std::vector<std::string>{"Outstripped the Neg", "Outstripped the Text",
                                                        "Outstripped the Empty"}));
  bar->setScore(999);
  // 999 passes Inf's 1 as well, which leaves only the huge score.
  EXPECT_EQ(bar->getFriendEntries()->count(), 1u);
}

}  // namespace
}  // namespace tumbleroo::test
