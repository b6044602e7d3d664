/*
 * Keeps overlays on the activity scene that was set last: the key window, the message box, the
 * touch blocker and the dimming. A scene must be set first; until then the calls that would add
 * something log a warning and leave. showMessage and dismissMessage combine the smaller steps, and
 * the held references tell later calls what there is to take away.
 */
#include "TXLibrary/layers/TXNotificationCenter.h"

#include "TXLibrary/layers/TUSize.h"
#include "TXLibrary/layers/TXSpriteIndicator.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Menu.h"
#include "engine/platform/Log.h"

using namespace eng;

namespace {

constexpr const char* kLogTag = "TXNotificationCenter";

}  // namespace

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
  keyWindow.reset();
  messageBox.reset();
  return true;
}

void TXNotificationCenter::setActivitySceneDelegate(Node* scene) {
  activityScene = scene;
  addKeyWindow();
}

void TXNotificationCenter::addKeyWindow() {
  // Tested before `keyWindow` is replaced, so a call without a scene keeps the former key window.
  if (!activityScene) {
    logTagged(LogPriority::Warn, kLogTag, "addKeyWindow: no activity scene");
    return;
  }
  keyWindow = Layer::create();
  keyWindow->setTag(kKeyWindowTag);
  activityScene->addChild(keyWindow.get(), kTopZ, kKeyWindowTag);
  Sprite* ad = Sprite::create("main_ad_android.png");
  // With the top left corner as anchor, y at the window's height puts the picture in the screen's
  // top left corner.
  ad->setAnchorPoint({0, 1});
  ad->setPosition(0, TUSize::winSize().height);
  keyWindow->addChild(ad);
}

void TXNotificationCenter::showMessage(const std::string& text) {
  setTouchEnable(false);
  showIndicatorMessage(text, {0.5f, 0.5f});
  // The dimming is added last yet stays behind the box, because kBelowTopZ is one less than kTopZ.
  setBackgroundColorVisible(true);
}

void TXNotificationCenter::dismissMessage() {
  // The box reference marks a message as showing; without it neither the blocker nor the dimming
  // is touched.
  if (!messageBox) return;
  setTouchEnable(true);
  setBackgroundColorVisible(false);
  messageBox->removeFromParentAndCleanup(true);
  messageBox.reset();
}

void TXNotificationCenter::setTouchEnable(bool enable) {
  if (enable) {
    if (touchBlocker) touchBlocker->removeFromParentAndCleanup(true);
    touchBlocker.reset();
    return;
  }
  if (!activityScene) {
    logTagged(LogPriority::Warn, kLogTag, "setTouchEnable: no activity scene to block");
    return;
  }
  // A menu item covering the window: menus are served before ordinary layers, so nothing
  // underneath sees a touch.
  MenuItem* item = MenuItem::create(this, menuHandler(&TXNotificationCenter::onTouchBrake));
  item->setContentSize(TUSize::winSize());
  touchBlocker = Menu::create(item);
  activityScene->addChild(touchBlocker.get(), kBelowTopZ);
}

void TXNotificationCenter::setBackgroundColorVisible(bool visible) {
  if (!visible) {
    if (!dimLayer) return;
    // The layer removes itself once the fade is over. As the reference is dropped at once, dimming
    // again during those 0.2 s makes a separate layer and leaves the fading one alone.
    dimLayer->runAction(Sequence::create({FadeTo::create(kDimOutSeconds, 0), RemoveSelf::create()}));
    dimLayer.reset();  // its parent keeps it until the fade ends
    return;
  }
  if (!activityScene) {
    logTagged(LogPriority::Warn, kLogTag, "setBackgroundColorVisible: no activity scene to dim");
    return;
  }
  const Size win = TUSize::winSize();
  dimLayer = LayerColor::create({0, 0, 0, 0}, win.width, win.height);
  activityScene->addChild(dimLayer.get(), kBelowTopZ);
  dimLayer->setOpacity(0);
  dimLayer->runAction(FadeTo::create(kDimInSeconds, kDimOpacity));
}

void TXNotificationCenter::showIndicatorMessage(const std::string& text, Point ratio) {
  if (!activityScene) {
    logTagged(LogPriority::Warn, kLogTag, "showIndicatorMessage: no activity scene");
    return;
  }
  const float h = kMessageBoxHeight;
  const Size win = TUSize::winSize();
  messageBox = Layer::create();

  LabelTTF* label = LabelTTF::create(text, "regular", 14);
  label->setAnchorPoint({0, 0.5f});
  // The left h points, a 25 by 25 square, are kept free for the indicator, whose centre goes to
  // (12.5, 12.5).
  label->setPosition(h, h / 2);
  messageBox->addChild(label, 1);

  const Size labelSize = label->getContentSize();
  messageBox->setContentSize({labelSize.width + label->getPositionX() + 5, h});
  messageBox->setAnchorPoint({0.5f, 0.5f});
  // The label must exist by now, since its size sets both the box's width and its place. A label
  // 100 points wide gives a box of 100 + 25 + 5 = 130 points; at ratio 0.5 in a 480 point window,
  // x is 240 - 50 - 20 = 170.
  messageBox->setPosition(win.width * ratio.x - labelSize.width / 2 - 20,
                          win.height * ratio.y - labelSize.height / 2);
  activityScene->addChild(messageBox.get(), kTopZ);

  const Size boxSize = messageBox->getContentSize();
  messageBox->addChild(LayerColor::create({0, 0, 0, 80}, boxSize.width, boxSize.height), 0);

  TXSpriteIndicator* indicator = TXSpriteIndicator::node();
  // If the indicator cannot be made, the message still shows, without it.
  if (indicator) {
    indicator->setAnchorPoint({0.5f, 0.5f});
    indicator->setPosition(h / 2, h / 2);
    messageBox->addChild(indicator);
  }
}

void TXNotificationCenter::removeIndicatorMessage() {
  // The reference stays set, so a later dismissMessage still clears the blocker and the dimming.
  if (messageBox) messageBox->removeFromParentAndCleanup(true);
}

void TXNotificationCenter::onTouchBrake(Object* sender) {
  (void)sender;
}
