/*
 * Runs the game in an SDL window: opens it, paces fixed steps by the clock, hands events to the
 * game's input and draws the result. begin() resets the run; each advance() then calls stepDue(),
 * which polls events, steps the director and moves the notices on for every step due, and
 * present(), which draws once however many steps ran. The loops end through quit_, and a set
 * replay_ keeps live input, resizes and background changes from the game.
 */
#include "hosts/sdl/SdlHost.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Keyboard.h"
#include "hosts/core/GamePause.h"
#include "hosts/replay/ReplaySession.h"
#include "hosts/sdl/SdlGameKeys.h"
#include "hosts/sdl/SdlWindowKeys.h"
#include "hosts/trace/SceneTrace.h"

namespace tumbleroo::sdl {

namespace {
double secondsNow() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

// Each failure takes down what was opened before it, in reverse order, so a null result leaves
// behind neither a window nor the video start made here.
std::unique_ptr<SdlHost> SdlHost::create(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("SDL video: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Window* window =
      SDL_CreateWindow("Tumbleroo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                       kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = std::string("window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) {
    eng::logMessage(
        eng::LogPriority::Warn, "desktop",
        std::string("no accelerated renderer (") + SDL_GetError() + "): using SDL's software renderer");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    error = std::string("renderer: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Making the GL renderer hides and shows the window again: that is no trip to the background.
  SDL_PumpEvents();
  // A flush drops only what is already in SDL's queue, so the pump has to come first to bring the
  // pending window events in.
  SDL_FlushEvent(SDL_WINDOWEVENT);
  return std::unique_ptr<SdlHost>(new SdlHost(window, renderer));
}

SdlHost::SdlHost(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer), drawer_(renderer) {}

SdlHost::~SdlHost() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlHost::surfaceWidth() const {
  int w = 0;
  SDL_GetRendererOutputSize(renderer_, &w, nullptr);
  return w;
}

int SdlHost::surfaceHeight() const {
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, nullptr, &h);
  return h;
}

std::string SdlHost::describe() const {
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer_, &info);
  return std::string("video ") + SDL_GetCurrentVideoDriver() + ", renderer " + info.name + ", surface " +
         std::to_string(surfaceWidth()) + " x " + std::to_string(surfaceHeight());
}

void SdlHost::updateFrameSize() {
  // A replay's game keeps the recorded surface; the picture alone follows the window.
  if (replay_) return;
  const eng::Size frame = eng::GLView::shared()->getFrameSize();
  const int width = surfaceWidth(), height = surfaceHeight();
  // Compared first because begin() calls this too, and an unchanged size should not reach the game
  // as a resize.
  if (frame != eng::Size(static_cast<float>(width), static_cast<float>(height)))
    input_.resizeSurface(width, height);
}

void SdlHost::updateBackground() {
  // Either flag alone keeps the game in the background. Minimising may raise both, yet the game
  // leaves once, on the first change, and comes back only when both are down.
  const bool background = hidden_ || unfocused_;
  if (background == background_ || replay_) return;
  background_ = background;
  if (background) {
    core::leaveForeground(input_);
  } else {
    input_.enterForeground();
  }
}

void SdlHost::toggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    eng::logMessage(eng::LogPriority::Warn, "desktop", std::string("no full screen: ") + SDL_GetError());
  }
}

void SdlHost::setHidden(bool hidden) {
  // Set without looking at backgroundFromWindow_, which gates only the window's own events.
  hidden_ = hidden;
  updateBackground();
}

void SdlHost::handleWindowEvent(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    updateFrameSize();
    return;
  }
  // Size changes are dealt with above this test, so a platform that turns the background events
  // off still gets its resizes.
  if (!backgroundFromWindow_) return;
  switch (event.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      hidden_ = true;
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
      hidden_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      unfocused_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      unfocused_ = false;
      break;
    default:
      break;
  }
  updateBackground();
}

void SdlHost::pollEvents() {
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  SDL_Event event;
  while (frameEvents_.next(event)) {
    if (event.type == SDL_QUIT) {
      quit_ = quit_ || quittable_;
    } else if (event.type == SDL_WINDOWEVENT) {
      handleWindowEvent(event.window);
      // A resize in the middle of the queue changes the scale for the clicks behind it, so the
      // size is read again for touches_.
      SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    } else if (isFullscreenToggle(event)) {
      toggleFullscreen();
    } else if (replay_) {
      // The recording feeds the game; the window only closes (Q or its close button).
      if (gameKeyFor(event, false) == core::GameKey::Quit) quit_ = true;
    } else if (SdlGamepads::isGamepadEvent(event)) {
      if (const auto key = gamepads_.handle(event, eng::Director::shared()->getRunningScene()))
        input_.pressKey(*key);
    } else if (!touches_.handle(event, windowWidth, windowHeight)) {
      // While the player types, the keys are text; only Escape still means Back.
      if (const auto key = gameKeyFor(event, eng::Keyboard::shared().isShown())) {
        input_.pressKey(*key);
        if (*key == core::GameKey::Quit) quit_ = quit_ || quittable_;
      } else {
        keyboard_.handle(event);
      }
    }
  }
  if (FrameEvents::takeWaitingQuit()) quit_ = quit_ || quittable_;
}

