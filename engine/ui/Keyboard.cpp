#include "engine/ui/Keyboard.h"

#include <algorithm>

namespace eng {
namespace {

// Where a keyboard rests when hidden: the same rectangle just below the window's bottom edge.
Rect belowWindow(const Rect& keyboard) {
  return {keyboard.origin.x, -keyboard.size.height, keyboard.size.width, keyboard.size.height};
}

}  // namespace

KeyboardDelegate::~KeyboardDelegate() {
  Keyboard::shared().removeDelegate(this);
}

KeyboardClient::~KeyboardClient() {
  Keyboard::shared().forget(this);
}

Keyboard& Keyboard::shared() {
  // Never destroyed: delegates and clients of static lifetime unregister through it at exit.
  static Keyboard* keyboard = new Keyboard();
  return *keyboard;
}

// ---- clients ------------------------------------------------------------------------------

bool Keyboard::attach(KeyboardClient* client) {
  if (!client) return false;
  if (client != client_) {
    if (!client->canAttachWithKeyboard()) return false;
    if (KeyboardClient* previous = client_) {
      if (!previous->canDetachWithKeyboard()) return false;
      client_ = nullptr;
      previous->didDetachWithKeyboard();
    }
    client_ = client;
    client->didAttachWithKeyboard();
  }
  // Asked again for an attached client too: the player may have put the keyboard away meanwhile.
  requestOpen(true);
  return true;
}

bool Keyboard::detach(KeyboardClient* client) {
  if (!client || client != client_) return false;
  if (!client->canDetachWithKeyboard()) return false;
  client_ = nullptr;
  client->didDetachWithKeyboard();
  requestOpen(false);
  return true;
}

void Keyboard::forget(KeyboardClient* client) {
  if (!client || client != client_) return;
  client_ = nullptr;
  requestOpen(false);
}

void Keyboard::requestOpen(bool open) {
  // A copy, so a handler that replaces itself stays alive until it returns.
  if (const OpenRequestHandler handler = openRequest_) handler(open);
}

void Keyboard::insertText(const std::string& text) {
  if (client_ && !text.empty()) client_->insertText(text);
}

void Keyboard::deleteBackward() {
  if (client_) client_->deleteBackward();
}

// ---- notifications ------------------------------------------------------------------------

void Keyboard::addDelegate(KeyboardDelegate* delegate) {
  if (delegate && !isRegistered(delegate)) delegates_.push_back(delegate);
}

void Keyboard::removeDelegate(KeyboardDelegate* delegate) {
  delegates_.erase(std::remove(delegates_.begin(), delegates_.end(), delegate), delegates_.end());
}

bool Keyboard::isRegistered(const KeyboardDelegate* delegate) const {
  return std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end();
}

void Keyboard::notify(Phase phase, const KeyboardNotification& info) {
  // Delegates may register or go away while being told; only those still registered are called.
  const std::vector<KeyboardDelegate*> delegates = delegates_;
  for (KeyboardDelegate* delegate : delegates) {
    if (!isRegistered(delegate)) continue;
    switch (phase) {
      case Phase::WillShow:
        delegate->keyboardWillShow(info);
        break;
      case Phase::DidShow:
        delegate->keyboardDidShow(info);
        break;
      case Phase::WillHide:
        delegate->keyboardWillHide(info);
        break;
      case Phase::DidHide:
        delegate->keyboardDidHide(info);
        break;
    }
  }
}

void Keyboard::showKeyboard(const Rect& finalRect, float duration) {
  const KeyboardNotification info{shown_ ? rect_ : belowWindow(finalRect), finalRect, duration};
  shown_ = true;
  rect_ = finalRect;
  notify(Phase::WillShow, info);
  notify(Phase::DidShow, info);
}

void Keyboard::hideKeyboard(float duration) {
  if (!shown_) return;
  const KeyboardNotification info{rect_, belowWindow(rect_), duration};
  shown_ = false;
  notify(Phase::WillHide, info);
  notify(Phase::DidHide, info);
}

void Keyboard::reset() {
  client_ = nullptr;
  delegates_.clear();
  openRequest_ = nullptr;
  shown_ = false;
  rect_ = Rect();
}

}  // namespace eng
