#include "TXLibrary/layers/TXNotificationCenter.h"

#include <climits>

#include "engine/graphics/Sprite.h"
#include "TXLibrary/layers/TUSize.h"

using namespace eng;

namespace {
constexpr int kTopZ = INT_MAX;
}

TXNotificationCenter* TXNotificationCenter::shared() {
  // Static storage: lives for the process; init runs on the first call.
  static TXNotificationCenter* center = [] {
    auto* c = new TXNotificationCenter();
    c->init();
    return c;
  }();
  return center;
}

bool TXNotificationCenter::init() {
  if (!Layer::init()) return false;
  keyWindow = nullptr;
  return true;
}

void TXNotificationCenter::setActivitySceneDelegate(Layer* scene) {
  activityScene = scene;
  addKeyWindow();
}

void TXNotificationCenter::addKeyWindow() {
  if (!activityScene) return;
  keyWindow = Layer::create();
  keyWindow->setTag(kKeyWindowTag);
  activityScene->addChild(keyWindow, kTopZ, kKeyWindowTag);
  Sprite* ad = Sprite::create("main_ad_android.png");
  if (ad) {
    ad->setAnchorPoint({0, 1});
    ad->setPosition(0, TUSize::winSize().height);
    keyWindow->addChild(ad);
  }
}
