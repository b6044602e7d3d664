/*
 * Supplies the shared social button with the Twitter pictures and the connector method a tap runs;
 * the smaller style alone has a different picture.
 */
#include "TXLibrary/menu/TXSpriteTwitter.h"

#include "TXLibrary/bridge/TXConnector.h"

TXSpriteTwitter* TXSpriteTwitter::node() {
  auto* button = new TXSpriteTwitter();
  return eng::finishCreate(button, button->init());
}

TXSpriteTwitter::TXSpriteTwitter()
    : TXSpriteSocial({"txsprite_twitter.png", "txsprite_twitter.png", "txsprite_twitter_m.png"},
                     &TXConnector::onTwitterSend) {}
