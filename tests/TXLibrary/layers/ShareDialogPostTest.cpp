// What the share dialog's Send button hands the Java side, seen by the Java stand-in in a real
// JVM: the typed text unchanged, with the post parts or their stand-ins.
#include <cstdlib>
#include <string>
#include <vector>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/layers/TLAlertSNS.h"
#include "TXLibrary/layers/TLText.h"
#include "engine/input/MenuItemLabel.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/TextField.h"
#include "tests/TXLibrary/bridge/jni/ConnectorStandIn.h"
#include "tests/TXLibrary/layers/AlertProbe.h"
#include "tests/TXLibrary/layers/UiKitTest.h"

namespace tumbleroo::test {
namespace {

using Calls = std::vector<std::u16string>;

// Widens byte by byte, so it holds for ASCII alone: a multi-byte UTF-8 character would become
// several wrong units.
std::u16string ascii16(const std::string& text) {
  return {text.begin(), text.end()};
}

class ShareDialogPostTest : public UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    TXConnector::resetForTesting();
    // Called for its side effect: the connector's start-up calls to Java happen now and are wiped
    // by the reset below.
    TXConnector::shared();
    standIn::reset();
  }
  void TearDown() override {
    TXConnector::resetForTesting();
    UiKitTest::TearDown();
  }

  // Opens the dialog, types the text into its entry and presses `tag`'s button.
  void typeAndPress(TLAlertSNS* dialog, const std::string& typed, int tag = TLAlert::kConfirmTag) {
    // show() has to come before the probe, which reads the container in its constructor.
    dialog->show();
    AlertProbe alert(dialog);
    stepSeconds(0.3f);
    tapNode(dialog->getTextField()->getTextField());
    // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
    // checks.
    ASSERT_TRUE(eng::Keyboard::shared().getAttachedClient() != nullptr);
    eng::Keyboard::shared().insertText(typed);
    tapNode(alert.button(tag));
    EXPECT_FALSE(alert.isOpen());
  }
};

// "Beat this", a blank, "Score 1200", then a blank and the hashtag make up the single string
// handed to Java.
TEST_F(ShareDialogPostTest, TweetIsTheTypedTextABlankAndTheSuffixThenTheHashtag) {
  TLAlertSNS* dialog = TLAlertSNS::alertSNS(TLAlertSNSTypeTwitter);
  dialog->setupPost_Twitter_AddMessage("Score 1200");
  typeAndPress(dialog, "Beat this");
  EXPECT_EQ(standIn::calls(), (Calls{u"sendTwitterMassage(Beat this Score 1200 #quillfern)"}));
}

struct TypedCase {
  std::string utf8;
  std::u16string utf16;
};

// No suffix is set here, so the typed text is followed directly by a blank and the hashtag; empty
// input gives " #quillfern". The percent signs would be altered if the text were used as a format
// string. The emoji is four bytes in UTF-8 and a surrogate pair in UTF-16, so it also checks the
// conversion outside the basic plane.
TEST_F(ShareDialogPostTest, TypedTextReachesJavaUnchanged) {
  const TypedCase cases[] = {
      {"", u""},
      {"%s%n%x%p", u"%s%n%x%p"},
      {std::string(10000, 'q'), ascii16(std::string(10000, 'q'))},
      {"\xF0\x9F\x98\x80 caf\xC3\xA9 \xE2\x82\xAC", u"\U0001F600 caf\u00E9 \u20AC"},
  };
  for (const TypedCase& c : cases) {
    standIn::reset();
    typeAndPress(TLAlertSNS::alertSNS(TLAlertSNSTypeTwitter), c.utf8);
    EXPECT_EQ(standIn::calls(), (Calls{u"sendTwitterMassage(" + c.utf16 + u" #quillfern)"}))
        << c.utf8.size() << " bytes";
  }
}

TEST_F(ShareDialogPostTest, FacebookPostCarriesItsPartsInOrder) {
  TLAlertSNS* dialog = TLAlertSNS::alertSNS(TLAlertSNSTypeFacebook);
  // The description holds a comma and a percent sign, and both must arrive as typed. The last part
  // is empty, which is why the record ends in ", )".
  dialog->setupPost_Facebook("Score 1200", "%s, 100% sure", "https://studio.example/", "");
  typeAndPress(dialog, "\xF0\x9F\x8E\x89");
  EXPECT_EQ(
      standIn::calls(),
      (Calls{u"sendFacebookMassage(\U0001F389, Score 1200, %s, 100% sure, https://studio.example/, )"}));
}

TEST_F(ShareDialogPostTest, FacebookPostWithoutPartsGoesOutWithTheStandIns) {
  // Removes a value inherited from the environment, so that the first post shows the built-in
  // link.
  unsetenv("TUMBLEROO_FACEBOOK_DEFAULT_LINK");
  typeAndPress(TLAlertSNS::alertSNS(TLAlertSNSTypeFacebook), "Hello");
  // Set between the two dialogs: the second post must carry the new link, so a value cached from
  // the first would fail. The final argument 1 overwrites an existing value.
  setenv("TUMBLEROO_FACEBOOK_DEFAULT_LINK", "https://elsewhere.example/page?a=1&b=%s", 1);
  typeAndPress(TLAlertSNS::alertSNS(TLAlertSNSTypeFacebook), "Again");
  unsetenv("TUMBLEROO_FACEBOOK_DEFAULT_LINK");
  // The record is not reset between the posts, so both are expected, in order.
  EXPECT_EQ(standIn::calls(),
            (Calls{u"sendFacebookMassage(Hello, name, discription, https://tumbleroo.example/, )",
                   u"sendFacebookMassage(Again, name, discription, "
                   u"https://elsewhere.example/page?a=1&b=%s, )"}));
}

// The text is typed before Cancel is pressed, so there is something that could be sent.
TEST_F(ShareDialogPostTest, CancelPostsNothing) {
  for (TLAlertSNSType type : {TLAlertSNSTypeFacebook, TLAlertSNSTypeTwitter}) {
    typeAndPress(TLAlertSNS::alertSNS(type), "never sent", TLAlert::kCancelTag);
  }
  EXPECT_EQ(standIn::calls(), Calls{});
}

}  // namespace
}  // namespace tumbleroo::test
