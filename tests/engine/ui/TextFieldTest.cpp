// Typing into a text field: multi-byte characters, Enter, ill-formed input, the listener's hooks,
// what the field shows and where its caret blinks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/TextField.h"
#include "tests/engine/ui/KeyboardTestSupport.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using eng::TextField;

// Records every hook and refuses what it is told to refuse; inserts beyond `limit` characters
// are refused except the Enter key, as a length-limited entry would.
class ScriptedListener : public eng::TextFieldListener {
 public:
  // Logs the call before answering, as the insert and delete hooks do too, so `calls` also shows
  // requests that were refused.
  bool textFieldWillAttach(TextField*) override {
    calls.push_back("attach");
    return allowAttach;
  }
  bool textFieldWillDetach(TextField*) override {
    calls.push_back("detach");
    return allowDetach;
  }
  bool textFieldWillInsert(TextField* field, const std::string& text) override {
    calls.push_back("insert " + text);
    // An empty text is fine here: index 0 of an empty std::string reads as the null character, and
    // the limit decides.
    if (text[0] == '\n') return true;
    // Compares the count before the insert, in characters and not bytes. A longer text offered
    // below the limit would therefore be let in whole.
    return field->getCharCount() < limit;
  }
  bool textFieldWillDelete(TextField*, const std::string& deleted) override {
    calls.push_back("delete " + deleted);
    return allowDelete;
  }
  bool textFieldWillDraw(TextField*) override { return drawsItself; }

  std::vector<std::string> calls;
  bool allowAttach = true, allowDetach = true, allowDelete = true, drawsItself = false;
  // High enough that it stays out of the way in tests that do not set it.
  std::size_t limit = 1000;
};

class TextFieldTest : public KeyboardTest {
 protected:
  // Puts a fresh field into `field`, which lets go of the one before. The returned pointer is for
  // chaining and is owned by `field`.
  TextField* makeField() {
    field = TextField::create("Type here", {250, 70}, eng::TextAlignment::Left, "Arial", 14);
    return field.get();
  }
  eng::Ref<TextField> field;
};

