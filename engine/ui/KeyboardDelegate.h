#pragma once
// Receivers of the on-screen keyboard's notifications. A delegate registers with
// Keyboard::shared().addDelegate and is unregistered at the latest when it is destroyed.
#include "engine/base/Geometry.h"

namespace eng {

struct KeyboardNotification {
  Rect begin;          // where the keyboard was, design points
  Rect end;            // where it will be when its animation is over, design points
  float duration = 0;  // seconds of the keyboard's animation
};

class KeyboardDelegate {
 public:
  virtual ~KeyboardDelegate();
  virtual void keyboardWillShow(const KeyboardNotification& info) { (void)info; }
  virtual void keyboardDidShow(const KeyboardNotification& info) { (void)info; }
  virtual void keyboardWillHide(const KeyboardNotification& info) { (void)info; }
  virtual void keyboardDidHide(const KeyboardNotification& info) { (void)info; }
};

}  // namespace eng
