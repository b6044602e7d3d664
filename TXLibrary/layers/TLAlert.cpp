/*
 * Builds a modal dialog with a tinted title bar, text lines and two buttons, and puts it on the
 * running scene. The setup calls fill in the content and must come before show(), which reads it
 * once to build the nodes. The scene owns the Container, the Container owns the dialog, and the
 * dialog points back without owning, so removing the Container frees both unless someone else
 * holds the dialog. A press runs the caller's item in onMenuItem and then closes the dialog.
 */
#include "TXLibrary/layers/TLAlert.h"

#include <climits>
#include <utility>

#include "TXLibrary/layers/TUAnimation.h"
#include "TXLibrary/layers/TUSize.h"
#include "TXLibrary/layers/TXAppDelegate.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemLabel.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"

using namespace eng;

namespace {

constexpr const char* kLogTag = "TLAlert";
constexpr const char* kTextFont = "Arial";
constexpr const char* kButtonFont = "regular";
constexpr float kButtonFontSize = 18;
constexpr float kLineSpacing = 32;    // points between the text lines
constexpr float kButtonPadding = 40;  // points between Cancel and Confirm
constexpr float kBounceSeconds = 0.1f;

}  // namespace

// What the dialog puts on the stage; it keeps the dialog alive for as long as it exists, and
// tells the dialog when it goes (with its scene, or closed).
class TLAlert::Container : public Layer {
 public:
  static Container* create(TLAlert* dialog) {
    auto* made = new Container(dialog);
    return finishCreate(made, made->init());
  }
  // The dialog is still alive here, as dialog_ is released after this body. Clearing the pointer
  // keeps later calls from touching a dead layer and lets show() work again.
  ~Container() override { dialog_->container = nullptr; }

 private:
  explicit Container(TLAlert* dialog) : dialog_(dialog) {}
  Ref<TLAlert> dialog_;
};

TLAlert* TLAlert::create() {
  auto* dialog = new TLAlert();
  return finishCreate(dialog, dialog->init());
}

// Makes, fills and shows a dialog in one call. A null title becomes an empty line, and a null
// overview or message leaves that text as it was. The dialog is returned even when show() found no
// scene to put it on.
TLAlert* TLAlert::alert(const char* overview, const char* title, const char* message, MenuItem* cancel,
                        MenuItem* confirm) {
  TLAlert* dialog = create();
  if (!dialog) return nullptr;
  dialog->setupOverview_WithTint(overview, kDefaultTint);
  dialog->setupTitle(title ? title : "");
  if (message) dialog->setupMessage(message);
  dialog->setupConfirm(confirm);
  dialog->setupCancel(cancel);
  dialog->show();
  return dialog;
}

void TLAlert::setupOverview_WithTint(const char* text, Color4B color) {
  // A null text keeps the earlier one, while the tint is replaced in either case.
  if (text) overviewText = text;
  tint = color;
}

void TLAlert::show() {
  Scene* scene = Director::shared()->getRunningScene();
  if (!scene) {
    logTagged(LogPriority::Warn, kLogTag, "show: no running scene to show the dialog on");
    return;
  }
  // A second container would overwrite the only pointer to the first, which the dialog could then
  // no longer close.
  if (container) {
    logTagged(LogPriority::Warn, kLogTag, "show: the dialog is already shown");
    return;
  }
  const Size win = TUSize::winSize();
  container = Container::create(this);
  scene->addChild(container, 1);

  // Registered before the buttons, so the buttons take their touches first.
  MenuItem* blockerItem =
      MenuItem::create(TXAppDelegate::shared(), menuHandler(&TXAppDelegate::onTouchBlock));
  // Sized to the whole window so that touches beside the popup are caught as well and do not reach
  // the scene below.
  blockerItem->setContentSize(win);
  container->addChild(Menu::create(blockerItem), INT_MAX - 1);

  Sprite* popup = Sprite::create("noti_popup.png");
  popup->setAnchorPoint({0.5f, 0.5f});
  popup->setPosition(win.width / 2, win.height / 2);
  container->addChild(popup, 1);
  const Size popupSize = popup->getContentSize();

  // The bar and the texts are placed in the container's coordinates, the buttons further down in
  // the popup's own. For a popup 300 points high the bar starts at (100, 265), the overview line
  // at (120, 282), the title at y 250 and the message at y 218.
  const Point barOrigin{100, popupSize.height - 35};
  LayerColor* titleBar = LayerColor::create(tint, 280, 40);
  titleBar->setPosition(barOrigin);
  container->addChild(titleBar, 0);

  const Point overviewAt{barOrigin.x + 20, barOrigin.y + 17};
  addTextLine(overviewText, 16, overviewAt);
  addTextLine(titleText, 14, {overviewAt.x, overviewAt.y - kLineSpacing});
  if (customLayer) container->addChild(customLayer.get(), INT_MAX);
  addTextLine(messageText, 14, {overviewAt.x, overviewAt.y - 2 * kLineSpacing});

  // The caller's items are not shown themselves. Both buttons are new ones that report to this
  // dialog, which tells them apart by tag and activates the caller's item; that way every press
  // also closes the dialog.
  MenuItemLabel* confirmButton =
      MenuItemLabel::create(LabelTTF::create(confirmButtonText(), kButtonFont, kButtonFontSize), this,
                            menuHandler(&TLAlert::onMenuItem));
  confirmButton->setTag(kConfirmTag);
  MenuItemLabel* cancelButton = MenuItemLabel::create(
      LabelTTF::create("Cancel", kButtonFont, kButtonFontSize), this, menuHandler(&TLAlert::onMenuItem));
  cancelButton->setTag(kCancelTag);
  Menu* buttons = Menu::create(cancelButton, confirmButton);
  buttons->alignItemsHorizontallyWithPadding(kButtonPadding);
  buttons->setPosition(popupSize.width / 2, 60);
  // Added to the popup rather than the container, so the buttons lie two levels deeper than the
  // container; cancelButtonBelow searches recursively for that reason.
  popup->addChild(buttons, INT_MAX - 1);

  TUAnimation::scaleBounceIn(container, kBounceSeconds);
  setBackgroundColorVisible(true);
}

