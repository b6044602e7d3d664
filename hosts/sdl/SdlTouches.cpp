/*
 * Turns left-button and finger events into began, moved and ended touches in design points. The
 * mouse and each finger down have a stored last position, so a touch whose release was missed can
 * still be ended where it was before a new one begins. An event that belongs to no open touch is
 * declined, which lets the caller offer it elsewhere.
 */
#include "hosts/sdl/SdlTouches.h"

#include "engine/scene/Director.h"

namespace tumbleroo::sdl {

namespace {
constexpr int kMouseTouchId = 0;
}  // namespace

eng::Point SdlTouches::fromPixels(float x, float y) const {
  return eng::GLView::shared()->viewToDesign({x, y});
}

int SdlTouches::freeFingerId() const {
  // Ids are reused from the bottom: with 1 and 3 held the next finger gets 2. The search ends
  // because fingers_ is finite.
  for (int id = kMouseTouchId + 1;; ++id) {
    bool taken = false;
    for (const auto& [key, finger] : fingers_) taken = taken || finger.id == id;
    if (!taken) return id;
  }
}

bool SdlTouches::handle(const SDL_Event& event, int windowWidth, int windowHeight) {
  const eng::Size frame = eng::GLView::shared()->getFrameSize();
  // Window coordinates to drawable pixels (they differ on high-density screens).
  auto mousePoint = [&](int x, int y) {
    // A window 960 wide over a frame of 1920 gives 2, so x 100 becomes pixel 200. A size of 0
    // falls back to 1 to avoid dividing by zero.
    const float sx = windowWidth > 0 ? frame.width / static_cast<float>(windowWidth) : 1;
    const float sy = windowHeight > 0 ? frame.height / static_cast<float>(windowHeight) : 1;
    return fromPixels(static_cast<float>(x) * sx, static_cast<float>(y) * sy);
  };
  auto fingerPoint = [&](const SDL_TouchFingerEvent& f) {
    // SDL gives finger positions as fractions of the window, 0 to 1, so the frame size alone
    // scales them.
    return fromPixels(f.x * frame.width, f.y * frame.height);
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Fingers arrive as finger events; SDL's mouse copies of them would touch twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
      if (mouseDown_) input_.touchEnded(kMouseTouchId, mouseDesign_);  // the release went elsewhere
      mouseDown_ = true;
      mouseDesign_ = mousePoint(event.button.x, event.button.y);
      input_.touchBegan(kMouseTouchId, mouseDesign_);
      return true;
    case SDL_MOUSEMOTION:
      // Motion counts only as a drag; with the button up there is no touch to move.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
      mouseDesign_ = mousePoint(event.motion.x, event.motion.y);
      input_.touchMoved(kMouseTouchId, mouseDesign_);
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_) {
        return false;
      }
      mouseDown_ = false;
      mouseDesign_ = mousePoint(event.button.x, event.button.y);
      input_.touchEnded(kMouseTouchId, mouseDesign_);
      return true;
    case SDL_FINGERDOWN: {
      auto known = fingers_.find(event.tfinger.fingerId);
      if (known != fingers_.end()) {
        // A second press under the same SDL id ends the old touch first. Erasing it before
        // freeFingerId() runs also frees its id for the new one.
        input_.touchEnded(known->second.id, known->second.design);
        fingers_.erase(known);
      }
      const Finger finger{freeFingerId(), fingerPoint(event.tfinger)};
      fingers_.emplace(event.tfinger.fingerId, finger);
      input_.touchBegan(finger.id, finger.design);
      return true;
    }
    case SDL_FINGERMOTION: {
      auto known = fingers_.find(event.tfinger.fingerId);
      if (known == fingers_.end()) return false;
      known->second.design = fingerPoint(event.tfinger);
      input_.touchMoved(known->second.id, known->second.design);
      return true;
    }
    case SDL_FINGERUP: {
      auto known = fingers_.find(event.tfinger.fingerId);
      if (known == fingers_.end()) return false;
      // Ends at the position of the release itself, not at the last one stored by a motion.
      input_.touchEnded(known->second.id, fingerPoint(event.tfinger));
      fingers_.erase(known);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace tumbleroo::sdl