// The auto player's taps go in as mouse clicks, the way a player's would.
void SdlHost::pushTap(eng::Point design) {
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  const eng::Size frame = eng::GLView::shared()->getFrameSize();
  const eng::Point pixels = eng::GLView::shared()->designToView(design);
  SDL_Event event{};
  event.button.windowID = SDL_GetWindowID(window_);
  event.button.which = 0;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.clicks = 1;
  // Undoes the scaling that SdlTouches applies to mouse positions: pixel x 960 in a frame 1920
  // wide becomes x 480 in a window 960 wide.
  event.button.x = static_cast<int>(pixels.x * static_cast<float>(windowWidth) / frame.width);
  event.button.y = static_cast<int>(pixels.y * static_cast<float>(windowHeight) / frame.height);
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.state = SDL_PRESSED;
  SDL_PushEvent(&event);
  event.type = SDL_MOUSEBUTTONUP;
  event.button.state = SDL_RELEASED;
  SDL_PushEvent(&event);
}

void SdlHost::takeNotices() {
  if (noticeSource_) {
    while (std::optional<std::string> text = noticeSource_()) notices_.show(*text);
  }
  // The notices age by the director's fixed step, not by the clock: at 1/60 s a notice of 3 s
  // lasts 180 steps, however late those steps run.
  notices_.step(static_cast<float>(eng::Director::shared()->getAnimationInterval()));
}

// The view's frame is the drawable, except in a replay, whose game keeps the recorded surface.
render::ViewMapping SdlHost::mapping() const {
  const eng::GLView& view = *eng::GLView::shared();
  return replay_ ? render::ViewMapping::fit(view.getDesignResolutionSize(), surfaceWidth(), surfaceHeight())
                 : render::ViewMapping::of(view);
}

void SdlHost::draw() {
  drawer_.render(
      eng::Director::shared()->getDrawList(), mapping(),
      {adArea_ ? &adArea_->drawList() : nullptr, notices_.isShowing() ? &notices_.drawList() : nullptr});
  SDL_RenderPresent(renderer_);
}

// Everything between two frames reaches the game before the frame that follows: the window's
// input (or the recorded input of that frame), then the keyboard the game asked for.
void SdlHost::stepOnce() {
  if (replay_) {
    replay_->feed(input_);
  } else {
    keyboard_.applyRequests();
  }
  // The trace brackets the director step alone; the input fed above is already in when
  // beforeFrame() is called.
  if (trace_) trace_->beforeFrame();
  frames_.step(1);
  if (trace_) trace_->afterFrame();
}

void SdlHost::begin(std::optional<long> autoplayFrames) {
  autoplayFrames_ = autoplayFrames;
  if (autoplayFrames) autoplayer_.emplace();
  quit_ = false;
  framesRun_ = 0;
  updateFrameSize();
  // Done last, with a fresh reading of the clock, so the time spent on the set-up above is not
  // handed to the pacer as time to catch up.
  pacer_.restart(secondsNow());
}

int SdlHost::advance(int most) {
  const int ran = stepDue(most);
  if (ran > 0) present();
  return ran;
}

void SdlHost::present() {
  // Only the drawing stops while hidden; stepDue() goes on stepping the director.
  if (!hidden_) draw();
}

int SdlHost::stepDue(int most) {
  const int due = std::min(pacer_.due(secondsNow()), most);
  if (due == 0) {
    // With no step due the events are still read, so closing or resizing the window does not wait
    // for the next frame.
    pollEvents();
    return 0;
  }
  eng::Director* director = eng::Director::shared();
  int ran = 0;
  for (; ran < due && !quit_; ++ran) {
    if (autoplayer_) {
      // Pushed before the poll below, so the tap goes through the same queue and scaling as a real
      // click.
      if (const auto tap = autoplayer_->plan(director->getRunningScene())) pushTap(*tap);
    }
    // A quit found here does not cut the turn short: this step still runs, and the loop's own test
    // stops the next one.
    pollEvents();
    // Tested before stepOnce(), which would otherwise ask the replay for a frame past its last.
    if (replay_ && replay_->finished()) {
      quit_ = true;
      break;
    }
    stepOnce();
    frameEvents_.frameRan();
    takeNotices();
    // The count goes up after the step, so a limit of 60 ends the run once the 60th frame has been
    // played.
    if (autoplayFrames_ && ++framesRun_ >= *autoplayFrames_) quit_ = true;
  }
  return ran;
}

int SdlHost::run(std::optional<long> autoplayFrames) {
  begin(autoplayFrames);
  while (!quit_) {
    if (advance() > 0) continue;
    const double wait = pacer_.untilNext(secondsNow());
    // The waits below take whole milliseconds, so 7.4 ms is waited as 7; the last millisecond or
    // less is spent looping, as a wait of 0 would be no wait.
    if (wait <= 0.001) continue;
    // Events this frame may not take would end the wait at once: sleep instead.
    if (frameEvents_.spent()) {
      SDL_Delay(static_cast<Uint32>(wait * 1000));
    } else {
      // With a null event SDL leaves what woke it in the queue, where the next pollEvents() finds
      // it.
      SDL_WaitEventTimeout(nullptr, static_cast<int>(wait * 1000));
    }
  }
  return 0;
}

}  // namespace tumbleroo::sdl
