/*
 * Lays out menu items and turns a touch into at most one activation. touchBegan stores the item it
 * hits in tracked_; moves switch its selected state as the finger leaves and returns; the end
 * activates it if the finger is still over it; a cancel or leaving the stage only lets go. Hit
 * tests and alignment both work in the menu's own space. The alignment methods read bounding boxes
 * at the time of the call, so they must be called again after items change size.
 */
#include "engine/input/Menu.h"

#include <utility>

#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"

namespace eng {

Menu* Menu::create() {
  return createWithItems({});
}

Menu* Menu::createWithItems(std::initializer_list<MenuItem*> items) {
  auto* menu = new Menu();
  if (!menu->init()) return finishCreate(menu, false);
  for (MenuItem* item : items) {
    if (item) menu->addChild(item);
  }
  return finishCreate(menu, true);
}

// A null array gives an empty menu; a null or foreign element costs a log line, not the menu.
Menu* Menu::createWithArray(const Array* items) {
  auto* menu = new Menu();
  if (!menu->init()) return finishCreate(menu, false);
  if (items) {
    for (const auto& element : *items) {
      if (auto* item = dynamic_cast<MenuItem*>(element.get())) {
        menu->addChild(item);
      } else {
        logMessage(LogPriority::Warn, kEngineLogTag,
                   "menu: skipped an array element that is not a menu item");
      }
    }
  }
  return finishCreate(menu, true);
}

bool Menu::init() {
  if (!Layer::init()) return false;
  const Size win = Director::shared()->getWinSize();
  setPosition(win.width / 2, win.height / 2);
  setTouchEnabled(true);
  return true;
}

void Menu::registerWithTouchDispatcher() {
  Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kMenuTouchPriority, true);
}

void Menu::onExit() {
  // The end of a touch that is under way will not reach a menu off the stage.
  stopTracking();
  Layer::onExit();
}

// ---- layout -------------------------------------------------------------------------------

void Menu::alignItemsVerticallyWithPadding(float padding) {
  // Heights 40 and 20 with padding 5 total 65: the first box spans 32.5 to -7.5, the second -12.5
  // to -32.5.
  float total = 0;
  for (const auto& child : children_) total += child->boundingBox().size.height;
  if (children_.size() > 1) total += padding * static_cast<float>(children_.size() - 1);

  // Each box is placed by its own extent, so any anchor point, scale or rotation stacks alike.
  float top = total / 2;
  for (const auto& child : children_) {
    const Rect box = child->boundingBox();
    const Point pos = child->getPosition();
    // Offsets from the node's position to its box, so that setting the position lands the box
    // where it is wanted.
    const float boxCentreX = box.minX() + box.size.width / 2 - pos.x;
    const float boxBottom = box.minY() - pos.y;
    child->setPosition(-boxCentreX, top - box.size.height - boxBottom);
    top -= box.size.height + padding;
  }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
  float total = 0;
  for (const auto& child : children_) total += child->boundingBox().size.width;
  if (children_.size() > 1) total += padding * static_cast<float>(children_.size() - 1);

  // Widths 100 and 50 with padding 10 start at -80: the boxes span -80 to 20 and 30 to 80.
  float left = -total / 2;
  for (const auto& child : children_) {
    const Rect box = child->boundingBox();
    const Point pos = child->getPosition();
    const float boxLeft = box.minX() - pos.x;
    const float boxCentreY = box.minY() + box.size.height / 2 - pos.y;
    child->setPosition(left - boxLeft, -boxCentreY);
    left += box.size.width + padding;
  }
}

// ---- touches ------------------------------------------------------------------------------

bool Menu::isShownOnScreen() const {
  if (!isRunning()) return false;
  for (const Node* node = this; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
  const Transform toWorld = nodeToWorldTransform();
  // A menu (or an ancestor) shrunk to nothing shows nothing to touch.
  if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return nullptr;
  const Point local = toWorld.inverse().apply(touch->getLocation());
  // From the end of the list, so the topmost child wins; hidden, disabled and empty items let the
  // touch through to those beneath.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(it->get());
    if (!item || !item->isVisible() || !item->isEnabled()) continue;
    const Rect area = item->rect();
    if (area.size.width <= 0 || area.size.height <= 0) continue;
    if (area.containsPoint(local)) return item;
  }
  return nullptr;
}

// The tracked item may have been removed, disabled or covered since the touch began; each of these
// counts as not being over it.
bool Menu::isOverTrackedItem(const Touch* touch) const {
  return tracked_ && tracked_->getParent() == this && isShownOnScreen() &&
         itemForTouch(touch) == tracked_.get();
}

bool Menu::touchBegan(Touch* touch) {
  // One touch at a time: a second finger is refused while an item is tracked.
  if (tracked_ || !isShownOnScreen()) return false;
  MenuItem* item = itemForTouch(touch);
  if (!item) return false;
  tracked_ = item;
  item->selected();
  return true;
}

void Menu::touchMoved(Touch* touch) {
  if (!tracked_) return;
  const bool over = isOverTrackedItem(touch);
  if (over && !tracked_->isSelected()) {
    tracked_->selected();
  } else if (!over && tracked_->isSelected()) {
    tracked_->unselected();
  }
}

void Menu::touchEnded(Touch* touch) {
  if (!tracked_) return;
  // The handler may take the menu (and the item) off the stage and drop the last references.
  const Ref<Menu> keepMenu(this);
  const Ref<MenuItem> item = tracked_;
  // Asked before stopTracking, which clears the item this test reads; the handler then runs with
  // no touch tracked.
  const bool over = isOverTrackedItem(touch);
  stopTracking();
  if (over) item->activate();
}

void Menu::touchCancelled(Touch* touch) {
  (void)touch;
  stopTracking();
}

void Menu::stopTracking() {
  // tracked_ is emptied first, so code run by unselected already sees no tracked item; the local
  // reference keeps the item alive meanwhile.
  const Ref<MenuItem> item = std::exchange(tracked_, Ref<MenuItem>());
  if (item && item->isSelected()) item->unselected();
}

}  // namespace eng
