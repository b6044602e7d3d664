#pragma once
// Puts things over whatever scene is showing: the key window with the advertisement picture,
// and the modal waiting message (a dark box with a spinning indicator and one line of text)
// that dims the screen and swallows every touch until it is dismissed.
#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

namespace eng {
class LayerColor;
class Menu;
}  // namespace eng

class TXNotificationCenter : public eng::Layer {
 public:
  static constexpr int kKeyWindowTag = 81234567;
  static constexpr int kTopZ = 2147483647;       // key window, message box
  static constexpr int kBelowTopZ = 2147483646;  // touch blocker, dimming
  static constexpr std::uint8_t kDimOpacity = 100;
  static constexpr float kDimInSeconds = 0.3f;    // scheduler time
  static constexpr float kDimOutSeconds = 0.2f;   // scheduler time
  static constexpr float kMessageBoxHeight = 25;  // points

  static TXNotificationCenter* shared();
  bool init() override;

  // The main layer (or scene) now showing; it gets a new key window each time, and everything
  // the center shows goes onto it.
  void setActivitySceneDelegate(eng::Node* scene);
  eng::Node* getActivityScene() const { return activityScene.get(); }
  void addKeyWindow();
  eng::Layer* getKeyWindow() const { return keyWindow.get(); }

  // Blocks touches, shows the text centred with the indicator, dims the screen.
  void showMessage(const std::string& text);
  // Undoes showMessage; does nothing while no message shows.
  void dismissMessage();
  // false lays a full-window touch blocker over the activity scene; true takes it away.
  void setTouchEnable(bool enable);
  // true dims the screen to opacity 100 in 0.3 s; false fades the dimming out in 0.2 s and
  // removes it.
  void setBackgroundColorVisible(bool visible);
  // The message box at the ratio of the window's size (0.5, 0.5: the middle).
  void showIndicatorMessage(const std::string& text, eng::Point ratio);
  // Takes the message box off the screen; getMessageBox still gives it afterwards.
  void removeIndicatorMessage();
  void onTouchBrake(eng::Object* sender);

  eng::Layer* getMessageBox() const { return messageBox.get(); }
  eng::Menu* getTouchBlocker() const { return touchBlocker.get(); }
  eng::LayerColor* getDimLayer() const { return dimLayer.get(); }

 private:
  // Held, not borrowed, so a message shown or dismissed after a scene change finds the old
  // nodes still alive (merely off the stage) instead of freed memory.
  eng::Ref<eng::Node> activityScene;
  eng::Ref<eng::Layer> keyWindow;
  eng::Ref<eng::Menu> touchBlocker;
  eng::Ref<eng::Layer> messageBox;
  eng::Ref<eng::LayerColor> dimLayer;
};
