// The modal alert: what it shows, what its buttons run, what it swallows, and how long it lives.
#include <string>
#include <vector>

#include "TXLibrary/layers/TLAlert.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/MenuItemLabel.h"
#include "engine/scene/Director.h"
#include "tests/TXLibrary/layers/AlertProbe.h"
#include "tests/TXLibrary/layers/UiKitTest.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using eng::MenuItem;
using eng::Point;
using eng::Ref;

class TLAlertTest : public UiKitTest {
 protected:
  // A label item as the game makes them, counting its activations.
  static eng::MenuItemLabel* labelItem(const std::string& text, int* activations) {
    // The item keeps the raw pointer, so the counter must outlive the item and any dialog that
    // holds it.
    return eng::MenuItemLabel::create(eng::LabelTTF::create(text, "regular", 18),
                                      [activations](eng::Object*) { ++*activations; });
  }
};

// A null message still produces the third label, with empty text, so code that indexes the lines
// can rely on three.
TEST_F(TLAlertTest, AlertWithoutMessageShowsThreeLinesTheLastEmpty) {
  TLAlert* dialog = TLAlert::alert("Facebook", "Account", nullptr, nullptr, nullptr);
  ASSERT_NE(dialog, nullptr);
  AlertProbe alert(dialog);
  ASSERT_TRUE(alert.isOpen());
  // lastShown() in AlertProbe depends on this placement: a direct child of the scene at z-order 1.
  EXPECT_EQ(dialog->getContainer()->getParent(), scene);
  EXPECT_EQ(dialog->getContainer()->getZOrder(), 1);

  const std::vector<eng::LabelTTF*> lines = alert.lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->getString(), "Facebook");
  EXPECT_EQ(lines[1]->getString(), "Account");
  EXPECT_EQ(lines[2]->getString(), "");
  const float popupHeight = alert.popup()->getContentSize().height;
  // The first line sits 17 points above the bar's lower edge, which is 35 below the popup's top.
  // With steps of 32, the three lines lie 18, 50 and 82 points below that top.
  const Point overviewAt{120, popupHeight - 35 + 17};
  const float sizes[] = {16, 14, 14};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lines[i]->getFontName(), "Arial");
    EXPECT_EQ(lines[i]->getFontSize(), sizes[i]);
    // Anchored at the left edge and half height, so the lines share a left margin whatever their
    // length.
    EXPECT_EQ(lines[i]->getAnchorPoint(), Point(0, 0.5f));
    EXPECT_EQ(lines[i]->getPosition(), Point(overviewAt.x, overviewAt.y - 32.0f * static_cast<float>(i)))
        << "line " << i;
  }
}

TEST_F(TLAlertTest, TitleBarHasTheTintAndThePopupSitsInTheMiddle) {
  AlertProbe alert(TLAlert::alert("Shop", "test", "test title", nullptr, nullptr));
  eng::Sprite* popup = alert.popup();
  EXPECT_EQ(popup->getPosition(), Point(240, 160));
  eng::LayerColor* bar = alert.titleBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getContentSize(), eng::Size(280, 40));
  // The bar spans x from 100 to 380, so it is centred on 240 like the popup. It is 40 high and
  // starts 35 below the popup's height, so it reaches 5 points above it.
  EXPECT_EQ(bar->getPosition(), Point(100, popup->getContentSize().height - 35));
  EXPECT_EQ(bar->getColor(), (eng::Color3B{100, 100, 100}));
  EXPECT_EQ(bar->getOpacity(), 200);
  EXPECT_EQ(alert.lines()[2]->getString(), "test title");
}

TEST_F(TLAlertTest, OpensWithABounceAndDimsTheScreenInAFifthOfASecond) {
  AlertProbe alert(TLAlert::alert("a", "b", "c", nullptr, nullptr));
  eng::Layer* container = alert.dialog()->getContainer();
  EXPECT_FLOAT_EQ(container->getScale(), 0.1f);
  eng::LayerColor* dim = alert.dimLayer();
  ASSERT_NE(dim, nullptr);
  EXPECT_EQ(dim->getContentSize(), eng::Size(480, 320));
  EXPECT_EQ(dim->getOpacity(), 0);
  step(6);
  EXPECT_FLOAT_EQ(container->getScale(), 1.2f);
  step(6);  // 0.2 s
  EXPECT_EQ(dim->getOpacity(), 100);
  step(6);  // 0.3 s
  EXPECT_FLOAT_EQ(container->getScale(), 1.0f);
}

