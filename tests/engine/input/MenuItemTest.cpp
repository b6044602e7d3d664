// Menu items: handlers and senders, enabling, the pictures of sprite and image items, label items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/TextNode.h"
#include "engine/input/MenuItem.h"
#include "engine/input/MenuItemImage.h"
#include "engine/input/MenuItemLabel.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/scene/Layer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using eng::MenuItem;
using eng::Node;
using eng::Size;

// Records the sender's tag rather than its pointer, so a test can tell activations apart by
// changing the item's tag in between.
class SenderRecorder : public eng::Object {
 public:
  // The cast is unchecked: whatever activates this handler must be a Node.
  void onItem(eng::Object* sender) { tags.push_back(static_cast<Node*>(sender)->getTag()); }
  std::vector<int> tags;
};

// A label stand-in: a node that shows a text of a known size.
class FakeLabel : public Node, public eng::TextNode {
 public:
  // The size is worked out from the stored text, 10 points a byte and 18 high, so "Send" gives 40
  // × 18. The text must be stored first.
  static FakeLabel* create(std::string text) {
    auto* label = new FakeLabel();
    label->text_ = std::move(text);
    label->setContentSize({10.0f * static_cast<float>(label->text_.size()), 18});
    return eng::finishCreate(label, label->init());
  }
  std::string getString() const override { return text_; }

 private:
  std::string text_;
};

Node* nodeOfSize(Size size) {
  Node* node = Node::create();
  node->setContentSize(size);
  return node;
}

class MenuItemTest : public EngineTest {};

TEST_F(MenuItemTest, ActivationCallsTheHandlerWithTheItemAsSenderUnlessDisabled) {
  eng::Ref<SenderRecorder> recorder = eng::Ref<SenderRecorder>::adopt(new SenderRecorder());
  MenuItem* item = MenuItem::create(recorder.get(), eng::menuHandler(&SenderRecorder::onItem));
  item->setTag(106);

  item->activate();
  // The tag changes only after the disabled activation, so a call that slipped through would show
  // as a second 106 in the list.
  item->setEnabled(false);
  item->activate();
  item->setEnabled(true);
  item->setTag(111);
  item->activate();
  EXPECT_EQ(recorder->tags, (std::vector<int>{106, 111}));

  MenuItem* silent = MenuItem::create();
  silent->activate();  // no handler: nothing happens
  // A target with a null handler is accepted and calls nothing: the count stays at the two earlier
  // calls.
  MenuItem* targetOnly = MenuItem::create(recorder.get(), nullptr);
  targetOnly->activate();
  EXPECT_EQ(recorder->tags.size(), 2u);
}

TEST_F(MenuItemTest, CallbackFormReceivesTheSenderAndReplacingTheHandlerTakesEffect) {
  std::vector<eng::Object*> senders;
  MenuItem* item = MenuItem::create([&](eng::Object* sender) { senders.push_back(sender); });
  item->activate();
  ASSERT_EQ(senders.size(), 1u);
  EXPECT_EQ(senders[0], item);

  eng::Ref<SenderRecorder> recorder = eng::Ref<SenderRecorder>::adopt(new SenderRecorder());
  // setTarget replaces the callback instead of adding to it, so senders stays at one while the
  // recorder gets its first call.
  item->setTarget(recorder.get(), eng::menuHandler(&SenderRecorder::onItem));
  item->activate();
  EXPECT_EQ(senders.size(), 1u);
  EXPECT_EQ(recorder->tags.size(), 1u);
}

TEST_F(MenuItemTest, PlainItemIsAnchoredAtItsCentreWithTheContentSizeItIsGiven) {
  MenuItem* item = MenuItem::create();
  item->setContentSize({50, 50});
  item->setPosition(455, 295);
  EXPECT_EQ(item->getAnchorPoint(), eng::Point(0.5f, 0.5f));
  // The rectangle's corner is the position less half the size: 455 - 25 = 430 and 295 - 25 = 270.
  EXPECT_EQ(item->rect(), eng::Rect(430, 270, 50, 50));
}

TEST_F(MenuItemTest, SpriteItemShowsThePictureOfItsState) {
  Node* normal = nodeOfSize({60, 30});
  Node* selected = nodeOfSize({60, 30});
  Node* disabled = nodeOfSize({60, 30});
  auto* item = eng::MenuItemSprite::create(normal, selected, disabled);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->getContentSize(), Size(60, 30));

  struct Expect {
    bool normal, selected, disabled;
  };
  auto shown = [&] { return Expect{normal->isVisible(), selected->isVisible(), disabled->isVisible()}; };
  auto check = [&](Expect e, const char* state) {
    SCOPED_TRACE(state);
    const Expect s = shown();
    EXPECT_EQ(s.normal, e.normal);
    EXPECT_EQ(s.selected, e.selected);
    EXPECT_EQ(s.disabled, e.disabled);
  };
  check({true, false, false}, "normal");
  item->selected();
  check({false, true, false}, "selected");
  item->unselected();
  check({true, false, false}, "unselected");
  item->setEnabled(false);
  check({false, false, true}, "disabled");
  // Disabled wins over selected: selecting a disabled item must not bring back the selected
  // picture.
  item->selected();
  check({false, false, true}, "disabled while selected");
}

