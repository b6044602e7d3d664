#pragma once
// What a host hands the game between two frames, as a recording keeps it: touches in design
// points, keys and typed text, and the window's trips to the background, its new surface sizes
// and the keyboard it shows. The frame of an event is the number of director frames run before
// it reached the game; touches are delivered at the start of that frame, the rest at once.
#include <string>

#include "engine/base/Geometry.h"
#include "hosts/core/GameKey.h"

namespace tumbleroo::replay {

enum class InputKind {
  TouchBegan,
  TouchMoved,
  TouchEnded,
  TouchCancelled,
  Key,             // one of the game's keys (key), pressed on the running scene
  Text,            // typed UTF-8 text (text), into the attached text field
  Backspace,       // the text field's keys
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
  int id = 0;          // touch id
  eng::Point design{};  // touch position, design points
  input::GameKey key = input::GameKey::Tap;
  std::string text{};
  int width = 0;       // surface, pixels
  int height = 0;
  eng::Rect rect{};    // keyboard, design points
  float seconds = 0;   // keyboard slide, seconds
  bool operator==(const InputEvent&) const = default;
};

// What the platform told the game (the bests, the friends list, the log-in states, whether the
// store has answered a purchase), in the order the game asked.
enum class AnswerKind { PersonalBest, AllTimeBest, Friends, FacebookLogin, TwitterLogin, PurchaseFinished };

struct PlatformAnswer {
  long frame = 0;
  AnswerKind kind = AnswerKind::PersonalBest;
  long number = 0;           // the best in points, or 1 / 0 for a log-in state or a purchase
  bool hasText = false;      // the friends list: false when the platform had none
  std::string text;          // the friends list's JSON
  bool operator==(const PlatformAnswer&) const = default;
};

}  // namespace tumbleroo::replay
