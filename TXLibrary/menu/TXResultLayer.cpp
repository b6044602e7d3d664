/*
 * Shows the score of a finished game on a panel over a grey veil and reports it to the connector.
 * Initialising reads the dictionary, submits the score, then builds the panel: numbers that count
 * up, the buttons and, for a personal record, a stamp that shakes the panel. The score is kept in
 * a field, which the count-up and both share dialogs read later. Shop and retry close the panel
 * after passing a menu tag to the delegate; the main button just closes it.
 */
#include "TXLibrary/menu/TXResultLayer.h"

#include <cstdlib>

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/layers/TLAlertSNS.h"
#include "TXLibrary/layers/TUSize.h"
#include "TXLibrary/menu/StampSeedClock.h"
#include "TXLibrary/menu/StudioPageLink.h"
#include "TXLibrary/menu/TXMainScene.h"
#include "engine/actions/Actions.h"
#include "engine/graphics/LabelBMFont.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemImage.h"
#include "engine/platform/Log.h"

using namespace eng;

namespace {

constexpr const char* kLogTag = "TXResultLayer";
constexpr const char* kFont = "font_r.fnt";
// Alpha 180 of 255 lets about 29 percent of what lies behind show through.
constexpr Color4B kVeil{100, 100, 100, 180};
constexpr const char* kFacebookDescription =
    "We've included support for OpenFeint, Facebook, Twitter, etc\u2026 This way you can easily show your "
    "friends who the Tumbleroo master TRULY is.";

// The integer value of a result entry; an absent entry counts as 0 (and says so).
int resultValue(Dictionary* result, const char* key) {
  // A null dictionary takes the same path as a missing key: a warning and 0.
  auto* text = result ? result->getAs<String>(key) : nullptr;
  if (!text) {
    logTagged(LogPriority::Warn, kLogTag, "result has no \"%s\"; taken as 0", key);
    return 0;
  }
  return text->intValue();
}

// A quick flash of an intermediate number.
FiniteTimeAction* flashAfter(float delay) {
  // A spawn lasts as long as its longest part, so a flash is over 0.14 s after its delay, and the
  // label then removes itself.
  return Sequence::create(
      {DelayTime::create(delay), Spawn::create({FadeIn::create(0.07f), ScaleTo::create(0.03f, 1.2f)}),
       Spawn::create({FadeOut::create(0.07f), ScaleTo::create(0.07f, 0.5f)}), RemoveSelf::create()});
}

// The true score lands with a bounce and stays, at scale 1.2.
FiniteTimeAction* landAfter(float delay) {
  // Has no removal at the end, unlike the flashes, so this label remains on the panel.
  return Sequence::create(
      {DelayTime::create(delay), Spawn::create({FadeIn::create(0.2f), ScaleTo::create(0.15f, 1.5f)}),
       DelayTime::create(0.22f), ScaleTo::create(0.03f, 0.6f), ScaleTo::create(0.08f, 1.2f)});
}

// The panel turns about its centre: 3, -3, 2, -2, 1, -1 degrees, then back to 0.
FiniteTimeAction* shakeAfter(float delay) {
  // The turns are absolute and end at 0, so the panel is left straight, 0.4 s after the delay.
  return Sequence::create({DelayTime::create(delay), RotateTo::create(0.05f, 3), RotateTo::create(0.05f, -3),
                           RotateTo::create(0.05f, 2), RotateTo::create(0.05f, -2),
                           RotateTo::create(0.05f, 1), RotateTo::create(0.05f, -1),
                           RotateTo::create(0.1f, 0)});
}

}  // namespace

std::string TXResultLayer::scoreLine(int score) {
  return "[Tumbleroo] My Score : " + std::to_string(score);
}

bool TXResultLayer::initWithScoreDic(Dictionary* scoreDic) {
  if (!Layer::init()) return false;
  yourScore = resultValue(scoreDic, "your_score");
  // A missing score is submitted too, as 0.
  TXConnector::shared()->submitHighScore(yourScore);

  const Size win = TUSize::winSize();
  addTouchCatcher();
  addChild(LayerColor::create(kVeil, win.width, win.height), 0);
  // The veil hangs on this layer and the contents on panelLayer, so the shake turns the contents
  // while the veil stays still.
  panelLayer = Layer::create();
  panelLayer->setPosition(0, 0);
  addChild(panelLayer, 0);
  Sprite* background = Sprite::create("result_bg.png");
  background->setAnchorPoint({0, 0});
  background->setPosition(0, 0);
  panelLayer->addChild(background, 0);

  addCountUp();

  // The three buttons are symmetrical about the middle: on a window 480 wide they sit at x 134,
  // 240 and 346.
  mainButton = addButton("result_main_btn.png", {win.width / 6 * 2 - 26, 92},
                         [this](Object* sender) { onMain(sender); });
  addButton("result_store_btn.png", {win.width / 6 * 3, 92}, [this](Object* sender) { onShop(sender); });
  retryButton = addButton("result_retry_btn.png", {win.width / 6 * 4 + 26, 92},
                          [this](Object* sender) { onRetry(sender); });
  // Any value but 0 counts as a record; a missing entry means no stamp.
  if (resultValue(scoreDic, "personal_score") != 0) effectStampPersonal();
  addButton("txsprite_facebook.png", {win.width / 6 * 4 + 50, 50}, [this](Object*) { onFacebook(); });
  addButton("txsprite_twitter.png", {win.width / 6 * 4 + 87, 50}, [this](Object*) { onTwitter(); });
  return true;
}

