#pragma once
// The modal dialog: a popup with a tinted title bar, up to three lines of text, an optional
// content layer and the two buttons Cancel and Confirm. While it shows, the screen behind is
// dimmed and every touch outside its buttons is swallowed. The caller's menu items are the
// buttons' actions: pressing a button activates the matching item and then closes the dialog.
//
// The dialog object itself is never on the stage: show() builds a container layer on the
// running scene, and the container keeps the dialog alive until it goes.
#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/Layer.h"

namespace eng {
class LayerColor;
}

class TLAlert : public eng::Layer {
 public:
  static constexpr int kCancelTag = 0;
  static constexpr int kConfirmTag = 1;
  static constexpr eng::Color4B kDefaultTint{100, 100, 100, 200};
  static constexpr std::uint8_t kDimOpacity = 100;
  static constexpr float kDimInSeconds = 0.2f;   // scheduler time
  static constexpr float kDimOutSeconds = 0.1f;  // scheduler time

  // A dialog with the default tint, shown at once. A null message leaves the third line empty;
  // null items make their buttons only close the dialog. Note the order: cancel item first.
  static TLAlert* alert(const char* overview, const char* title, const char* message,
                        eng::MenuItem* cancelItem, eng::MenuItem* confirmItem);
  // A dialog to configure before show(); autoreleased.
  static TLAlert* create();

  // A null text keeps the overview line; the tint is always taken.
  void setupOverview_WithTint(const char* text, eng::Color4B color);
  void setupTitle(const std::string& text) { titleText = text; }
  void setupMessage(const std::string& text) { messageText = text; }
  // The confirm item's label text also becomes the Confirm button's text.
  void setupConfirm(eng::MenuItem* item) { confirmItem = item; }
  void setupCancel(eng::MenuItem* item) { cancelItem = item; }
  // Shown above everything else of the dialog.
  void setupCustomLayer_Content(eng::Layer* layer) { customLayer = layer; }

  // Builds the dialog on the running scene, pops it open (0.3 s) and dims the screen behind.
  void show();
  // true dims to opacity 100 in 0.2 s; false fades back out in 0.1 s and removes the dimming.
  void setBackgroundColorVisible(bool visible);
  // Both buttons' handler: tag 0 activates the cancel item, tag 1 the confirm item; either way
  // the dialog closes.
  void onMenuItem(eng::Object* sender);

  // While shown: the layer on the running scene that holds everything; none before show().
  eng::Layer* getContainer() const { return container; }
  // The Cancel button of the dialog shown topmost on the scene, or none (for hosts' keys).
  static eng::MenuItem* shownCancelButton(const eng::Node* scene);
  eng::Color4B getTint() const { return tint; }

 protected:
  TLAlert() = default;

 private:
  class Container;
  friend class Container;
  void addTextLine(const std::string& text, float fontSize, eng::Point position);
  std::string confirmButtonText() const;

  eng::Layer* container = nullptr;  // a Container, owned by the running scene; it owns this dialog
  eng::Ref<eng::Layer> customLayer;
  eng::Ref<eng::LayerColor> dimLayer;
  std::string overviewText;
  std::string titleText;
  std::string messageText;
  eng::Color4B tint = kDefaultTint;
  eng::Ref<eng::MenuItem> cancelItem;
  eng::Ref<eng::MenuItem> confirmItem;
};
