#pragma once
// The one on-screen keyboard of the process. The game attaches a client (a text field) to it
// and registers delegates for its notifications; the host, which owns the real keyboard, is
// asked to open and close it and feeds it typed text, the backspace and Enter keys, and the
// keyboard's rectangle as it shows and hides. The headless host and the tests play the host.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/ui/KeyboardClient.h"
#include "engine/ui/KeyboardDelegate.h"

namespace eng {

class Keyboard {
 public:
  static Keyboard& shared();

  // ---- game side -----------------------------------------------------------------------------
  // Makes the client the receiver of typing, after letting go of the previous one; asks the host
  // to open the keyboard when none was attached. False when either client refuses.
  bool attach(KeyboardClient* client);
  // Lets go of the client and asks the host to close the keyboard. False when the client is not
  // the attached one or refuses.
  bool detach(KeyboardClient* client);
  KeyboardClient* getAttachedClient() const { return client_; }
  // Lets go of a client that is going away, without asking it.
  void forget(KeyboardClient* client);

  void addDelegate(KeyboardDelegate* delegate);
  void removeDelegate(KeyboardDelegate* delegate);
  bool isRegistered(const KeyboardDelegate* delegate) const;

  // ---- host side -----------------------------------------------------------------------------
  // Called with true when the game wants the keyboard open, false when it wants it closed.
  using OpenRequestHandler = std::function<void(bool open)>;
  void setOpenRequestHandler(OpenRequestHandler handler) { openRequest_ = std::move(handler); }
  bool isOpenRequested() const { return client_ != nullptr; }

  // Typing goes to the attached client; without one it is dropped.
  void insertText(const std::string& text);
  void deleteBackward();
  void pressEnter() { insertText("\n"); }

  // The keyboard has appeared, ending at `finalRect` (design points): delegates are told that it
  // will show and then that it did.
  void showKeyboard(const Rect& finalRect, float duration = 0);
  // The keyboard slides down out of the window: delegates are told that it will hide and then
  // that it did. Nothing happens while it is not shown.
  void hideKeyboard(float duration = 0);
  bool isShown() const { return shown_; }
  // The rectangle of the shown keyboard, design points; empty while hidden.
  Rect getRect() const { return shown_ ? rect_ : Rect(); }

  // Lets go of the client and every delegate, hides the keyboard and drops the host's handler
  // (hosts and tests start afresh).
  void reset();

 private:
  Keyboard() = default;
  enum class Phase { WillShow, DidShow, WillHide, DidHide };
  void notify(Phase phase, const KeyboardNotification& info);
  void requestOpen(bool open);

  KeyboardClient* client_ = nullptr;
  std::vector<KeyboardDelegate*> delegates_;
  OpenRequestHandler openRequest_;
  bool shown_ = false;
  Rect rect_;
};

}  // namespace eng
