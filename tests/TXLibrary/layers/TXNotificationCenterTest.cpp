// The notification center: the waiting message that blocks and dims, and the key windows.
#include <string>

#include "TXLibrary/layers/TXNotificationCenter.h"
#include "TXLibrary/layers/TXSpriteIndicator.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "tests/TXLibrary/layers/UiKitTest.h"

namespace tumbleroo::test {
namespace {

using eng::LayerColor;
using eng::Point;
using eng::Ref;

// The center is one shared object for all tests, so the base SetUp dismisses an open message and
// registers the new main layer before each test.
class TXNotificationCenterTest : public UiKitTest {
 protected:
  TXNotificationCenter* center = TXNotificationCenter::shared();
};

TEST_F(TXNotificationCenterTest, MessageBlocksEveryButtonAndLayerUntilDismissed) {
  int presses = 0;
  eng::MenuItem* button = addButton({100, 100}, &presses);
  // Proves that the button works before the message is up; otherwise zero further presses would
  // say nothing about blocking.
  tapNode(button);
  ASSERT_EQ(presses, 1);
  // Touches are compared with this baseline, so whatever reached the layer earlier does not
  // matter.
  const int reachedBefore = mainLayer->began;

  center->showMessage("Wating for ...");
  // Besides the button and the middle, this tries two opposite corners of the 480 × 320 screen, so
  // a blocker that is too small would be noticed.
  for (const Point p : {centreOf(button), Point{0, 0}, Point{240, 160}, Point{479, 319}}) tapAt(p);
  // The block must hold for as long as the message is up, not just for its first frames.
  stepSeconds(5);
  tapNode(button);
  EXPECT_EQ(presses, 1) << "a button took a touch through the message";
  EXPECT_EQ(mainLayer->began, reachedBefore) << "a layer took a touch through the message";

  center->dismissMessage();
  tapNode(button);  // at once, not after the dimming has faded
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(center->getMessageBox(), nullptr);
  EXPECT_EQ(center->getTouchBlocker(), nullptr);
}

TEST_F(TXNotificationCenterTest, MessageBoxShowsTheTextBesideTheIndicatorInTheMiddle) {
  center->showMessage("Wating for ...");
  eng::Layer* box = center->getMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getParent(), mainLayer);
  EXPECT_EQ(box->getZOrder(), TXNotificationCenter::kTopZ);

  const auto labels = childrenOfType<eng::LabelTTF>(box);
  ASSERT_EQ(labels.size(), 1u);
  const eng::LabelTTF* label = labels[0];
  EXPECT_EQ(label->getString(), "Wating for ...");
  EXPECT_EQ(label->getPosition(), Point(25, 12.5f));
  const eng::Size text = label->getContentSize();
  // With a zero width the size and position checks below could pass without any visible text.
  ASSERT_GT(text.width, 0) << "the font \"regular\" did not load";
  EXPECT_EQ(box->getContentSize(), eng::Size(text.width + 30, 25));
  // The box's left edge is 20 points left of half the text's width from the middle.
  EXPECT_FLOAT_EQ(box->getPositionX(), 240 - text.width / 2 - 20);
  EXPECT_FLOAT_EQ(box->getPositionY(), 160 - text.height / 2);

  const auto indicators = childrenOfType<TXSpriteIndicator>(box);
  ASSERT_EQ(indicators.size(), 1u);
  EXPECT_EQ(indicators[0]->getPosition(), Point(12.5f, 12.5f));
  // A running action on the spinner stands for the turning; the frames themselves are checked in
  // the indicator's own test.
  EXPECT_GT(indicators[0]->getSpinner()->numberOfRunningActions(), 0u) << "the indicator does not spin";
  const auto backgrounds = childrenOfType<LayerColor>(box);
  ASSERT_EQ(backgrounds.size(), 1u);
  EXPECT_EQ(backgrounds[0]->getOpacity(), 80);
  EXPECT_EQ(backgrounds[0]->getContentSize(), box->getContentSize());
}

TEST_F(TXNotificationCenterTest, DimmingFadesInToOneHundredInAThirdOfASecondAndOutInAFifth) {
  center->showMessage("Wating for ...");
  // Kept in a Ref because the layer leaves its parent at the end of the fade-out, and its opacity
  // is read after that.
  const Ref<LayerColor> dim = center->getDimLayer();
  ASSERT_TRUE(dim);
  EXPECT_EQ(dim->getParent(), mainLayer);
  EXPECT_EQ(dim->getColor(), (eng::Color3B{0, 0, 0}));
  EXPECT_EQ(dim->getContentSize(), eng::Size(480, 320));
  EXPECT_EQ(dim->getOpacity(), 0);
  step(9);  // half way
  // Opacity is a whole number, so half way may be off by one from rounding.
  EXPECT_NEAR(dim->getOpacity(), 50, 1);
  step(9);  // 0.3 s
  EXPECT_EQ(dim->getOpacity(), 100);
  // The dimming stays at 100 of 255 and does not go on towards full black.
  stepSeconds(1);
  EXPECT_EQ(dim->getOpacity(), 100);

  center->dismissMessage();
  step(6);
  EXPECT_NEAR(dim->getOpacity(), 50, 1);
  // The layer stays attached during the fade-out and is removed only when it ends, at frame 12.
  EXPECT_EQ(dim->getParent(), mainLayer);
  step(6);  // 0.2 s
  EXPECT_EQ(dim->getOpacity(), 0);
  EXPECT_EQ(dim->getParent(), nullptr);
}

// Dismisses once before any message and once after one has already gone; neither may add or remove
// a child.
TEST_F(TXNotificationCenterTest, DismissWithoutAMessageChangesNothing) {
  const std::size_t children = mainLayer->getChildrenCount();
  center->dismissMessage();
  center->showMessage("Wating for ...");
  center->dismissMessage();
  // The dimming needs 0.2 s to fade out and detach, so the children can be counted only after some
  // frames have run.
  stepSeconds(1);
  center->dismissMessage();
  stepSeconds(1);
  EXPECT_EQ(mainLayer->getChildrenCount(), children);
}

TEST_F(TXNotificationCenterTest, MessageTextIsShownAsGiven) {
  const std::string texts[] = {"%s%n%x", std::string(10000, 'w'), "\xF0\x9F\x98\x80 \xC3\xA9t\xC3\xA9"};
  for (const std::string& text : texts) {
    center->showMessage(text);
    const auto labels = childrenOfType<eng::LabelTTF>(center->getMessageBox());
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getString(), text);
    // No frame runs between the rounds, so each new message opens while the dimming of the one
    // before has not yet faded.
    center->dismissMessage();
  }
}