TEST_F(MenuItemTest, SpriteItemWithoutSelectedPictureKeepsShowingTheNormalOne) {
  Node* normal = nodeOfSize({20, 20});
  auto* item = eng::MenuItemSprite::create(normal);
  // With no selected or disabled picture the normal one has to stand in, or the item would vanish
  // in those states.
  item->selected();
  EXPECT_TRUE(normal->isVisible());
  item->setEnabled(false);
  EXPECT_TRUE(normal->isVisible());
}

TEST_F(MenuItemTest, SwappingTheNormalPictureResizesTheItemAndKeepsCaptionsOnTop) {
  auto* item = eng::MenuItemSprite::create(nodeOfSize({20, 20}));
  Node* caption = Node::create();
  // The caption joins after the first picture, so a new picture that was merely appended would end
  // up in front of it. The replacement has to take the first place among the children.
  item->addChild(caption);
  Node* bigger = nodeOfSize({90, 35});
  item->setNormalImage(bigger);

  EXPECT_EQ(item->getContentSize(), Size(90, 35));
  EXPECT_EQ(item->getNormalImage(), bigger);
  // With its anchor at the corner, a picture placed at the item's origin covers the item's content
  // box exactly.
  EXPECT_EQ(bigger->getAnchorPoint(), eng::Point(0, 0));
  const auto& children = item->getChildren();
  ASSERT_EQ(children.size(), 2u);  // the old picture is gone
  EXPECT_EQ(children.front().get(), bigger);
  EXPECT_EQ(children.back().get(), caption);
}

TEST_F(MenuItemTest, LayerAsPictureLendsItsContentSize) {
  eng::Layer* toggle = eng::Layer::create();
  // The layer is given an unusual size of its own, so the item's 52 × 33 can only have come from
  // this picture.
  toggle->setContentSize({52, 33});
  auto* item = eng::MenuItemSprite::create(toggle);
  EXPECT_EQ(item->getContentSize(), Size(52, 33));
}

TEST_F(MenuItemTest, SpriteItemRefusesMissingOrAlreadyPlacedPictures) {
  LogCapture log;
  EXPECT_EQ(eng::MenuItemSprite::create(nullptr), nullptr);

  Node* shared = nodeOfSize({10, 10});
  auto* first = eng::MenuItemSprite::create(shared);
  auto* second = eng::MenuItemSprite::create(nodeOfSize({30, 30}));
  // The picture already belongs to the first item. The second must refuse it without taking it
  // away, and must keep its own 30 × 30 picture and size.
  second->setNormalImage(shared);
  EXPECT_EQ(shared->getParent(), first);
  EXPECT_EQ(second->getContentSize(), Size(30, 30));
  // Two refusals make two lines: one for the null picture and one for the picture that already has
  // a parent.
  EXPECT_EQ(log.lines().size(), 2u) << log.dump();
}

TEST_F(MenuItemTest, ImageItemFromFilesThatCannotBeLoadedStillHasAPicture) {
  LogCapture log;
  auto* item = eng::MenuItemImage::create("no_such_button.png");
  // A file that cannot be loaded must not make creation fail: callers still get an item with a
  // normal picture and some width, and the log names the file.
  ASSERT_NE(item, nullptr);
  EXPECT_NE(item->getNormalImage(), nullptr);
  EXPECT_EQ(item->getSelectedImage(), nullptr);  // normal picture only
  EXPECT_GT(item->getContentSize().width, 0);
  EXPECT_TRUE(log.contains("no_such_button.png")) << log.dump();
}

TEST_F(MenuItemTest, LabelItemReadsItsTextAndTakesTheLabelsSize) {
  auto* item = eng::MenuItemLabel::create(FakeLabel::create("Send"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->getString(), "Send");
  EXPECT_EQ(item->getContentSize(), Size(40, 18));
  // FakeLabel derives from both Node and TextNode, so dynamic_cast can cross from the label node
  // to its text side.
  EXPECT_EQ(dynamic_cast<eng::TextNode*>(item->getLabel())->getString(), "Send");

  // The capture starts after the first item is made, so only the untitled one can add to it.
  LogCapture log;
  // A plain node has no text to read. The item is still made, with an empty string and one line in
  // the log.
  auto* untitled = eng::MenuItemLabel::create(nodeOfSize({5, 5}));
  EXPECT_EQ(untitled->getString(), "");
  EXPECT_EQ(log.lines().size(), 1u) << log.dump();
}

TEST_F(MenuItemTest, LabelItemGrowsWhileSelectedAndGreysOutWhenDisabled) {
  FakeLabel* label = FakeLabel::create("Cancel");
  label->setColor({255, 200, 0});
  auto* item = eng::MenuItemLabel::create(label);
  // Starting from 0.5 shows that the zoom multiplies the item's own scale, and that unselecting
  // returns to 0.5 rather than to 1.
  item->setScale(0.5f);

  item->selected();
  EXPECT_FLOAT_EQ(item->getScale(), 0.5f * eng::MenuItemLabel::kSelectedZoom);
  item->selected();  // a second selection does not compound
  EXPECT_FLOAT_EQ(item->getScale(), 0.5f * eng::MenuItemLabel::kSelectedZoom);
  item->unselected();
  EXPECT_FLOAT_EQ(item->getScale(), 0.5f);

  item->setEnabled(false);
  EXPECT_EQ(label->getColor(), item->getDisabledColor());
  // The item has to remember the colour the label had before it was disabled. An unusual start
  // colour is used so that falling back to white would fail.
  item->setEnabled(true);
  EXPECT_EQ(label->getColor(), (eng::Color3B{255, 200, 0}));
}

}  // namespace
}  // namespace tumbleroo::test
