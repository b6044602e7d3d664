// The text entry: what is a tap and what a drag, opening and closing the keyboard, moving out
// of the keyboard's way, and typing kept exactly as typed.
#include <cmath>
#include <string>
#include <utility>

#include "TXLibrary/layers/TLText.h"
#include "engine/scene/Director.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/TextField.h"
#include "tests/TXLibrary/layers/UiKitTest.h"

namespace tumbleroo::test {
namespace {

using eng::Keyboard;
using eng::Point;
using eng::Rect;
using eng::Ref;

// An entry as the share dialog makes it: 250 × 70, left aligned, 14 points.
Ref<TLText> makeEntry() {
  // adopt takes over the reference that new leaves, so the entry is released when the last Ref
  // goes.
  Ref<TLText> entry = Ref<TLText>::adopt(new TLText());
  EXPECT_TRUE(entry->initWithPlaceHolder(nullptr, {250, 70}, eng::TextAlignment::Left, 14));
  return entry;
}

// Starts each test with one fresh entry on the main layer. Nobody listens to its field here, so
// the typing limit and the letter effects are tested in the derived fixture.
class TLTextTest : public UiKitTest {
 protected:
  // The base SetUp must come first, because it makes the main layer that the entry is added to.
  void SetUp() override {
    UiKitTest::SetUp();
    entry = makeEntry();
    mainLayer->addChild(entry.get());
  }
  eng::TextField* field() const { return entry->getTextField(); }
  // Compares the attached client with this entry's field, so a keyboard held by some other client
  // counts as closed.
  bool keyboardOpen() const { return Keyboard::shared().getAttachedClient() == field(); }
  // A finger that goes down at `from` and comes up at `to` one frame later.
  void swipe(Point from, Point to) {
    host.touchDown(0, from);
    step(1);
    host.touchUp(0, to);
    step(1);
  }
  // The grey box is placed by its bottom-left corner and the field by its centre, hence half of
  // 250 × 70 is taken off: (240, 160) gives (115, 125).
  Point backLayerHome() const { return entry->getFieldHome() - Point{125, 35}; }

