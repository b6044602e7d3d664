#pragma once
// The one door through which a host hands the game its input: touches, the game's keys, typed
// text, the trips to the background, new surface sizes and the on-screen keyboard. A recording
// host listens and writes every event as it passes; a replay hands the recorded events to the
// same door, so both runs feed the game alike.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "hosts/core/FrameDriver.h"
#include "hosts/core/GameKeys.h"
#include "hosts/core/InputEvent.h"

namespace tumbleroo::core {

class GameInput {
 public:
  // Touches go to the game through `frames`, which also counts the frames.
  explicit GameInput(FrameDriver& frames) : frames_(frames), keys_(frames) {}

  // Hears every event before it acts, stamped with the frames run before it (a recording
  // writes it); none stops listening.
  using Listener = std::function<void(const InputEvent&)>;
  void setListener(Listener listener) { listener_ = std::move(listener); }

  void touchBegan(int id, eng::Point design) { touch(InputKind::TouchBegan, id, design); }
  void touchMoved(int id, eng::Point design) { touch(InputKind::TouchMoved, id, design); }
  void touchEnded(int id, eng::Point design) { touch(InputKind::TouchEnded, id, design); }
  void touchCancelled(int id, eng::Point design) { touch(InputKind::TouchCancelled, id, design); }
  // A key taps the button it stands for on the running scene (see KeyTargets.h).
  void pressKey(GameKey key);
  // A key the host presses for the player (the pause button on the way to the background): not
  // pressed again before a frame has run, since the first press has not landed yet (a page
  // hidden, shown and hidden again before its next animation frame), so its button is tapped once.
  void pressKeyForPlayer(GameKey key);
  GameKeys& keys() { return keys_; }
  // Into the text field the game attached to the keyboard.
  void typeText(const std::string& utf8);
  void pressBackspace() { simple(InputKind::Backspace); }
  void pressEnter() { simple(InputKind::Enter); }
  void enterBackground() { simple(InputKind::Background); }
  void enterForeground() { simple(InputKind::Foreground); }
  // The surface's new size in pixels: the view's frame.
  void resizeSurface(int width, int height);
  // The on-screen keyboard slides in to `rect` (design points) or out, over `seconds`.
  void showKeyboard(eng::Rect rect, float seconds);
  void hideKeyboard(float seconds);

  // Hands the game one event (its frame is only recorded, not checked).
  void apply(const InputEvent& event);

 private:
  void touch(InputKind kind, int id, eng::Point design);
  void simple(InputKind kind);

  FrameDriver& frames_;
  GameKeys keys_;
  Listener listener_;
  struct Pressed {
    GameKey key;
    std::uint64_t frame;  // frames run before the press
  };
  std::optional<Pressed> pressedForPlayer_;
};

}  // namespace tumbleroo::core
