#pragma once
// What the on-screen keyboard types into (a text field). At most one client is attached at a
// time; a client that is destroyed while attached is let go without being asked.
#include <string>

namespace eng {

class KeyboardClient {
 public:
  virtual ~KeyboardClient();

  // Asked before the client is attached or detached; false refuses.
  virtual bool canAttachWithKeyboard() { return true; }
  virtual bool canDetachWithKeyboard() { return true; }
  virtual void didAttachWithKeyboard() {}
  virtual void didDetachWithKeyboard() {}

  // Typed text, UTF-8; a line feed stands for the Enter key.
  virtual void insertText(const std::string& text) = 0;
  // The backspace key.
  virtual void deleteBackward() = 0;
};

}  // namespace eng
