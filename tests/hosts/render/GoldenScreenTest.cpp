/*
 * Drives the game's scenes under test and turns them into pictures, which are matched with golden
 * files or measured for text contrast. SetUp prepares an offscreen renderer, fixed scores and
 * friends, and a log capture that TearDown searches for pictures that failed to load. A test opens
 * a scene or starts a game, advances it by frames, then asks for a check. The bot and its frame
 * counter last from one play call to the next, so startGame must come before any of them.
 */
#include "tests/hosts/render/GoldenScreenTest.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/graphics/LabelBMFont.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/GridState.h"
#include "engine/scene/Layer.h"
#include "game/StartScene.h"
#include "hosts/render/ViewMapping.h"
#include "tests/hosts/render/GoldenImage.h"
#include "tests/hosts/render/TextContrast.h"

namespace tumbleroo::test {

void GoldenScreenTest::SetUp() {
  MainSceneTest::SetUp();
  std::string error;
  offscreen_ = render::OffscreenRenderer::create(kWidth, kHeight, driver(), error);
  // Skipping returns from SetUp here, yet gtest still runs TearDown, which therefore has to cope
  // with the members below being unset.
  if (!offscreen_) GTEST_SKIP() << "no " << driver() << " renderer here: " << error;
  renderer_ = std::make_unique<render::DrawListRenderer>(offscreen_->renderer());
  eng::FileUtils::shared()->setSearchPaths({TUMBLEROO_BUILT_ASSET_DIR});
  srand48(7);  // the game's draws do not depend on the tests before this one
  platform = std::make_unique<FakePlatform>();
  platform->personal = 180;
  platform->allTime = 2400;
  platform->setFriends(
      {{"11", "Kiri", "90", "3", true}, {"12", "Moana", "650", "1"}, {"13", "Tama", "320", "2"}});
  log_ = std::make_unique<LogCapture>();
}

void GoldenScreenTest::TearDown() {
  // Every picture a screen asked for was there, but the friends' own pictures, which the
  // panel looks for in the writable directory.
  if (log_) {
    // The opening quote is part of the search text, so the writable directory must start the path
    // that failed, not merely occur somewhere in the message.
    const std::string outside = "cannot load '" + eng::FileUtils::shared()->getWritablePath();
    for (const LogCapture::Line& line : log_->lines()) {
      if (line.message.find("cannot load '") == std::string::npos) continue;
      EXPECT_NE(line.message.find(outside), std::string::npos)
          << "a picture of the pack is missing: " << line.text();
    }
  }
  log_.reset();
  // The draw list renderer was built on the offscreen one's renderer, so it goes first.
  renderer_.reset();
  offscreen_.reset();
  platform.reset();
  MainSceneTest::TearDown();
}

render::Picture GoldenScreenTest::picture() {
  return pictureOf(eng::Director::shared()->getDrawList());
}

render::Picture GoldenScreenTest::pictureOf(const eng::DrawList& list) {
  // The design size equals the target size, so one design point covers one pixel and label boxes
  // in points can be used on the picture directly.
  renderer_->render(list, render::ViewMapping::fit(eng::Size(kWidth, kHeight), kWidth, kHeight));
  render::Picture shot{kWidth, kHeight, offscreen_->readPixels()};
  return shot;
}

::testing::AssertionResult GoldenScreenTest::looksLike(const std::string& name) {
  return matchesGolden(picture(), driver(), name);
}

namespace {

struct ShownText {
  eng::Node* label;
  std::string text;
};

// Labels that draw now: visible with every parent, and all but opaque (a pop-up in the middle
// of its fade is not there to be read).
bool drawsOpaque(const eng::Node* node) {
  // The label's own opacity counts in full; a parent's multiplies in only if it cascades. One
  // cascading parent at 240 leaves 0.94 and the label counts as shown, two leave about 0.89 and it
  // does not.
  float opacity = node->getOpacity() / 255.0f;
  for (const eng::Node* n = node; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
    if (n != node && n->isCascadeOpacity()) opacity *= n->getOpacity() / 255.0f;
  }
  return opacity > 0.9f;
}

std::vector<ShownText> shownTexts(const eng::Node* root) {
  std::vector<ShownText> found;
  for (eng::LabelTTF* label : nodesOfType<eng::LabelTTF>(root)) found.push_back({label, label->getString()});
  for (eng::LabelBMFont* label : nodesOfType<eng::LabelBMFont>(root))
    found.push_back({label, label->getString()});
  std::erase_if(found, [](const ShownText& t) { return t.text.empty() || !drawsOpaque(t.label); });
  return found;
}

}  // namespace

::testing::AssertionResult GoldenScreenTest::textsReadable(const std::map<std::string, double>& lower) {
  // Contrast is measured by drawing the scene twice, with and without its texts, so that the
  // difference is their ink and the second picture shows what lies behind them. The entries in
  // `lower` replace the default ratio for labels whose whole string equals the key.
  constexpr double kReadable = 3.0;
  eng::Scene* scene = eng::Director::shared()->getRunningScene();
  const std::vector<ShownText> texts = shownTexts(scene);
  if (texts.empty()) return ::testing::AssertionFailure() << "no text on the screen";
  // Visits the scene into a list of its own, so a change of visibility shows at once without
  // stepping the game on.
  auto draw = [&] {
    eng::DrawList list;
    eng::RenderState root;
    root.list = &list;
    scene->visit(root);
    return pictureOf(list);
  };
  const render::Picture with = draw();
  for (const ShownText& t : texts) t.label->setVisible(false);
  const render::Picture without = draw();
  // Every label in the list was visible when collected, so true restores its state. It has to
  // happen before drawnAlone, which visits the labels again.
  for (const ShownText& t : texts) t.label->setVisible(true);

  // Nor is a text mostly under something drawn over it (a banner passing): its ink on the screen
  // is measured against its ink drawn alone.
  auto drawnAlone = [&](eng::Node* label) {
    eng::DrawList list;
    eng::RenderState state;
    state.list = &list;
    // The label is visited without its parents, so their combined transform is handed in to keep
    // it at its place on the screen.
    state.world = label->getParent()->nodeToWorldTransform();
    label->visit(state);
    return inkAlone(pictureOf(list));
  };
  std::ostringstream poor;
  for (const ShownText& t : texts) {
    const eng::Size size = t.label->getContentSize();
    const eng::Rect box = t.label->nodeToWorldTransform().apply(eng::Rect(0, 0, size.width, size.height));
    // Smaller than this, a text is a pop-up on its way in or out, not there to be read yet.
    constexpr float kSmallest = 8;  // points of height
    // A text is skipped when less than half of its ink shows: with 400 drawn alone, 190 on the
    // screen is passed over, while 200 is still checked.
    if (box.size.height < kSmallest || inkShown(with, without, box) * 2 < drawnAlone(t.label)) continue;
    const std::optional<double> contrast = textContrast(with, without, box, t.label->getColor());
    const auto floor = lower.find(t.text);
    const double needed = floor == lower.end() ? kReadable : floor->second;
    // Without a measured contrast there is nothing to judge, and the text is not reported.
    if (contrast && *contrast < needed) {
      poor << "\n  \"" << t.text << "\" at (" << box.minX() << ", " << box.minY() << "): " << *contrast
           << " : 1, needs " << needed;
    }
  }
  if (poor.str().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "texts that do not read against what lies behind them:" << poor.str();
}

TXMainScene* GoldenScreenTest::openHome() {
  TXMainScene* main = openMainScene(TXMainScene::kModePlain);
  step(180);
  return main;
}

// `button` must be where the button rests once the home scene has settled, as the tap comes after
// openHome's 180 frames.
TXMainScene* GoldenScreenTest::openFromHome(eng::Point button) {
  TXMainScene* main = openHome();
  tapAt(button);
  stepSeconds(1);
  return main;
}

void GoldenScreenTest::startGame(float botOffset) {
  runScene(StartScene::scene());
  headless::SimOptions player;
  player.botOffset = botOffset;
  player.botStamps = true;
  // Replaces the bot of an earlier game, and the frame count restarts with it.
  bot_.emplace(player);
  bot_->newGame();
  gameFrame_ = 0;
}

// Plays up to `frames` frames and returns the game, or null once it is over or no longer in the
// running scene.
StartScene* GoldenScreenTest::play(long frames) {
  for (long i = 0; i < frames; ++i) {
    // Looked up anew for each frame, because a step can end the game or change the scene.
    StartScene* game = runningGame();
    if (!game || game->getIsGameOver()) return nullptr;
    // The bot plans before the step, so its input is there for the frame about to run. The counter
    // goes on across calls: after play(54), the next call starts at frame 54.
    bot_->plan(game, gameFrame_++, host);
    step(1);
  }
  // The last step may itself have ended the game, which the check at the top of the loop would not
  // see.
  StartScene* game = runningGame();
  return game && !game->getIsGameOver() ? game : nullptr;
}

// At least one frame is played before `reached` is asked, and it is asked once after each frame,
// so it may keep state between calls. False means either that the limit ran out or that the game
// ended.
bool GoldenScreenTest::playUntil(const std::function<bool(const StartScene*)>& reached, long limit) {
  for (long i = 0; i < limit; ++i) {
    const StartScene* game = play(1);
    if (!game) return false;
    if (reached(game)) return true;
  }
  return false;
}

// Plays one frame even when nothing shakes, and gives up after 600.
bool GoldenScreenTest::playPastTheShake() {
  // The shake is a grid effect on the game layer, gone when it ends.
  return playUntil([](const StartScene* game) { return !game->grid() || !game->grid()->active; }, 600);
}

StartScene* GoldenScreenTest::runningGame() {
  eng::Scene* running = eng::Director::shared()->getRunningScene();
  // Null when no scene is running or the scene holds no game; play relies on this to stop.
  const auto games = running ? nodesOfType<StartScene>(running) : std::vector<StartScene*>{};
  return games.empty() ? nullptr : games.front();
}

}  // namespace tumbleroo::test