TEST_F(TXNotificationCenterTest, RemovingTheIndicatorMessageKeepsTheBlockerAndTheBox) {
  int presses = 0;
  eng::MenuItem* button = addButton({100, 100}, &presses);
  center->showMessage("Wating for ...");
  // The Ref keeps the box valid for the checks, whoever else lets go of it.
  const Ref<eng::Layer> box = center->getMessageBox();
  center->removeIndicatorMessage();
  EXPECT_EQ(box->getParent(), nullptr);
  // The center still refers to the box after taking it off the screen, so the message counts as
  // open until it is dismissed.
  EXPECT_EQ(center->getMessageBox(), box.get());
  tapNode(button);
  EXPECT_EQ(presses, 0);
  // Dismissing must also work when the box no longer has a parent, and it must lift the block.
  center->dismissMessage();
  tapNode(button);
  EXPECT_EQ(presses, 1);
}

// A main layer that registers with the center whenever it enters the stage, as the game's does.
class RegisteringLayer : public eng::Layer {
 public:
  static RegisteringLayer* create() {
    auto* layer = new RegisteringLayer();
    return eng::finishCreate(layer, layer->init());
  }
  // onEnter runs again when a pop brings the scene back, so one layer registers more than once.
  void onEnter() override {
    Layer::onEnter();
    TXNotificationCenter::shared()->setActivitySceneDelegate(this);
  }
};

eng::Scene* sceneWith(eng::Layer* layer) {
  eng::Scene* made = eng::Scene::create();
  made->addChild(layer);
  return made;
}

// The game layer enters twice, at the replace and after the pop, and each registration adds a key
// window without taking away the earlier one.
TEST_F(TXNotificationCenterTest, ReturningFromThePauseSceneAddsASecondKeyWindowLikeTheFirst) {
  // The Ref keeps the layer valid for the comparisons through all the scene changes.
  const Ref<RegisteringLayer> game = RegisteringLayer::create();
  eng::Director::shared()->replaceScene(sceneWith(game.get()));
  // Runs one frame so that the scene change has taken place before the center is asked; the same
  // goes for the push and the pop.
  step(1);
  EXPECT_EQ(center->getActivityScene(), game.get());
  eng::Director::shared()->pushScene(sceneWith(RegisteringLayer::create()));
  step(1);
  EXPECT_NE(center->getActivityScene(), game.get());
  eng::Director::shared()->popScene();
  step(1);
  EXPECT_EQ(center->getActivityScene(), game.get());

  std::vector<eng::Layer*> keyWindows;
  // Both windows carry the same tag, so the children are walked in full instead of asking for a
  // single child by tag.
  for (const auto& child : game->getChildren()) {
    if (child->getTag() == TXNotificationCenter::kKeyWindowTag)
      keyWindows.push_back(dynamic_cast<eng::Layer*>(child.get()));
  }
  ASSERT_EQ(keyWindows.size(), 2u);
  // The center points to the window that was added last.
  EXPECT_EQ(center->getKeyWindow(), keyWindows[1]);
  for (eng::Layer* window : keyWindows) {
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getZOrder(), TXNotificationCenter::kTopZ);
    const auto ads = childrenOfType<eng::Sprite>(window);
    ASSERT_EQ(ads.size(), 1u);
    // Anchor (0, 1) is the picture's top-left corner, so position (0, 320) pins that corner to the
    // top left of the 320-point-high screen.
    EXPECT_EQ(ads[0]->getAnchorPoint(), Point(0, 1));
    EXPECT_EQ(ads[0]->getPosition(), Point(0, 320));
    // The picture's top-left corner is the screen's.
    const eng::Rect box = ads[0]->boundingBox();
    EXPECT_EQ(window->convertToWorldSpace({box.minX(), box.maxY()}), Point(0, 320));
  }
}

}  // namespace
}  // namespace tumbleroo::test
