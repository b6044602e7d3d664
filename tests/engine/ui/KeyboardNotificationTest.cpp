// The keyboard's notifications and the host's open and close requests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Keyboard.h"
#include "engine/ui/TextField.h"
#include "tests/engine/ui/KeyboardTestSupport.h"

namespace tumbleroo::test {
namespace {

using eng::Rect;
using Phases = std::vector<std::string>;

TEST_F(KeyboardTest, ShowingAndHidingReachTheDelegateWithTheKeyboardsRectangle) {
  RecordingKeyboardDelegate delegate;
  keyboard().addDelegate(&delegate);
  const Rect keys(0, 0, 480, 162);

  keyboard().showKeyboard(keys, 0.25f);
  // No frame is stepped, so both phases must arrive within the showKeyboard call itself.
  ASSERT_EQ(delegate.phases(), (Phases{"will show", "did show"}));
  for (const auto& e : delegate.events) {
    EXPECT_EQ(e.info.end, keys);
    EXPECT_EQ(e.info.begin, Rect(0, -162, 480, 162));  // it rises from below the window
    EXPECT_FLOAT_EQ(e.info.duration, 0.25f);
  }
  EXPECT_TRUE(keyboard().isShown());
  EXPECT_EQ(keyboard().getRect(), keys);

  delegate.events.clear();
  keyboard().hideKeyboard();
  ASSERT_EQ(delegate.phases(), (Phases{"will hide", "did hide"}));
  // Hiding reverses the rectangles of showing: it begins at the keys' place and ends one keyboard
  // height below the window.
  EXPECT_EQ(delegate.events[0].info.begin, keys);
  EXPECT_EQ(delegate.events[0].info.end, Rect(0, -162, 480, 162));
  EXPECT_FALSE(keyboard().isShown());
  EXPECT_EQ(keyboard().getRect(), Rect());

  delegate.events.clear();
  keyboard().hideKeyboard();  // already hidden
  EXPECT_TRUE(delegate.events.empty());
}

TEST_F(KeyboardTest, ResizingAShownKeyboardStartsFromWhereItWas) {
  RecordingKeyboardDelegate delegate;
  keyboard().addDelegate(&delegate);
  keyboard().showKeyboard(Rect(0, 0, 480, 162));
  delegate.events.clear();

  keyboard().showKeyboard(Rect(0, 0, 480, 200));
  // A second show on a visible keyboard notifies again, but begins at the old 162-point rectangle
  // instead of below the window.
  ASSERT_EQ(delegate.events.size(), 2u);
  EXPECT_EQ(delegate.events[0].info.begin, Rect(0, 0, 480, 162));
  EXPECT_EQ(delegate.events[0].info.end, Rect(0, 0, 480, 200));
}

TEST_F(KeyboardTest, EveryRegisteredDelegateIsToldOnceAndGoneOnesNever) {
  RecordingKeyboardDelegate kept;
  // Held by pointer so that it can be destroyed before the keyboard is shown.
  auto leaving = std::make_unique<RecordingKeyboardDelegate>();
  RecordingKeyboardDelegate removed;
  keyboard().addDelegate(&kept);
  keyboard().addDelegate(&kept);  // a second registration is ignored
  keyboard().addDelegate(leaving.get());
  keyboard().addDelegate(&removed);
  keyboard().removeDelegate(&removed);
  // Nothing calls removeDelegate for this one, so its destruction alone has to take it off the
  // keyboard's list. Otherwise the show below would call a dead object.
  leaving.reset();  // destroyed while registered

  keyboard().showKeyboard(Rect(0, 0, 480, 162));
  // Had the double registration counted, there would be four phases here.
  EXPECT_EQ(kept.phases(), (Phases{"will show", "did show"}));
  EXPECT_TRUE(removed.events.empty());
}

// Unregisters another delegate when told that the keyboard will show.
class UnregisteringDelegate : public RecordingKeyboardDelegate {
 public:
  // The other delegate is borrowed and has to live at least as long as this one may be notified.
  explicit UnregisteringDelegate(eng::KeyboardDelegate* other) : other_(other) {}
  void keyboardWillShow(const eng::KeyboardNotification& info) override {
    // Records first, so this delegate's own phase is in the list before the registrations change.
    RecordingKeyboardDelegate::keyboardWillShow(info);
    // Runs while the keyboard is going through its delegates, so that walk has to stand a removal
    // part way.
    eng::Keyboard::shared().removeDelegate(other_);
  }

 private:
  eng::KeyboardDelegate* other_;
};

TEST_F(KeyboardTest, DelegateUnregisteredDuringANotificationIsNotToldAnyMore) {
  RecordingKeyboardDelegate second;
  UnregisteringDelegate first(&second);
  // Registered first so that it is told first; the second delegate is gone before its turn comes
  // and gets neither phase.
  keyboard().addDelegate(&first);
  keyboard().addDelegate(&second);

  keyboard().showKeyboard(Rect(0, 0, 480, 162));
  EXPECT_EQ(first.phases(), (Phases{"will show", "did show"}));
  EXPECT_TRUE(second.events.empty());
}

TEST_F(KeyboardTest, HostIsAskedToOpenOnAttachAndToCloseOnDetach) {
  eng::Ref<eng::TextField> a(eng::TextField::create("", "Arial", 14));
  eng::Ref<eng::TextField> b(eng::TextField::create("", "Arial", 14));

  EXPECT_TRUE(a->attachWithIME());
  EXPECT_TRUE(b->attachWithIME());  // takes the keyboard over from a
  EXPECT_FALSE(a->isAttachedWithIME());
  EXPECT_TRUE(b->isAttachedWithIME());
  EXPECT_FALSE(a->detachWithIME());  // not attached
  EXPECT_TRUE(b->detachWithIME());
  // The hand-over from a to b sends no close request in between, and the refused detach of a sends
  // none either. Only b's detach adds the false.
  EXPECT_EQ(openRequests, (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(keyboard().isOpenRequested());
}

TEST_F(KeyboardTest, FieldDestroyedWhileAttachedLetsTheKeyboardGo) {
  {
    // The inner block ends this reference early, while the keyboard still has the field attached.
    eng::Ref<eng::TextField> field(eng::TextField::create("", "Arial", 14));
    field->attachWithIME();
  }
  // create() leaves a reference in the autorelease pool, so the field is destroyed only when the
  // pool is drained.
  eng::AutoreleasePool::drain();
  EXPECT_EQ(keyboard().getAttachedClient(), nullptr);
  // The false comes from the field's destruction, as the test never calls detachWithIME.
  EXPECT_EQ(openRequests, (std::vector<bool>{true, false}));
  keyboard().insertText("nobody listens");  // dropped, not a crash
}

}  // namespace
}  // namespace tumbleroo::test
