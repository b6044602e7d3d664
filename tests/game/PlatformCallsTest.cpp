// What the race bar and the pause scene ask of the platform, seen by the Java stand-in in a real
// Java VM: the same path the app takes, through the connector and its JNI wrappers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/menu/TXSpriteFacebook.h"
#include "TXLibrary/menu/TXSpriteTwitter.h"
#include "TXLibrary/storage/TXDBManager.h"
#include "TXLibrary/storage/TXXMLDatabase.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Menu.h"
#include "engine/scene/Director.h"
#include "game/StartScene.h"
#include "game/TXDisplayScore.h"
#include "game/TXPauseScene.h"
#include "tests/TXLibrary/bridge/jni/ConnectorStandIn.h"
#include "tests/game/FrameCount.h"
#include "tests/support/EngineTest.h"

namespace tumbleroo::test {
namespace {

using namespace eng;
using Calls = std::vector<std::u16string>;

Point centreOf(const Node* node) {
  const Size size = node->getContentSize();
  return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// The stand-in's calls since `from` whose text starts with the method name.
Calls callsOf(const std::u16string& method, std::size_t from = 0) {
  Calls matching;
  const Calls all = standIn::calls();
  for (std::size_t i = from; i < all.size(); ++i) {
    // rfind with position 0 tests only the start of the text. The added parenthesis makes the
    // whole method name match, so a longer name with the same beginning is not counted.
    if (all[i].rfind(method + u"(", 0) == 0) matching.push_back(all[i]);
  }
  return matching;
}

// Searches direct children only. The node must not be null here, since it is used without a check.
template <class T>
T* childOf(Node* node) {
  for (const auto& child : node->getChildren()) {
    if (auto* found = dynamic_cast<T*>(child.get())) return found;
  }
  return nullptr;
}

// Each test starts and ends with the connector and both stores reset, because they outlive a
// single test and would carry values over to the next.
class PlatformCallsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TXConnector::resetForTesting();
    TXDBManager::purgeForTesting();
    TXXMLDatabase::purgeForTesting();
    // Comes last, so the call record a test reads starts after the resets above.
    standIn::reset();
  }
  void TearDown() override {
    TXConnector::resetForTesting();
    TXDBManager::purgeForTesting();
    TXXMLDatabase::purgeForTesting();
    EngineTest::TearDown();
    // Checked after everything else is torn down, so an exception raised by the teardown itself is
    // caught too.
    EXPECT_FALSE(testJNIEnv()->ExceptionCheck()) << "a Java exception was left pending";
  }

  // A game in play with the pause scene over it.
  TXPauseScene* pauseAGame() {
    Scene* scene = StartScene::scene();
    game = childOf<StartScene>(scene);
    runScene(scene);
    step(framesFor(1.0));
    host.tap(centreOf(game->getScoreBar()->getPauseButton()));
    step(2);
    // Null when the pause scene did not arrive, which is why callers assert on the result before
    // using it.
    TXPauseScene* pause = childOf<TXPauseScene>(Director::shared()->getRunningScene());
    step(framesFor(0.7));  // the buttons are in
    return pause;
  }

  StartScene* game = nullptr;
};

TEST_F(PlatformCallsTest, TheRaceBarReadsFreshBestsAndTheFriendsFromJava) {
  standIn::setPersonalHighScore(500);
  standIn::setAllTimeHighScore(1000);
  // The score travels as quoted text, and the name has a letter outside ASCII, so the list crosses
  // from Java with more than plain digits and Latin letters.
  standIn::setFriendsJson(u"[{\"id\":\"7\",\"name\":\"Åsa\",\"highScore\":\"300\"}]");
  Ref<TXDisplayScore> bar = TXDisplayScore::node();
  ASSERT_TRUE(bar->getBestsAvailable());
  EXPECT_FLOAT_EQ(bar->getPersonalArrow()->getPositionX(), 220);
  ASSERT_EQ(bar->getFriendEntries()->count(), 1u);

  const Calls calls = standIn::calls();
  // Gives the place of the first matching call, so a reload must come before the first read of its
  // value; otherwise the bar could start from an old best.
  const auto at = [&](const std::u16string& call) {
    return std::find(calls.begin(), calls.end(), call) - calls.begin();
  };
  EXPECT_LT(at(u"reloadPersonalHighScore()"), at(u"getPersonalHighScore()"));
  EXPECT_LT(at(u"reloadAllTimeHighScore()"), at(u"getAllTimeHighScore()"));
}

// One way out of the pause scene and the exact banner calls it must make; an empty list means that
// it must make none.
struct AdCase {
  int tag;
  Calls adCallsOfTheButton;  // leaving by the menu leaves the banner to the main scene
};

class AdvertisementTest : public PlatformCallsTest, public testing::WithParamInterface<AdCase> {};

TEST_P(AdvertisementTest, ShowsWhileThePauseSceneIsUp) {
  TXPauseScene* pause = pauseAGame();
  ASSERT_NE(pause, nullptr);
  // Compares the full list since the start of the test, so the game before the pause must not have
  // touched the banner either.
  EXPECT_EQ(callsOf(u"setAdViewHidden"), Calls{u"setAdViewHidden(false)"});

  // Marks the end of the record so far, so that the call which showed the banner is not counted as
  // the button's.
  const std::size_t before = standIn::calls().size();
  host.tap(centreOf(pause->getButtonMenu()->getChildByTag(GetParam().tag)));
  step(1);  // the button's own frame, before the next scene arrives
  EXPECT_EQ(callsOf(u"setAdViewHidden", before), GetParam().adCallsOfTheButton);
}

INSTANTIATE_TEST_SUITE_P(Buttons, AdvertisementTest,
                         testing::Values(AdCase{TXPauseScene::kTagResume, {u"setAdViewHidden(true)"}},
                                         AdCase{TXPauseScene::kTagRetry, {u"setAdViewHidden(true)"}},
                                         AdCase{TXPauseScene::kTagMenu, {}}));

TEST_F(PlatformCallsTest, TheSmallShareButtonsStartTheirNetworksLogIn) {
  TXPauseScene* pause = pauseAGame();
  ASSERT_NE(pause, nullptr);
  auto* facebook = childOf<TXSpriteFacebook>(pause);
  auto* twitter = childOf<TXSpriteTwitter>(pause);
  ASSERT_NE(facebook, nullptr);
  ASSERT_NE(twitter, nullptr);
  // The tappable part is the first item of the menu inside the share sprite, not the sprite
  // itself.
  const auto buttonOf = [](Node* social) { return childOf<Menu>(social)->getChildren().front().get(); };

  std::size_t before = standIn::calls().size();
  host.tap(centreOf(buttonOf(facebook)));
  step(1);
  EXPECT_EQ(callsOf(u"loginOutFacebook", before), Calls{u"loginOutFacebook(true)"});
  EXPECT_TRUE(callsOf(u"loginOutTwitter", before).empty());

  // Moves the mark past the first tap; otherwise the Facebook call would be found again in the
  // last check.
  before = standIn::calls().size();
  host.tap(centreOf(buttonOf(twitter)));
  step(1);
  EXPECT_EQ(callsOf(u"loginOutTwitter", before), Calls{u"loginOutTwitter(true)"});
  EXPECT_TRUE(callsOf(u"loginOutFacebook", before).empty());
}

}  // namespace
}  // namespace tumbleroo::test