// itemText does double duty: with labelItem false, null means no item at all, while an empty
// string means an item that has no label.
struct ConfirmCase {
  const char* name;
  bool labelItem;
  const char* itemText;
  const char* buttonText;
};

// The item's text is copied onto the dialog's own button as it is, so "%s%n" must show literally.
// With no item or no label to read, the caption falls back to "Confirm".
TEST_F(TLAlertTest, ConfirmButtonReadsItsItemsLabelOrConfirm) {
  const ConfirmCase cases[] = {
      {"label item", true, "Logout", "Logout"},
      {"label item with format text", true, "%s%n", "%s%n"},
      {"no item", false, nullptr, "Confirm"},
      {"item without a label", false, "", "Confirm"},
  };
  for (const ConfirmCase& c : cases) {
    int activations = 0;
    MenuItem* item = nullptr;
    if (c.labelItem) item = labelItem(c.itemText, &activations);
    if (!c.labelItem && c.itemText) item = MenuItem::create();
    AlertProbe alert(TLAlert::alert("Twitter", "Account", "Sign out of twitter", nullptr, item));
    ASSERT_NE(alert.button(TLAlert::kConfirmTag), nullptr) << c.name;
    EXPECT_EQ(alert.button(TLAlert::kConfirmTag)->getString(), c.buttonText) << c.name;
    EXPECT_EQ(alert.button(TLAlert::kCancelTag)->getString(), "Cancel") << c.name;
    // Both buttons use the same font and size, with or without a caller's item.
    for (int tag : {TLAlert::kCancelTag, TLAlert::kConfirmTag}) {
      auto* label = dynamic_cast<eng::LabelTTF*>(alert.button(tag)->getLabel());
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->getFontName(), "regular");
      EXPECT_EQ(label->getFontSize(), 18);
    }
    // Each case opens its own dialog, so this one is removed before the next.
    alert.dialog()->getContainer()->removeFromParentAndCleanup(true);
  }
}

TEST_F(TLAlertTest, ButtonsSitSideBySideFortyPointsApartNearThePopupsFoot) {
  AlertProbe alert(TLAlert::alert("a", "b", "c", nullptr, nullptr));
  stepSeconds(0.3f);
  eng::Menu* buttons = alert.buttons();
  EXPECT_EQ(buttons->getParent(), alert.popup());
  EXPECT_EQ(buttons->getPosition(), Point(alert.popup()->getContentSize().width / 2, 60));
  // The boxes are measured in the menu's own coordinates, where 0 is the middle of the popup's
  // width.
  const eng::Rect cancel = alert.button(TLAlert::kCancelTag)->boundingBox();
  const eng::Rect confirm = alert.button(TLAlert::kConfirmTag)->boundingBox();
  EXPECT_FLOAT_EQ(confirm.minX() - cancel.maxX(), 40);
  // The midpoint of the whole row must be 0, whatever the captions' widths. With buttons 60 and 70
  // wide, for example, the row is 170 long: cancel runs from -85 to -25, confirm from 15 to 85.
  EXPECT_FLOAT_EQ(cancel.minX() + (confirm.maxX() - cancel.minX()) / 2, 0);
}

struct PressCase {
  const char* name;
  int pressedTag;
  bool withCancelItem;
  bool withConfirmItem;
  int cancelRuns;
  int confirmRuns;
};

// A press runs the matching item once and leaves the other alone. The last case presses Cancel
// when only Confirm has an item: the dialog still closes and nothing runs.
TEST_F(TLAlertTest, PressingAButtonRunsOnlyItsItemThenCloses) {
  const PressCase cases[] = {
      {"cancel, no items", TLAlert::kCancelTag, false, false, 0, 0},
      {"confirm, no items", TLAlert::kConfirmTag, false, false, 0, 0},
      {"cancel, both items", TLAlert::kCancelTag, true, true, 1, 0},
      {"confirm, both items", TLAlert::kConfirmTag, true, true, 0, 1},
      {"cancel, only a confirm item", TLAlert::kCancelTag, false, true, 0, 0},
  };
  for (const PressCase& c : cases) {
    int cancelRuns = 0, confirmRuns = 0;
    AlertProbe alert(TLAlert::alert("a", "b", nullptr,
                                    c.withCancelItem ? labelItem("No", &cancelRuns) : nullptr,
                                    c.withConfirmItem ? labelItem("Yes", &confirmRuns) : nullptr));
    stepSeconds(0.3f);
    // Compared after the tap to show that the press was used up by the dialog and did not also
    // reach the layer beneath.
    const int touchesBefore = mainLayer->began;
    tapNode(alert.button(c.pressedTag));
    EXPECT_EQ(cancelRuns, c.cancelRuns) << c.name;
    EXPECT_EQ(confirmRuns, c.confirmRuns) << c.name;
    EXPECT_FALSE(alert.isOpen()) << c.name;
    EXPECT_EQ(mainLayer->began, touchesBefore) << c.name;
  }
}

