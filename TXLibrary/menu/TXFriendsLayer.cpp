/*
 * Builds a panel of a heading, a button bar and a list, and animates them in and out. init parks
 * the heading and the bar beyond the left edge and the list at scale 0, then starts the opening.
 * setFriendsHidden moves the parts either way using the widths init stored, so init must have run
 * before it. The list may be missing when its own init fails, so its later uses check for null.
 */
#include "TXLibrary/menu/TXFriendsLayer.h"

#include "TXLibrary/bridge/TXConnector.h"
#include "TXLibrary/layers/TUSize.h"
#include "TXLibrary/menu/TXFriendsTableLayer.h"
#include "TXLibrary/menu/TXSpriteFacebook.h"
#include "TXLibrary/menu/TXSpriteTwitter.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/ScaleActions.h"
#include "engine/actions/Sequence.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Menu.h"
#include "engine/input/MenuItemSprite.h"

namespace {

constexpr const char* kBarPicture = "friends_menu_a_m.png";
constexpr float kSlideSeconds = 0.3f;

// A bar button cut from the bar picture: `x` and `width` in pixels, 35 high from the top.
eng::MenuItemSprite* barButton(eng::Object* target, float x, float width, int tag) {
  // x is both the cut's start in the picture and the button's place on the bar, so the three
  // pieces line up as drawn: 0 to 120, 120 to 190 and 190 to 350.
  eng::MenuItemSprite* item =
      eng::MenuItemSprite::create(eng::Sprite::create(kBarPicture, {x, 0, width, 35}), nullptr, target,
                                  eng::menuHandler(&TXFriendsLayer::onBarMenu));
  item->setTag(tag);
  item->setAnchorPoint({0, 0});
  item->setPosition(x, 0);
  return item;
}

// A button that could not be made just leaves its place on the bar empty.
void placeSocialButton(eng::Node* bar, TXSpriteSocial* button, eng::Point position) {
  if (button == nullptr) return;
  button->setSpriteType(TXSpriteSocial::kTypeButton);
  button->setPosition(position);
  bar->addChild(button);
}

}  // namespace

bool TXFriendsLayer::init() {
  if (!Layer::init()) return false;

  nameSprite = eng::Sprite::create("mm_friends_openfeint_name.png");
  nameSprite->setAnchorPoint({0, 0});
  nameSprite->setPosition(10, 190);
  addChild(nameSprite, 1);
  nameWidth = nameSprite->getContentSize().width;
  // The anchor is the lower left corner, so x = -width puts the right edge exactly at 0, just out
  // of view.
  nameSprite->setPosition(-nameWidth, 190);

  addBar();

  // The local reference takes over the new object and ends with this function. On success the list
  // lives on as a child; on failure it is freed here and the panel opens without it.
  auto list = eng::Ref<TXFriendsTableLayer>::adopt(new TXFriendsTableLayer());
  if (list->initWithSizeRect({0, 0, 480, 160})) {
    tableLayer = list.get();
    tableLayer->setPosition(0, 0);
    addChild(tableLayer, 0);
    tableLayer->setScale(0);
  }

  startAnimation();
  return true;
}

void TXFriendsLayer::addBar() {
  barLayer = eng::Layer::create();
  // The bar is as wide as the window, so a 480 point window parks it at x = -480.
  barLayer->setContentSize({TUSize::winSize().width, 70});
  barLayer->setAnchorPoint({0, 0});
  barLayer->setPosition(0, 155);
  addChild(barLayer, 1);
  barWidth = barLayer->getContentSize().width;
  barLayer->setPosition(-barWidth, 155);

  eng::Menu* menu =
      eng::Menu::create(barButton(this, 0, 120, kAddFriendTag), barButton(this, 120, 70, kMessageSwitchTag),
                        barButton(this, 190, 160, kThirdTabTag));
  menu->setAnchorPoint({0, 0});
  menu->setPosition(0, 0);
  barLayer->addChild(menu);

  placeSocialButton(barLayer, TXSpriteFacebook::node(), {263, 17});
  placeSocialButton(barLayer, TXSpriteTwitter::node(), {298, 17});
}

void TXFriendsLayer::setFriendsHidden(bool hidden) {
  // Only x differs between the two states; each slide takes y from the node itself, so the heights
  // set in init are kept.
  const float headingX = hidden ? -nameWidth : 10;
  const float barX = hidden ? -barWidth : 0;
  nameSprite->runAction(eng::MoveTo::create(kSlideSeconds, {headingX, nameSprite->getPositionY()}));
  barLayer->runAction(eng::MoveTo::create(kSlideSeconds, {barX, barLayer->getPositionY()}));
  if (tableLayer == nullptr) return;
  // The list's scale starts from wherever the one before has got to: a close during the opening
  // must not leave the pop-in growing the list under the shrink. (The slides need no stop: a
  // move-to sets the position outright, and the later one wins every frame.)
  tableLayer->stopAllActions();
  if (hidden) {
    tableLayer->runAction(eng::ScaleTo::create(0.2f, 0));
  } else {
    // The list overshoots to 1.3 at 0.3 s, when the slides end, and settles at 1.0 at 0.45 s.
    tableLayer->runAction(
        eng::Sequence::create({eng::ScaleTo::create(0.3f, 1.3f), eng::ScaleTo::create(0.15f, 1.0f)}));
  }
}

void TXFriendsLayer::removeAllWithAnimation() {
  setFriendsHidden(true);
  // The slides take 0.3 s and the list's shrink 0.2 s, so both are over before the panel goes at
  // 0.5 s. A shorter wait than the slides would cut them off.
  scheduleOnce(&TXFriendsLayer::removePanel, 0.5f);
}

void TXFriendsLayer::removePanel(float) {
  // The parent may hold the last reference, so no member may be touched after this call.
  removeFromParentAndCleanup(true);
}

void TXFriendsLayer::onBarMenu(eng::Object* sender) {
  const auto* item = dynamic_cast<eng::Node*>(sender);
  if (item == nullptr) return;
  switch (item->getTag()) {
    case kAddFriendTag:
      TXConnector::shared()->showAddFriend();
      break;
    case kMessageSwitchTag:
      if (tableLayer == nullptr) break;
      // The flag has to change before the reload, since the rows are rebuilt according to it.
      tableLayer->setIsMessageButton(!tableLayer->getIsMessageButton());
      // Every visible row is built again, with or without its message button.
      if (eng::TableView* view = tableLayer->getTableView()) view->reloadData();
      break;
    default:
      break;
  }
}
