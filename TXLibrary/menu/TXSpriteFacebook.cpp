/*
 * Supplies the shared social button with the Facebook pictures and the connector method a tap
 * runs; the settings and full styles show the same picture.
 */
#include "TXLibrary/menu/TXSpriteFacebook.h"

#include "TXLibrary/bridge/TXConnector.h"

TXSpriteFacebook* TXSpriteFacebook::node() {
  auto* button = new TXSpriteFacebook();
  return eng::finishCreate(button, button->init());
}

TXSpriteFacebook::TXSpriteFacebook()
    : TXSpriteSocial({"txsprite_facebook.png", "txsprite_facebook.png", "txsprite_facebook_m.png"},
                     &TXConnector::onFacebookSend) {}