// The anchor at the left edge, half-way up, makes position the start of the line, so texts of
// different lengths line up on the left. Needs the container to exist.
void TLAlert::addTextLine(const std::string& text, float fontSize, Point position) {
  LabelTTF* line = LabelTTF::create(text, kTextFont, fontSize);
  line->setAnchorPoint({0, 0.5f});
  line->setPosition(position);
  container->addChild(line, 2);
}

// Takes the wording from the caller's confirm item: an item labelled "Logout" gives a button
// reading "Logout". Without an item, or with one that is not a MenuItemLabel, the text is
// "Confirm".
std::string TLAlert::confirmButtonText() const {
  if (!confirmItem) return "Confirm";
  if (auto* labelItem = dynamic_cast<MenuItemLabel*>(confirmItem.get())) return labelItem->getString();
  logTagged(LogPriority::Warn, kLogTag, "the confirm item has no label: the button reads \"Confirm\"");
  return "Confirm";
}

// Fades the dark layer behind the dialog in or out; without a container there is nothing to dim
// and the call does nothing.
void TLAlert::setBackgroundColorVisible(bool visible) {
  if (!container) return;
  if (!visible) {
    if (!dimLayer) return;
    // The layer removes itself once the fade has ended, so the sequence order matters: removed
    // first, it would vanish at once.
    dimLayer->runAction(Sequence::create({FadeTo::create(kDimOutSeconds, 0), RemoveSelf::create()}));
    dimLayer.reset();  // its parent keeps it until the fade ends
    return;
  }
  const Size win = TUSize::winSize();
  dimLayer = LayerColor::create({0, 0, 0, 0}, win.width, win.height);
  container->addChild(dimLayer.get(), 0);
  // Starts fully transparent so that the fade runs from 0 up to kDimOpacity.
  dimLayer->setOpacity(0);
  dimLayer->runAction(FadeTo::create(kDimInSeconds, kDimOpacity));
}

// Handles both buttons. The caller's item is activated first and the dialog closed afterwards; a
// button without an item just closes. A sender that is not a node, or a press after closing, is
// ignored.
void TLAlert::onMenuItem(Object* sender) {
  auto* button = dynamic_cast<Node*>(sender);
  if (!button || !container) return;
  // Removing the container releases this dialog; it must outlive its own handler.
  const Ref<TLAlert> keep(this);
  if (button->getTag() == kCancelTag && cancelItem) cancelItem->activate();
  if (button->getTag() == kConfirmTag && confirmItem) confirmItem->activate();
  // The item's handler may have closed the dialog already.
  if (Layer* closing = std::exchange(container, nullptr)) closing->removeFromParentAndCleanup(true);
}

namespace {

// Searches depth first and returns the first menu item with the cancel tag, or null. The type is
// checked along with the tag, because other nodes may carry the same number.
eng::MenuItem* cancelButtonBelow(const Node* node) {
  for (const auto& child : node->getChildren()) {
    auto* item = dynamic_cast<eng::MenuItem*>(child.get());
    if (item && item->getTag() == TLAlert::kCancelTag) return item;
    if (eng::MenuItem* found = cancelButtonBelow(child.get())) return found;
  }
  return nullptr;
}

}  // namespace

// Finds the Cancel button of the topmost dialog. Only the scene's direct children are examined,
// which is where show() puts the container.
eng::MenuItem* TLAlert::shownCancelButton(const Node* scene) {
  if (!scene) return nullptr;
  // Later dialogs are drawn over earlier ones.
  const auto& children = scene->getChildren();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    // The search ends at the first container from the top, even if it yields no button, so a
    // dialog underneath is not answered in its place.
    if (auto* shown = dynamic_cast<const Container*>(it->get())) return cancelButtonBelow(shown);
  }
  return nullptr;
}
