#pragma once
// A social-network button in one of three styles: the settings-column icon (the main scene wraps
// it in a menu item of its own), or a full or small button of its own that opens the network's
// share dialog when logged in and starts the log-in otherwise (the connector decides).
#include "TXLibrary/menu/TXSpriteButton.h"

class TXConnector;

class TXSpriteSocial : public TXSpriteButton {
 public:
  static constexpr int kTypeSettings = 1000;
  static constexpr int kTypeButton = 10000;
  static constexpr int kTypeSmallButton = 10001;

  // Builds the button in the style of the type code; any other code leaves the layer empty.
  // Call once, right after node(), which only makes the layer.
  void setSpriteType(int type);
  // The menu call-back of the two button styles.
  void onButton(eng::Object* sender);

 protected:
  struct Pictures {
    const char* icon;         // settings style, over the background
    const char* button;       // kTypeButton
    const char* smallButton;  // kTypeSmallButton
  };
  using Send = void (TXConnector::*)();
  TXSpriteSocial(Pictures pictures, Send send);

 private:
  void addButton(const char* file);

  Pictures pictures;
  Send send;
};
