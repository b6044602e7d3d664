// The share dialog as it opens: its network's look, the Send button and the entry field.
#include <string>

#include "TXLibrary/layers/TLAlertSNS.h"
#include "TXLibrary/layers/TLText.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/input/MenuItemLabel.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/TextField.h"
#include "tests/TXLibrary/layers/AlertProbe.h"
#include "tests/TXLibrary/layers/UiKitTest.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using eng::Point;

// The tints are spelled out as numbers, not taken from the TLAlertSNS constants, so a changed
// constant fails here.
struct NetworkCase {
  TLAlertSNSType type;
  eng::Color4B tint;
  const char* overview;
  const char* title;
};

class TLAlertSNSTest : public UiKitTest {};

TEST_F(TLAlertSNSTest, EachNetworkHasItsTintCaptionsAndASendButton) {
  const NetworkCase cases[] = {
      {TLAlertSNSTypeFacebook, {59, 89, 152, 210}, "Facebook", "Post to your wall"},
      {TLAlertSNSTypeTwitter, {76, 181, 213, 210}, "Twitter", "What`s happening?"},
  };
  for (const NetworkCase& c : cases) {
    TLAlertSNS* dialog = TLAlertSNS::alertSNS(c.type);
    ASSERT_NE(dialog, nullptr) << c.overview;
    EXPECT_EQ(dialog->getAlertSNSType(), c.type);
    // Unlike TLAlert::alert, alertSNS only builds the dialog. It has no container until show() is
    // called, so there is nothing to probe earlier.
    EXPECT_EQ(dialog->getContainer(), nullptr) << "shown before show()";
    dialog->show();
    AlertProbe alert(dialog);
    ASSERT_TRUE(alert.isOpen());
    EXPECT_EQ(alert.titleBar()->getColor(), (eng::Color3B{c.tint.r, c.tint.g, c.tint.b})) << c.overview;
    EXPECT_EQ(alert.titleBar()->getOpacity(), c.tint.a) << c.overview;
    const auto lines = alert.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->getString(), c.overview);
    EXPECT_EQ(lines[1]->getString(), c.title);
    // The third line exists but is empty; the entry field is a separate child of the container.
    EXPECT_EQ(lines[2]->getString(), "");
    EXPECT_EQ(alert.button(TLAlert::kConfirmTag)->getString(), "Send");
    // Closes the dialog without a button so the next network starts on a clear scene.
    alert.dialog()->getContainer()->removeFromParentAndCleanup(true);
  }
}

TEST_F(TLAlertSNSTest, EntryLiesAboveTheDialogTenPointsBelowTheMiddle) {
  TLAlertSNS* dialog = TLAlertSNS::alertSNS(TLAlertSNSTypeTwitter);
  dialog->show();
  TLText* entry = dialog->getTextField();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->getParent(), dialog->getContainer());
  // The largest 32-bit int, which puts the entry above the container's other children.
  EXPECT_EQ(entry->getZOrder(), 2147483647);
  EXPECT_EQ(entry->getPosition(), Point(0, -10));
  EXPECT_EQ(entry->getTextField()->getContentSize(), eng::Size(250, 70));
  EXPECT_EQ(entry->getTextField()->getPlaceHolder(), "");
  // While the container is still scaling, the entry's place on screen differs. Once settled, the
  // offset (0, -10) from the window's centre (240, 160) gives (240, 150).
  stepSeconds(0.3f);
  EXPECT_EQ(centreOf(entry->getTextField()), Point(240, 150));
}

TEST_F(TLAlertSNSTest, TappingTheEntryOpensTheKeyboardAndTheButtonsStillWork) {
  TLAlertSNS* dialog = TLAlertSNS::alertSNS(TLAlertSNSTypeTwitter);
  dialog->show();
  stepSeconds(0.3f);
  eng::TextField* field = dialog->getTextField()->getTextField();
  tapNode(field);
  EXPECT_EQ(eng::Keyboard::shared().getAttachedClient(), field);
  {
    // The probe holds references to the dialog and its container. This inner scope releases them
    // before the step below, so the probe does not keep the entry alive while the keyboard is
    // checked.
    AlertProbe alert(dialog);
    tapNode(alert.button(TLAlert::kCancelTag));
    EXPECT_FALSE(alert.isOpen());
  }
  step(1);
  // The attached client must be cleared when the field goes, or the keyboard would keep a pointer
  // to a field that no longer exists.
  EXPECT_EQ(eng::Keyboard::shared().getAttachedClient(), nullptr) << "the keyboard outlived the dialog";
}

TEST_F(TLAlertSNSTest, UnknownNetworkGivesNoDialog) {
  LogCapture log;
  // 7 matches neither network; the caller gets null and a log line, so results of alertSNS need a
  // null check when the type is not known.
  EXPECT_EQ(TLAlertSNS::alertSNS(static_cast<TLAlertSNSType>(7)), nullptr);
  EXPECT_TRUE(log.contains("unknown network")) << log.dump();
}

}  // namespace
}  // namespace tumbleroo::test
