#pragma once
// The SDL host that the desktop window and the browser share: 960 × 640 and resizable down to
// the design size, to the full screen and back (F11, Alt+Enter), the design space letterboxed
// into its drawable, fixed 1/60 s director steps, mouse, fingers, keys and game controllers into
// the engine, the draw list on screen with the platform's notices over it.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "hosts/core/FrameDriver.h"
#include "hosts/core/GameInput.h"
#include "hosts/render/DrawListRenderer.h"
#include "hosts/sdl/AdAreaOverlay.h"
#include "hosts/sdl/AutoPlayer.h"
#include "hosts/sdl/FrameEvents.h"
#include "hosts/sdl/FramePacer.h"
#include "hosts/sdl/NoticeOverlay.h"
#include "hosts/sdl/SdlGamepads.h"
#include "hosts/sdl/SdlKeyboard.h"
#include "hosts/sdl/SdlTouches.h"

namespace tumbleroo::replay {
class ReplaySession;
}
namespace tumbleroo::trace {
class SceneTrace;
}

namespace tumbleroo::sdl {

class SdlHost {
 public:
  static constexpr int kWindowWidth = 960;  // twice the design size
  static constexpr int kWindowHeight = 640;
  // The design size: in a smaller window the game's smallest texts would fall below a pixel per
  // point and stop reading.
  static constexpr int kMinimumWidth = 480;
  static constexpr int kMinimumHeight = 320;

  // Opens the window and its renderer; none, with SDL's reason in `error`, when it cannot.
  static std::unique_ptr<SdlHost> create(std::string& error);
  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // The drawable's size in pixels: the surface the library is given.
  int surfaceWidth() const;
  int surfaceHeight() const;
  std::string describe() const;  // video and render drivers, for the start-up line
  SDL_Window* window() const { return window_; }

  // Runs until the window is closed or Q is pressed or, with autoplayFrames, until that many
  // frames were played by the auto player, or a replay's last recorded frame. Returns the exit
  // status.
  int run(std::optional<long> autoplayFrames);
  // The frame loop one turn at a time, for a platform that calls back once per display frame
  // (the browser): begin, then advance on every call; run is these two in a loop.
  void begin(std::optional<long> autoplayFrames);
  // The director steps due by the wall clock (at most `most`), each after the events that came
  // before it, and a draw when any ran; with none due, only the events. Returns the steps run.
  int advance(int most = std::numeric_limits<int>::max());
  // advance in its two parts, for a platform that times them apart (the browser's benchmark):
  // the events and due steps, then, when any ran, the draw of the frame they left.
  int stepDue(int most);
  void present();
  std::uint64_t stepsRun() const { return frames_.framesRun(); }
  // Whether closing the window or Q ends the run (true); a page is closed by its tab, not by
  // the game, so the browser turns it off.
  void setQuittable(bool quittable) { quittable_ = quittable; }
  // Whether the window's own events (hidden, minimised, focus lost) send the game to the
  // background, as by default. A page turns them off and says itself when its tab is hidden and
  // shown (setHidden): the browser hands SDL's copies of those over only with the next animation
  // frame, once the tab is back.
  void setBackgroundFromWindow(bool fromWindow) { backgroundFromWindow_ = fromWindow; }
  // The platform hid the window (true) or showed it again: the game goes to the background or
  // comes back at once.
  void setHidden(bool hidden);
  int autoplayTaps() const { return autoplayer_ ? autoplayer_->taps() : 0; }

  // Where notices for the window come from (the platform stand-in's queue), asked once a frame
  // until it has none; none installed: no notices.
  using NoticeSource = std::function<std::optional<std::string>()>;
  void setNoticeSource(NoticeSource source) { noticeSource_ = std::move(source); }
  const NoticeOverlay& notices() const { return notices_; }
  const SdlGamepads& gamepads() const { return gamepads_; }
  // Draws where the platform's advertising banner would show (none is shown here), for a look
  // at the layout.
  void setShowAdArea(bool show) {
    if (show)
      adArea_.emplace();
    else
      adArea_.reset();
  }
  // The door of everything the window hands the game (a recording attaches to it), its keys
  // among them, and the frames that count the run.
  core::GameInput& input() { return input_; }
  core::GameKeys& keys() { return input_.keys(); }
  const core::FrameDriver& frames() const { return frames_; }
  // Not owned. With a replay the game is fed the recorded input and nothing of the window's
  // (which still shows it, and closes); none plays.
  void setReplay(replay::ReplaySession* replay) { replay_ = replay; }
  // Not owned; stamped around every frame.
  void setSceneTrace(trace::SceneTrace* trace) { trace_ = trace; }

 private:
  SdlHost(SDL_Window* window, SDL_Renderer* renderer);
  void pollEvents();
  void handleWindowEvent(const SDL_WindowEvent& event);
  void updateBackground();
  void toggleFullscreen();
  void updateFrameSize();
  void pushTap(eng::Point design);
  void stepOnce();
  void takeNotices();
  render::ViewMapping mapping() const;
  void draw();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  render::DrawListRenderer drawer_;
  core::FrameDriver frames_;  // feeds the director its frames and touches
  core::GameInput input_{frames_};
  SdlTouches touches_{input_};
  SdlKeyboard keyboard_{input_};
  SdlGamepads gamepads_;
  FramePacer pacer_;
  FrameEvents frameEvents_;
  std::optional<AutoPlayer> autoplayer_;
  NoticeSource noticeSource_;
  NoticeOverlay notices_;
  std::optional<AdAreaOverlay> adArea_;
  std::optional<long> autoplayFrames_;
  long framesRun_ = 0;
  bool quittable_ = true;
  bool backgroundFromWindow_ = true;
  replay::ReplaySession* replay_ = nullptr;
  trace::SceneTrace* trace_ = nullptr;
  bool quit_ = false;
  bool hidden_ = false;
  bool unfocused_ = false;
  bool background_ = false;
};

}  // namespace tumbleroo::sdl