TEST_F(TextFieldTest, TypedMultiByteCharactersAreDeletedOneCharacterAtATime) {
  makeField();
  // The keyboard passes typing on to its attached client, so without the attach the inserts below
  // would go nowhere.
  ASSERT_TRUE(field->attachWithIME());
  // One, two, three and four bytes per character.
  for (const char* typed : {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"})
    keyboard().insertText(typed);
  EXPECT_EQ(field->getString(), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  // Ten bytes, but four characters.
  EXPECT_EQ(field->getCharCount(), 4u);

  // The deletes take off 4, 3, 2 and 1 bytes in turn; the fifth finds an empty field and changes
  // nothing.
  const std::vector<std::string> afterEachDelete = {"a\xC3\xA9\xE2\x82\xAC", "a\xC3\xA9", "a", "", ""};
  for (const std::string& expected : afterEachDelete) {
    keyboard().deleteBackward();
    EXPECT_EQ(field->getString(), expected);
  }
}

TEST_F(TextFieldTest, EnterClosesTheKeyboardAndKeepsTheText) {
  makeField();
  field->attachWithIME();
  keyboard().insertText("hi");
  keyboard().pressEnter();
  EXPECT_FALSE(field->isAttachedWithIME());
  EXPECT_EQ(field->getString(), "hi");
  // The first request comes from the attach, the second from the detach that Enter causes.
  EXPECT_EQ(openRequests, (std::vector<bool>{true, false}));

  keyboard().insertText("lost");  // nobody is attached any more
  EXPECT_EQ(field->getString(), "hi");
}

TEST_F(TextFieldTest, TextUpToALineFeedIsKeptAndTheRestDropped) {
  makeField();
  field->attachWithIME();
  // Goes straight to the field instead of through the keyboard; the line feed still detaches it.
  field->insertText("ab\ncd");
  EXPECT_EQ(field->getString(), "ab");
  EXPECT_FALSE(field->isAttachedWithIME());
}

// A paste of megabytes or endless typing costs the field no more than its bound: what would pass
// it is dropped, whole characters only, and one line tells.
TEST_F(TextFieldTest, TheTextStopsAtItsBoundWithOneLogLine) {
  constexpr std::size_t kMax = TextField::kMaxTextBytes;
  const std::string euro = "\xE2\x82\xAC";
  // `typed` holds the pieces in the order they are inserted, and `told` says whether the log line
  // is expected, once however many pieces lose something.
  struct Case {
    const char* what;
    std::vector<std::string> typed;
    std::string kept;
    bool told;
  };
  // 16384 / 100 + 10 makes 173 pieces, or 17300 bytes: 163 fit whole and the next is cut to 84
  // bytes. The euro sign needs three bytes where one is left, so it is dropped whole, and the
  // one-byte "d" then takes that last place.
  const Case cases[] = {
      {"exactly the bound", {std::string(kMax, 'a')}, std::string(kMax, 'a'), false},
      {"30 MB at once", {std::string(30'000'000, 'a')}, std::string(kMax, 'a'), true},
      {"a hundred bytes at a time, past the bound",
       std::vector<std::string>(kMax / 100 + 10, std::string(100, 'b')), std::string(kMax, 'b'), true},
      {"a character across the bound, then one that fits",
       {std::string(kMax - 1, 'c'), euro, "d"},
       std::string(kMax - 1, 'c') + "d",
       true},
      {"then Enter still closes the keyboard",
       {std::string(kMax + 5, 'e') + "\n"},
       std::string(kMax, 'e'),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case needs a new field, starting empty and with its log line still unspent.
    makeField();
    ASSERT_TRUE(field->attachWithIME());
    LogCapture log;
    for (const std::string& text : c.typed) keyboard().insertText(text);
    // Compared inside EXPECT_TRUE so that a failure prints a size and not thousands of letters.
    EXPECT_TRUE(field->getString() == c.kept) << field->getString().size() << " bytes";
    // The number is spelled out in the expected message, so a change to kMaxTextBytes has to be
    // made here as well.
    EXPECT_EQ(log.count("holds at most 16384 bytes"), c.told ? 1u : 0u) << log.dump();
    field->detachWithIME();
  }
  makeField();
  // setString obeys the same bound and also leaves out a character that would cross it.
  field->setString(std::string(kMax, 'x') + euro);
  EXPECT_TRUE(field->getString() == std::string(kMax, 'x')) << field->getString().size() << " bytes";
}

TEST_F(TextFieldTest, IllFormedUtf8IsRefusedWithALogLine) {
  makeField();
  field->insertText("ok");
  const std::vector<std::string> broken = {
      "\xC3",              // truncated
      "\x80",              // stray continuation byte
      "\xC0\xAF",          // overlong
      "\xE0\x80\xAF",      // overlong, three bytes
      "\xED\xA0\x80",      // surrogate
      "\xF4\x90\x80\x80",  // past U+10FFFF
      "x\xFFy",            // never valid
  };
  for (const std::string& text : broken) {
    LogCapture log;
    field->insertText(text);
    // The text is refused as a whole: not even the valid "x" in front of a bad byte gets in.
    EXPECT_EQ(field->getString(), "ok");
    EXPECT_EQ(log.lines().size(), 1u) << log.dump();
  }
}

TEST_F(TextFieldTest, TypingReachesOnlyTheAttachedField) {
  eng::Ref<TextField> other(TextField::create("", "Arial", 14));
  makeField();
  keyboard().insertText("dropped");
  field->attachWithIME();
  keyboard().insertText("one");
  // The keyboard serves one client at a time, so attaching this field takes the typing away from
  // the other without an explicit detach.
  other->attachWithIME();
  keyboard().insertText("two");
  EXPECT_EQ(field->getString(), "one");
  EXPECT_EQ(other->getString(), "two");
}

TEST_F(TextFieldTest, ListenerCanLimitTheTextButNotHoldBackEnter) {
  ScriptedListener listener;
  listener.limit = 3;
  makeField()->setListener(&listener);
  field->attachWithIME();
  // The first three characters fill the limit, the euro sign counting as one, and "d" meets a
  // count of 3.
  for (const char* typed : {"a", "b", "\xE2\x82\xAC", "d"}) keyboard().insertText(typed);
  EXPECT_EQ(field->getString(), "ab\xE2\x82\xAC");

  // The field offers the part before the line feed and the line feed itself separately. The
  // listener can thus refuse "e" while Enter still goes through and detaches.
  keyboard().insertText("e\n");
  EXPECT_EQ(field->getString(), "ab\xE2\x82\xAC");
  EXPECT_FALSE(field->isAttachedWithIME());
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"attach", "insert a", "insert b", "insert \xE2\x82\xAC",
                                                      "insert d", "insert e", "insert \n", "detach"}));
}

TEST_F(TextFieldTest, ListenerRefusalsLeaveEverythingAsItWas) {
  ScriptedListener listener;
  makeField()->setListener(&listener);

  listener.allowAttach = false;
  EXPECT_FALSE(field->attachWithIME());
  // A refused attach must leave no trace: no client at the keyboard and no request to the host to
  // open it.
  EXPECT_EQ(keyboard().getAttachedClient(), nullptr);
  EXPECT_TRUE(openRequests.empty());

  listener.allowAttach = true;
  listener.allowDetach = false;
  ASSERT_TRUE(field->attachWithIME());
  // Enter only asks for the detach; with the listener refusing, the field stays attached.
  keyboard().pressEnter();
  EXPECT_TRUE(field->isAttachedWithIME());
  eng::Ref<TextField> other(TextField::create("", "Arial", 14));
  EXPECT_FALSE(other->attachWithIME());  // the attached field does not let go
  EXPECT_TRUE(field->isAttachedWithIME());

  keyboard().insertText("x\xC3\xA9");
  listener.allowDelete = false;
  keyboard().deleteBackward();
  EXPECT_EQ(field->getString(), "x\xC3\xA9");
  // The hook is told the whole character that would go, both of its bytes, and not just the last
  // one.
  EXPECT_EQ(listener.calls.back(), "delete \xC3\xA9");
}

TEST_F(TextFieldTest, EmptyFieldShowsItsPlaceholderInGreyAndKeepsItsDimensions) {
  makeField();
  field->setColor({10, 20, 30});
  EXPECT_EQ(field->getShownLabel()->getString(), "Type here");
  EXPECT_EQ(field->getShownLabel()->getColor(), field->getPlaceHolderColor());
  // The placeholder lives in the label alone and never counts as the field's text.
  EXPECT_EQ(field->getString(), "");
  EXPECT_EQ(field->getContentSize(), eng::Size(250, 70));
  EXPECT_EQ(field->getAnchorPoint(), eng::Point(0.5f, 0.5f));

  field->insertText("Hello");
  EXPECT_EQ(field->getShownLabel()->getString(), "Hello");
  EXPECT_EQ(field->getShownLabel()->getColor(), (eng::Color3B{10, 20, 30}));
  // The size is the one given at creation, whatever the text measures.
  EXPECT_EQ(field->getContentSize(), eng::Size(250, 70));

  // This leaves "Hell"; setString then empties the field, and the placeholder returns.
  field->deleteBackward();
  field->setString("");
  EXPECT_EQ(field->getShownLabel()->getString(), "Type here");
}

// A field with dimensions is drawn as a text box, framed, its text off its edges, and shows a
// caret only while it takes the typing: where typing begins, then after the text, blinking half a
// second on and off from the attach and from each change.
TEST_F(TextFieldTest, CaretBlinksAfterTheTextWhileAttachedInsideTheInset) {
  makeField();
  const eng::LabelTTF* shown = field->getShownLabel();
  EXPECT_EQ(shown->getPosition(), eng::Point(TextField::kTextInset, TextField::kTextInset));
  EXPECT_EQ(shown->getContentSize().width, 250 - 2 * TextField::kTextInset);
  // A hidden caret is reported as a rectangle of zero width.
  EXPECT_EQ(field->getCaretRect().size.width, 0) << "no caret before the field is clicked";

  ASSERT_TRUE(field->attachWithIME());
  const eng::Rect atStart = field->getCaretRect();
  EXPECT_EQ(atStart.minX(), TextField::kTextInset) << "over the placeholder the caret waits at the start";
  // The first line is at the top of the box, so the caret's upper edge lies one inset below 70.
  EXPECT_NEAR(atStart.maxY(), 70 - TextField::kTextInset, 0.01f) << "on the first line";
  EXPECT_GT(atStart.size.height, 14);

  keyboard().insertText("Hello");
  const eng::Rect afterText = field->getCaretRect();
  // getTextEnd() is measured inside the label, which itself sits one inset into the field, so the
  // inset is added before the gap.
  EXPECT_NEAR(afterText.minX(), TextField::kTextInset + shown->getTextEnd().minX() + TextField::kCaretGap,
              0.01f);
  EXPECT_GT(afterText.minX(), atStart.minX() + 20) << "after the five letters";
  EXPECT_LT(afterText.maxX(), 250);

  step(static_cast<int>(TextField::kCaretBlinkFrames));
  EXPECT_EQ(field->getCaretRect().size.width, 0) << "the blink's hidden half";
  step(static_cast<int>(TextField::kCaretBlinkFrames));
  EXPECT_GT(field->getCaretRect().size.width, 0);
  // Brings the blink into its hidden half again. Otherwise the check after "!" would pass without
  // typing having restarted the blink.
  step(static_cast<int>(TextField::kCaretBlinkFrames));
  keyboard().insertText("!");
  EXPECT_GT(field->getCaretRect().size.width, 0) << "typing shows it at once";

  // The frame's four sides and the label, and the caret while it shows.
  auto quadsDrawn = [this] {
    // Visits the field with a list of its own, so no frame passes and the blink does not move
    // between counts.
    eng::DrawList list;
    eng::RenderState root;
    root.list = &list;
    field->visit(root);
    return list.quads().size();
  };
  // Counted while the caret shows, right after typing: four sides, the label and the caret make
  // six.
  const std::size_t withCaret = quadsDrawn();
  field->detachWithIME();
  EXPECT_EQ(field->getCaretRect().size.width, 0);
  EXPECT_EQ(quadsDrawn(), withCaret - 1);
  EXPECT_EQ(quadsDrawn(), 5u);
}

TEST_F(TextFieldTest, ListenerThatDrawsTheFieldItselfKeepsTheFieldFromDrawing) {
  ScriptedListener listener;
  makeField()->setListener(&listener);
  field->insertText("Hello");
  eng::DrawList list;
  eng::RenderState root;
  root.list = &list;

  field->visit(root);
  const std::size_t drawnByField = list.quads().size();
  // Without this the empty list at the end would prove nothing, as a field that never draws would
  // pass too.
  ASSERT_GT(drawnByField, 0u) << "the default font should render";

  // Clears the quads of the first visit, so that the second is judged by itself.
  list.clear();
  listener.drawsItself = true;
  field->visit(root);
  // The listener's answer covers the frame around the box as well as the text.
  EXPECT_TRUE(list.quads().empty());
}

}  // namespace
}  // namespace tumbleroo::test
