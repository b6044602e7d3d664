#pragma once
// The share dialog: an alert with a text entry whose Send button posts the typed text to
// Facebook or Twitter through the platform connector.
#include <optional>
#include <string>

#include "TXLibrary/layers/TLAlert.h"
#include "engine/base/Ref.h"

class TLText;

enum TLAlertSNSType { TLAlertSNSTypeFacebook = 0, TLAlertSNSTypeTwitter = 1 };

class TLAlertSNS : public TLAlert {
 public:
  // The title bars of the two networks, also used by the connector's sign-out confirmations.
  static constexpr eng::Color4B kFacebookTint{59, 89, 152, 210};
  static constexpr eng::Color4B kTwitterTint{76, 181, 213, 210};

  // Configured with its network's tint, captions, entry and Send item, but not shown: the
  // caller adds the post parts and calls show(). Autoreleased; none for an unknown type.
  static TLAlertSNS* alertSNS(TLAlertSNSType type);

  void setAlertSNSType(TLAlertSNSType type) { snsType = type; }
  TLAlertSNSType getAlertSNSType() const { return snsType; }
  void setDelegate_TextField(TLText* field);
  TLText* getTextField() const { return textField.get(); }
  // The Facebook post's parts; without them a post goes out with stand-in parts.
  void setupPost_Facebook(const std::string& name, const std::string& description, const std::string& link,
                          const std::string& picture);
  // Appended to a tweet after one blank.
  void setupPost_Twitter_AddMessage(const std::string& text) { twitterSuffix = text; }

  // The Send item's action (tag 1): posts the typed text. Not the buttons' handler: that is
  // TLAlert::onMenuItem, which activates this item and then closes the dialog.
  void onMenuItem(eng::Object* sender);

 private:
  TLAlertSNS() = default;
  struct FacebookPost {
    std::string name, description, link, picture;
  };

  TLAlertSNSType snsType = TLAlertSNSTypeFacebook;
  eng::Ref<TLText> textField;
  std::optional<std::string> twitterSuffix;
  std::optional<FacebookPost> facebookPost;
};
