#pragma once
// What a host hands the game between two frames, as a recording keeps it: touches in design
// points, keys and typed text, and the window's trips to the background, its new surface sizes
// and the keyboard it shows. The frame of an event is the number of director frames run before
// it reached the game; touches are delivered at the start of that frame, the rest at once.
#include <string>

#include "engine/base/Geometry.h"
#include "hosts/core/GameKey.h"

namespace tumbleroo::core {

enum class InputKind {
  TouchBegan,
  TouchMoved,
  TouchEnded,
  TouchCancelled,
  Key,        // one of the game's keys (key), pressed on the running scene
  Text,       // typed UTF-8 text (text), into the attached text field
  Backspace,  // the text field's keys
  Enter,
  Background,
  Foreground,
  Surface,         // the view's frame, in pixels (width × height)
  KeyboardShown,   // the on-screen keyboard slid in to rect over seconds
  KeyboardHidden,  // the on-screen keyboard slid out over seconds
};

struct InputEvent {
  long frame = 0;
  InputKind kind = InputKind::TouchBegan;
  int id = 0;           // touch id
  eng::Point design{};  // touch position, design points
  GameKey key = GameKey::Tap;
  std::string text{};
  int width = 0;  // surface, pixels
  int height = 0;
  eng::Rect rect{};   // keyboard, design points
  float seconds = 0;  // keyboard slide, seconds
  bool operator==(const InputEvent&) const = default;
};

}  // namespace tumbleroo::core
