/*
 * Puts a text entry and a Send item into an alert dialog and turns a press of its confirm button
 * into a post. The base dialog activates the stored Send item, whose handler here reads the entry
 * and chooses the connector call by network; the base then closes the dialog. No cancel item is
 * set, so Cancel just closes it.
 */
#include "TXLibrary/layers/TLAlertSNS.h"

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/layers/FacebookDefaultLink.h"
#include "TXLibrary/layers/TLText.h"
#include "TXLibrary/layers/TUSize.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/input/MenuItemLabel.h"
#include "engine/platform/Log.h"

using namespace eng;

namespace {

constexpr const char* kLogTag = "TLAlertSNS";
constexpr Size kEntrySize{250, 70};
constexpr float kEntryFontSize = 14;
constexpr float kEntryInset = 115;  // points from the window's lower-left corner to the entry's

struct NetworkLook {
  Color4B tint;
  const char* overview;
  const char* title;
};

constexpr NetworkLook kFacebookLook{TLAlertSNS::kFacebookTint, "Facebook", "Post to your wall"};
constexpr NetworkLook kTwitterLook{TLAlertSNS::kTwitterTint, "Twitter", "What`s happening?"};

}  // namespace

TLAlertSNS* TLAlertSNS::alertSNS(TLAlertSNSType type) {
  // An enum can carry other values through a cast. Without this check such a type would get
  // Twitter's look but post to Facebook.
  if (type != TLAlertSNSTypeFacebook && type != TLAlertSNSTypeTwitter) {
    logTagged(LogPriority::Warn, kLogTag, "alertSNS: unknown network type %d", static_cast<int>(type));
    return nullptr;
  }
  auto* dialog = new TLAlertSNS();
  if (!finishCreate(dialog, dialog->init())) return nullptr;
  dialog->setAlertSNSType(type);

  MenuItemLabel* send = MenuItemLabel::create(LabelTTF::create("Send", "regular", 18), dialog,
                                              menuHandler(&TLAlertSNS::onMenuItem));
  // The handler ignores senders without this tag, so an untagged Send item would post nothing.
  send->setTag(kConfirmTag);
  dialog->setupConfirm(send);

  const NetworkLook& look = type == TLAlertSNSTypeFacebook ? kFacebookLook : kTwitterLook;
  dialog->setupOverview_WithTint(look.overview, look.tint);
  dialog->setupTitle(look.title);

  auto* entry = new TLText();
  // Takes over the reference that new returned, so the early return below frees the entry.
  const Ref<TLText> owned = Ref<TLText>::adopt(entry);
  if (!entry->initWithPlaceHolder(nullptr, kEntrySize, TextAlignment::Left, kEntryFontSize)) {
    logTagged(LogPriority::Error, kLogTag, "alertSNS: the text entry could not be made");
    return nullptr;
  }
  const Size win = TUSize::winSize();
  // The field sits at the window's centre inside the entry, hence the negative half window. In a
  // 480 x 320 window the entry goes to (0, -10), which puts the field's centre at (240, 150) and
  // its lower-left corner at (115, 115).
  entry->setPosition(-win.width / 2 + kEntrySize.width / 2 + kEntryInset,
                     -win.height / 2 + kEntrySize.height / 2 + kEntryInset);
  dialog->setupCustomLayer_Content(entry);
  dialog->setDelegate_TextField(entry);
  return dialog;
}

void TLAlertSNS::setDelegate_TextField(TLText* field) {
  textField = field;
}

void TLAlertSNS::setupPost_Facebook(const std::string& name, const std::string& description,
                                    const std::string& link, const std::string& picture) {
  facebookPost = FacebookPost{name, description, link, picture};
}

void TLAlertSNS::onMenuItem(Object* sender) {
  auto* item = dynamic_cast<Node*>(sender);
  if (!item || item->getTag() != kConfirmTag) return;
  const std::string typed = textField ? textField->getString() : std::string();
  TXConnector* connector = TXConnector::shared();
  if (snsType == TLAlertSNSTypeTwitter) {
    // "hi" with the suffix "#fun" goes out as "hi #fun"; a suffix set to empty text still adds the
    // blank.
    connector->sendTwitterMassage(twitterSuffix ? typed + " " + *twitterSuffix : typed);
  } else if (facebookPost) {
    connector->sendFacebookMassage(typed, facebookPost->name, facebookPost->description, facebookPost->link,
                                   facebookPost->picture);
  } else {
    connector->sendFacebookMassage(typed, "name", "discription", facebookDefaultLink(), "");
  }
}
