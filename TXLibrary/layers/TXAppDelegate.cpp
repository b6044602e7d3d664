#include "TXLibrary/layers/TXAppDelegate.h"

TXAppDelegate* TXAppDelegate::shared() {
  // Never released: menu items of any dialog may point at it until the process ends.
  static TXAppDelegate* const instance = [] {
    auto* made = new TXAppDelegate();
    made->init();
    return made;
  }();
  return instance;
}

void TXAppDelegate::onTouchBlock(eng::Object* sender) {
  (void)sender;
}