void TXResultLayer::addTouchCatcher() {
  // Registered before the buttons, so it only gets the touches they leave.
  MenuItem* catcher = MenuItem::create([this](Object*) { onTouchBrake(); });
  catcher->setContentSize(TUSize::winSize());
  addChild(Menu::create(catcher), 0);
}

void TXResultLayer::addCountUp() {
  const Size win = TUSize::winSize();
  float delay = 0;
  // Integer division by a shrinking divisor makes the numbers grow to the true score: 1000 gives
  // 333, 500 and 1000 for the last three. A score below the divisor shows 0.
  for (int divisor = kCountUpLabels; divisor >= 1; --divisor) {
    LabelBMFont* label = LabelBMFont::create(std::to_string(yourScore / divisor), kFont);
    if (!label) continue;
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(win.width / 2, win.height / 1.85f);
    // The labels are created together, so each stays invisible until its own delay has passed.
    label->setOpacity(0);
    panelLayer->addChild(label, kLabelZ);
    label->runAction(divisor > 1 ? flashAfter(delay) : landAfter(delay));
    delay += kLabelStep;
  }
}

MenuItem* TXResultLayer::addButton(const char* file, Point centre, MenuItem::Callback callback) {
  MenuItem* button = MenuItemImage::create(file, "", std::move(callback));
  Menu* menu = Menu::create(button);
  menu->setPosition(centre);
  panelLayer->addChild(menu, 0);
  return button;
}

void TXResultLayer::effectStampPersonal() {
  // The three draws below follow in a fixed order, so equal seeds give the same place and angle.
  srand48(stampSeedSeconds());
  const Size win = TUSize::winSize();
  // A 480 wide window gives x from 120 to 359. The width must exceed 240, or the remainder has no
  // valid range.
  const long x = lrand48() % (static_cast<long>(win.width) - 240) + 120;
  const long y = lrand48() % 70 + 150;
  Sprite* stamp = Sprite::create("result_stamp_personal.png");
  stamp->setAnchorPoint({0.5f, 0.5f});
  stamp->setPosition(static_cast<float>(x), static_cast<float>(y));
  // An integer angle from -30 to 29 degrees.
  const long m = lrand48() % 60;
  // m from 0 to 28 gives 1 to 29 degrees, and 29 to 59 gives -30 to 0.
  stamp->setRotation(static_cast<float>(m + 1 < 30 ? m + 1 : m - 59));
  stamp->setScale(1.6f);
  stamp->setOpacity(0);
  panelLayer->addChild(stamp, kStampZ);
  stamp->runAction(Sequence::create(
      {DelayTime::create(kStampDelay), Spawn::create({FadeIn::create(0.3f), ScaleTo::create(0.2f, 1.0f)})}));
  // Stamp and shake run on different nodes with separate delays, so retime them together.
  panelLayer->runAction(shakeAfter(kShakeDelay));
}

// ---- buttons --------------------------------------------------------------------------------

void TXResultLayer::onMain(Object*) {
  removeFromParentAndCleanup(true);
}

void TXResultLayer::onShop(Object*) {
  sendToDelegateAndClose(TXMainScene::kTagShop);
}

void TXResultLayer::onRetry(Object*) {
  sendToDelegateAndClose(TXMainScene::kTagStart);
}

void TXResultLayer::sendToDelegateAndClose(int tag) {
  if (delegate) {
    // The reference keeps the node alive through the call; the delegate reads only its tag.
    const Ref<Node> request = Node::create();
    request->setTag(tag);
    delegate->onMenuItem(request.get());
  }
  // Comes last because leaving the parent may destroy this layer; touch no member afterwards.
  removeFromParentAndCleanup(true);
}

void TXResultLayer::onFacebook() {
  TLAlertSNS* dialog = TLAlertSNS::alertSNS(TLAlertSNSTypeFacebook);
  if (!dialog) return;
  const std::string line = scoreLine(yourScore);
  dialog->setupTitle(line);
  dialog->setupPost_Facebook(line, kFacebookDescription, studioPageLink(), "");
  dialog->show();
}

void TXResultLayer::onTwitter() {
  TLAlertSNS* dialog = TLAlertSNS::alertSNS(TLAlertSNSTypeTwitter);
  if (!dialog) return;
  const std::string line = scoreLine(yourScore);
  dialog->setupTitle(line);
  dialog->setupPost_Twitter_AddMessage(line);
  dialog->show();
}

void TXResultLayer::onTouchBrake() {}
