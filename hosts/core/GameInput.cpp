/*
 * Each input becomes an InputEvent and goes through apply(), which tells the listener first and
 * then acts by kind. The other methods fill in the fields their kind uses, so an event handed
 * straight to apply() takes the same path. Touches and the taps of keys wait in the frame driver
 * for the next frame; text, background trips, surface sizes and the on-screen keyboard act at
 * once.
 */
#include "hosts/core/GameInput.h"

#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/ui/Keyboard.h"

namespace tumbleroo::core {

void GameInput::touch(InputKind kind, int id, eng::Point design) {
  apply({.kind = kind, .id = id, .design = design});
}
void GameInput::pressKey(GameKey key) {
  apply({.kind = InputKind::Key, .key = key});
}
void GameInput::pressKeyForPlayer(GameKey key) {
  const std::uint64_t now = frames_.framesRun();
  // Two calls with Back while framesRun() is 120 make one press; at 121 the key goes through
  // again. Another key in the same frame is not held back and takes the remembered one's place.
  if (pressedForPlayer_ && pressedForPlayer_->key == key && pressedForPlayer_->frame == now) return;
  pressedForPlayer_ = Pressed{key, now};
  pressKey(key);
}
void GameInput::typeText(const std::string& utf8) {
  apply({.kind = InputKind::Text, .text = utf8});
}
void GameInput::simple(InputKind kind) {
  apply({.kind = kind});
}
void GameInput::resizeSurface(int width, int height) {
  apply({.kind = InputKind::Surface, .width = width, .height = height});
}
void GameInput::showKeyboard(eng::Rect rect, float seconds) {
  apply({.kind = InputKind::KeyboardShown, .rect = rect, .seconds = seconds});
}
void GameInput::hideKeyboard(float seconds) {
  apply({.kind = InputKind::KeyboardHidden, .seconds = seconds});
}

void GameInput::apply(const InputEvent& event) {
  if (listener_) {
    // The stamp goes on a copy, so the listener hears this run's frame count, whatever frame the
    // event came with, and the caller's event stays as it was.
    InputEvent stamped = event;
    stamped.frame = static_cast<long>(frames_.framesRun());
    listener_(stamped);
  }
  eng::Keyboard& keyboard = eng::Keyboard::shared();
  eng::Application* app = eng::Application::shared();
  switch (event.kind) {
    case InputKind::TouchBegan:
      frames_.touchDown(event.id, event.design);
      break;
    case InputKind::TouchMoved:
      frames_.touchMove(event.id, event.design);
      break;
    case InputKind::TouchEnded:
      frames_.touchUp(event.id, event.design);
      break;
    case InputKind::TouchCancelled:
      frames_.touchCancel(event.id, event.design);
      break;
    case InputKind::Key:
      // The tap's place is worked out now, on the scene running now, though the tap itself is
      // delivered with the next frame.
      keys_.press(event.key);
      break;
    case InputKind::Text:
      keyboard.insertText(event.text);
      break;
    case InputKind::Backspace:
      keyboard.deleteBackward();
      break;
    case InputKind::Enter:
      keyboard.pressEnter();
      break;
    case InputKind::Background:
      // With no application there is nobody to tell, but the listener has already heard the event.
      if (app) app->applicationDidEnterBackground();
      break;
    case InputKind::Foreground:
      if (app) app->applicationWillEnterForeground();
      break;
    case InputKind::Surface:
      eng::GLView::shared()->setFrameSize(static_cast<float>(event.width), static_cast<float>(event.height));
      break;
    case InputKind::KeyboardShown:
      keyboard.showKeyboard(event.rect, event.seconds);
      break;
    case InputKind::KeyboardHidden:
      keyboard.hideKeyboard(event.seconds);
      break;
  }
}

}  // namespace tumbleroo::core