TEST_F(TLAlertTest, TouchesOnTheDimmedAreaDoNothing) {
  int beneath = 0;
  MenuItem* buttonBeneath = addButton({40, 40}, &beneath);
  int cancelRuns = 0, confirmRuns = 0;
  AlertProbe alert(
      TLAlert::alert("a", "b", "c", labelItem("No", &cancelRuns), labelItem("Yes", &confirmRuns)));
  stepSeconds(0.3f);
  // The points cover the button beneath, two opposite corners of the 480 by 320 window, a spot
  // near its top edge and the middle of the popup, away from its buttons. None may reach the layer
  // below, run an item or close the dialog.
  for (const Point p :
       {centreOf(buttonBeneath), Point{0, 0}, Point{479, 319}, Point{240, 300}, Point{240, 160}}) {
    tapAt(p);
  }
  EXPECT_EQ(beneath, 0);
  EXPECT_EQ(mainLayer->began, 0);
  EXPECT_EQ(cancelRuns + confirmRuns, 0);
  EXPECT_TRUE(alert.isOpen());

  // The block must end with the dialog: the same button that ignored its tap above has to take
  // this one.
  tapNode(alert.button(TLAlert::kCancelTag));
  tapNode(buttonBeneath);
  EXPECT_EQ(beneath, 1) << "touches stay blocked after the dialog closed";
}

TEST_F(TLAlertTest, ClosedDialogLeavesNothingBehind) {
  // The first dialog loads the pictures and fonts and makes the touch-block target.
  AlertProbe(TLAlert::alert("a", "b", "c", nullptr, nullptr))
      .dialog()
      ->getContainer()
      ->removeFromParentAndCleanup(true);
  step(1);
  // The baseline is taken after the first dialog is gone, so what it loaded for good is not
  // counted as left behind by the second.
  const std::size_t nodes = eng::Node::liveNodeCount();
  const std::size_t objects = eng::Object::liveCount();
  {
    int runs = 0;
    // The probe lives in this inner scope because its references would keep the dialog and
    // container counted after closing.
    AlertProbe alert(TLAlert::alert("a", "b", "c", nullptr, labelItem("Yes", &runs)));
    stepSeconds(0.3f);
    tapNode(alert.button(TLAlert::kConfirmTag));
    EXPECT_EQ(runs, 1);
  }
  // Matches the step before the baseline, so both counts are taken at the same stage of clean-up.
  step(1);
  EXPECT_EQ(eng::Node::liveNodeCount(), nodes);
  EXPECT_EQ(eng::Object::liveCount(), objects);
}

TEST_F(TLAlertTest, DialogThatGoesWithItsSceneForgetsItsContainer) {
  // The Ref keeps the dialog alive after its scene is gone, which is the situation under test: the
  // owner outlives the container.
  const Ref<TLAlert> kept = TLAlert::alert("a", "b", "c", nullptr, nullptr);
  ASSERT_NE(kept->getContainer(), nullptr);
  eng::Director::shared()->replaceScene(eng::Scene::create());
  step(2);
  // Null here, not a pointer to the removed container, is what lets a caller ask whether the
  // dialog is up and show it again.
  EXPECT_EQ(kept->getContainer(), nullptr);
  kept->show();  // shows again on the new scene
  ASSERT_NE(kept->getContainer(), nullptr);
  EXPECT_EQ(kept->getContainer()->getParent(), eng::Director::shared()->getRunningScene());
}

TEST_F(TLAlertTest, ShowWithoutARunningSceneIsLoggedAndShowsNothing) {
  // Leaves the director without a running scene, so there is nothing to attach a container to.
  eng::Director::shared()->reset();
  LogCapture log;
  // A dialog object is still returned in this case, so a caller learns from the null container,
  // not from a null dialog, that nothing is on screen.
  const Ref<TLAlert> dialog = TLAlert::alert("a", "b", "c", nullptr, nullptr);
  EXPECT_EQ(dialog->getContainer(), nullptr);
  EXPECT_TRUE(log.contains("TLAlert")) << log.dump();
}

}  // namespace
}  // namespace tumbleroo::test