  Ref<TLText> entry;
};

TEST_F(TLTextTest, FieldSitsInTheMiddleOnAGreyBoxBehindEverything) {
  EXPECT_EQ(entry->getFieldHome(), Point(240, 160));
  EXPECT_EQ(field()->getPosition(), Point(240, 160));
  EXPECT_EQ(field()->getContentSize(), eng::Size(250, 70));
  EXPECT_EQ(field()->getFontName(), "Arial");
  EXPECT_EQ(field()->getFontSize(), 14);
  EXPECT_EQ(field()->getPlaceHolder(), "");
  // The largest 32-bit int, so no sibling can have a higher z order than the field.
  EXPECT_EQ(field()->getZOrder(), 2147483647);
  EXPECT_EQ(entry->getTrackNode(), field());
  eng::LayerColor* back = entry->getBackLayer();
  EXPECT_EQ(back->getPosition(), Point(115, 125));
  EXPECT_EQ(back->getContentSize(), eng::Size(250, 70));
  EXPECT_EQ(back->getColor(), (eng::Color3B{100, 100, 100}));
  EXPECT_EQ(back->getOpacity(), 100);
  // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit an int
  // before the minus is applied.
  EXPECT_EQ(back->getZOrder(), -2147483647 - 1);
  EXPECT_EQ(entry->getChildren().front().get(), back);
}

struct SwipeCase {
  Point offset;
  bool isTap;
};

// The five-point limit holds for each axis by itself: (-5, -5) is about 7.07 points away in a
// straight line and still a tap, while (-6, 2) is a drag because of its x alone.
TEST_F(TLTextTest, FingerMovingFivePointsIsStillATapAndFurtherIsADrag) {
  const SwipeCase cases[] = {
      {{5, 0}, true},     {{0, 5}, true},      {{-5, -5}, true}, {{0, 0}, true},
      {{5.1f, 0}, false}, {{0, -5.1f}, false}, {{-6, 2}, false}, {{40, 40}, false},
  };
  // Far enough from the edges that even the (40, 40) drag ends at (240, 190), still inside the
  // field, so only the distance can make it a drag.
  const Point inside{200, 150};
  for (const SwipeCase& c : cases) {
    // A drag leaves the keyboard as it was, so without this a keyboard opened by the previous case
    // would make a drag look like a tap.
    field()->detachWithIME();
    swipe(inside, inside + c.offset);
    EXPECT_EQ(keyboardOpen(), c.isTap) << c.offset.x << ", " << c.offset.y;
    if (c.isTap) {
      EXPECT_EQ(entry->getBeginPos(), inside);
    } else {
      EXPECT_EQ(entry->getBeginPos(), Point(-1, -1)) << "after a drag";
    }
  }
}

// The begin position has two states here: (-1, -1) once a drag has ended, and the touch point from
// the next finger down on.
TEST_F(TLTextTest, DragNeitherOpensNorClosesAndBeginPosStaysUntilTheNextTouch) {
  tapAt({200, 150});
  ASSERT_TRUE(keyboardOpen());
  // Ten points along y exceed the limit of five. A tap at this place would have closed the
  // keyboard.
  swipe({20, 20}, {20, 30});  // a drag outside the field
  EXPECT_TRUE(keyboardOpen());
  EXPECT_EQ(entry->getBeginPos(), Point(-1, -1));
  // Half a second without touches, to show that time alone does not bring the old position back.
  step(30);
  EXPECT_EQ(entry->getBeginPos(), Point(-1, -1));
  host.touchDown(0, {30, 40});
  step(1);
  EXPECT_EQ(entry->getBeginPos(), Point(30, 40));
  host.touchUp(0, {30, 40});
  step(1);
  EXPECT_FALSE(keyboardOpen()) << "a tap outside the field closes the keyboard";
}

TEST_F(TLTextTest, TapsInsideOpenAndOutsideClose) {
  // The field covers (115, 125) to (365, 195), edges included.
  const std::pair<Point, Point> insideThenBeside[] = {
      {{115, 125}, {114, 125}}, {{365, 195}, {365, 196}}, {{240, 160}, {240, 100}}};
  // Each round ends with the keyboard closed, so the next inside tap has to open it anew. The
  // first two outside points lie one point past a corner, the third 25 points below the bottom
  // edge.
  for (const auto& [inside, beside] : insideThenBeside) {
    tapAt(inside);
    EXPECT_TRUE(keyboardOpen()) << inside.x << ", " << inside.y;
    tapAt(beside);
    EXPECT_FALSE(keyboardOpen()) << beside.x << ", " << beside.y;
  }
}

TEST_F(TLTextTest, KeyboardNotReachingTheFieldMovesNothing) {
  // The keyboard's top at 124.9 stays just under the field's bottom edge at 125.
  Keyboard::shared().showKeyboard(Rect(0, 0, 480, 124.9f));
  EXPECT_EQ(field()->getPosition(), Point(240, 160));
  EXPECT_EQ(entry->getBackLayer()->getPosition(), Point(115, 125));
}

// The shift is the overlap of keyboard and field: top 162 minus bottom 125 gives 37, so the field
// goes to y 197 and the box to y 162. The extra child shows that children added from outside are
// moved by the same amount.
TEST_F(TLTextTest, KeyboardCoveringTheFieldMovesEveryChildUpUntilTheFieldClearsIt) {
  eng::Node* extra = eng::Node::create();
  extra->setPosition(10, 20);
  entry->addChild(extra);
  Keyboard::shared().showKeyboard(Rect(0, 0, 480, 162));
  const float d = 162 - 125;
  EXPECT_EQ(field()->getPosition(), Point(240, 160 + d));
  EXPECT_EQ(entry->getBackLayer()->getPosition(), Point(115, 125 + d));
  EXPECT_EQ(extra->getPosition(), Point(10, 20 + d));
}

TEST_F(TLTextTest, TapInsideTheOpenMovedFieldKeepsTheKeyboardAndSnapsHome) {
  tapAt({240, 160});
  ASSERT_TRUE(keyboardOpen());
  // The overlap is 180 - 125 = 55, which lifts the field's centre from 160 to 215.
  Keyboard::shared().showKeyboard(Rect(0, 0, 480, 180));
  ASSERT_EQ(field()->getPosition(), Point(240, 215));
  // This point is above the field's home, whose top edge is at 195, so it counts as inside only if
  // the hit test uses the field's present place.
  tapAt({240, 215});
  EXPECT_TRUE(keyboardOpen());
  EXPECT_EQ(field()->getPosition(), entry->getFieldHome());
  EXPECT_EQ(entry->getBackLayer()->getPosition(), backLayerHome());
}

// The entry's offset puts the field's bottom at 115 on the screen, 5 points under the keyboard's
// top. In the entry's own coordinates it is at 125 and would seem clear of 120, so the overlap has
// to be measured in world space.
TEST_F(TLTextTest, EntryAwayFromTheOriginMovesExactlyClearOfTheKeyboard) {
  entry->setPosition(0, -10);  // where the share dialog puts it
  Keyboard::shared().showKeyboard(Rect(0, 0, 480, 120));
  const Rect box = field()->boundingBox();
  EXPECT_FLOAT_EQ(entry->convertToWorldSpace({0, box.minY()}).y, 120);
}

TEST_F(TLTextTest, TouchesStillReachMenusAndLayersBeneath) {
  int presses = 0;
  eng::MenuItem* button = addButton({40, 40}, &presses);
  tapNode(button);
  EXPECT_EQ(presses, 1);
  tapAt({400, 300});
  // The count of one covers both taps: the layer got the second, and the button's tap was not
  // passed on to it as well.
  EXPECT_EQ(mainLayer->began, 1);
}

// Covers percent signs, a long text and bytes outside ASCII. No listener is set, so the limit of
// twelve characters does not apply.
TEST_F(TLTextTest, TypedTextIsKeptExactlyWhateverItHolds) {
  const std::string texts[] = {
      "%s%n%x%p",
      std::string(10000, 'x'),
      "\xF0\x9F\x98\x80\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD caf\xC3\xA9",
  };
  for (const std::string& text : texts) {
    // Typing appends, so the previous text must go before the field can be compared with the new
    // one alone.
    field()->setString("");
    tapAt({240, 160});
    Keyboard::shared().insertText(text);
    EXPECT_EQ(entry->getString(), text);
    Keyboard::shared().insertText("!");
    EXPECT_EQ(entry->getString(), text + "!") << "typing stops after " << text.size() << " bytes";
  }
  Keyboard::shared().pressEnter();
  EXPECT_FALSE(keyboardOpen());
}

// Before its init the entry already answers with defaults: home at the origin, touches enabled and
// an empty string. It is never added to a scene.
TEST_F(TLTextTest, NullPlaceholderIsNoneAndTheEntryNeedsNoLayerSetUp) {
  Ref<TLText> bare = Ref<TLText>::adopt(new TLText());
  EXPECT_EQ(bare->getFieldHome(), Point(0, 0));
  EXPECT_TRUE(bare->isTouchEnabled());
  EXPECT_EQ(bare->getString(), "");
  ASSERT_TRUE(bare->initWithPlaceHolder("Say something", {100, 30}, eng::TextAlignment::Center, 12));
  EXPECT_EQ(bare->getTextField()->getPlaceHolder(), "Say something");
  EXPECT_EQ(bare->getString(), "");
}

// With the entry registered as its field's listener: the decorations and the limit.
class TLTextListenerTest : public TLTextTest {
 protected:
  // The base SetUp has to make the entry before it can become the listener of its own field.
  void SetUp() override {
    TLTextTest::SetUp();
    field()->setListener(entry.get());
  }
  std::size_t flyingLetters() const { return childrenOfType<eng::LabelTTF>(entry.get()).size(); }
};

TEST_F(TLTextListenerTest, FieldBlinksWhileTheKeyboardIsOpen) {
  tapAt({240, 160});
  ASSERT_TRUE(entry->getIsBlinking());
  step(14);  // with the tap's own frame, 0.25 s: faded out
  EXPECT_EQ(field()->getOpacity(), 0);
  // Another 15 frames fade the field back in, so a full blink takes half a second.
  step(15);
  EXPECT_EQ(field()->getOpacity(), 255);
  // Stops in the middle of a fade, so the second tap meets a blink that is still running.
  step(10);
  tapAt({240, 160});  // attached again: still one blink
  EXPECT_EQ(field()->numberOfRunningActions(), 1u);
  tapAt({20, 20});
  EXPECT_FALSE(entry->getIsBlinking());
  // Closing the keyboard has to restore full opacity, whatever point of the fade it cuts off.
  EXPECT_EQ(field()->getOpacity(), 255);
  EXPECT_EQ(field()->numberOfRunningActions(), 0u);
  tapAt({240, 160});
  EXPECT_TRUE(entry->getIsBlinking());
  EXPECT_EQ(field()->numberOfRunningActions(), 1u);
}

TEST_F(TLTextListenerTest, TwelveCharactersAtMostButEnterStillCloses) {
  tapAt({240, 160});
  // Two bytes per insert make 24 bytes but 12 characters, so a limit counted in bytes would stop
  // at half of them.
  for (int i = 0; i < 12; ++i) Keyboard::shared().insertText("\xC3\xA9");
  Keyboard::shared().insertText("x");
  EXPECT_EQ(field()->getCharCount(), 12u);
  Keyboard::shared().pressEnter();
  EXPECT_FALSE(keyboardOpen());
}

TEST_F(TLTextListenerTest, InsertedLetterFliesInFromAboveAndGoesInHalfASecond) {
  tapAt({240, 160});
  Keyboard::shared().insertText("a");
  auto letters = childrenOfType<eng::LabelTTF>(entry.get());
  ASSERT_EQ(letters.size(), 1u);
  // The Ref keeps the letter alive after the entry drops it, so its final state can still be read.
  const Ref<eng::LabelTTF> first = letters[0];
  EXPECT_EQ(first->getString(), "a");
  EXPECT_EQ(first->getColor(), (eng::Color3B{226, 121, 7}));
  EXPECT_FLOAT_EQ(first->getScale(), 8);
  EXPECT_EQ(first->getPosition(), Point(240, 320 - 2 * first->getContentSize().height));
  Keyboard::shared().insertText("b");  // the field holds a character now: lands half its width right
  const Ref<eng::LabelTTF> second = childrenOfType<eng::LabelTTF>(entry.get()).back();
  // Half the field's width of 250 is 125, so the second letter is at x 365.
  EXPECT_FLOAT_EQ(second->getPositionX(), 240 + 125);
  stepSeconds(0.5f);
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(first->getPosition(), Point(240, 160));
  EXPECT_FLOAT_EQ(first->getScale(), 1);
  EXPECT_EQ(first->getOpacity(), 0);
  step(1);
  EXPECT_EQ(flyingLetters(), 0u);
}

TEST_F(TLTextListenerTest, DeletedLetterSpinsOffToTheLeftAndGoesInASecond) {
  tapAt({240, 160});
  // Setting the string directly makes no flying letter, so the single label found below comes from
  // the deletion.
  field()->setString("ab");
  Keyboard::shared().deleteBackward();
  EXPECT_EQ(entry->getString(), "a");
  const auto letters = childrenOfType<eng::LabelTTF>(entry.get());
  ASSERT_EQ(letters.size(), 1u);
  const Ref<eng::LabelTTF> letter = letters[0];
  EXPECT_EQ(letter->getString(), "b");
  // Half the letter's width is taken off the field's right edge at 365: a letter 10 wide starts at
  // x 360.
  EXPECT_FLOAT_EQ(letter->getPositionX(), 240 + (250 - letter->getContentSize().width) / 2);
  stepSeconds(1);
  EXPECT_EQ(letter->getParent(), nullptr);
  EXPECT_FLOAT_EQ(letter->getPositionX(), -120);
  // The final height is checked as a range from 160 up to but not including 240, not as one fixed
  // value.
  EXPECT_GE(letter->getPositionY(), 160);
  EXPECT_LT(letter->getPositionY(), 240);
  // 1800 degrees are five full turns; fabs accepts either direction.
  EXPECT_NEAR(std::fabs(letter->getRotation()), 1800, 0.01);
}

}  // namespace
}  // namespace tumbleroo::test
