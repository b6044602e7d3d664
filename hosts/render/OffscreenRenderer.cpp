#include "hosts/render/OffscreenRenderer.h"

#include "engine/platform/Log.h"

namespace tumbleroo::render {

namespace {
int driverIndex(const std::string& name) {
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
  }
  return -1;
}
}  // namespace

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(int width, int height, const std::string& driver,
                                                             std::string& error) {
  // Screenshots never need a display or a sound card, whatever the environment says.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("SDL video: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<OffscreenRenderer> out(new OffscreenRenderer);
  out->width_ = width;
  out->height_ = height;

  const bool software = driver == "software";
  if (!software) {
    const int index = driver.empty() ? -1 : driverIndex(driver);
    if (!driver.empty() && index < 0) {
      error = "no render driver " + driver;
      return nullptr;
    }
    out->window_ = SDL_CreateWindow("tumbleroo", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (out->window_) out->renderer_ = SDL_CreateRenderer(out->window_, index, SDL_RENDERER_ACCELERATED);
    if (!out->renderer_) {
      const std::string reason = SDL_GetError();
      if (!driver.empty()) {
        error = reason;
        return nullptr;
      }
      eng::logMessage(eng::LogPriority::Warn, "render",
                      "no GL through EGL (" + reason + "): drawing with SDL's software renderer");
      if (out->window_) SDL_DestroyWindow(out->window_);
      out->window_ = nullptr;
    }
  }
  if (!out->renderer_) {
    out->window_ = SDL_CreateWindow("tumbleroo", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    if (out->window_) out->renderer_ = SDL_CreateRenderer(out->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!out->renderer_) {
      error = std::string("software renderer: ") + SDL_GetError();
      return nullptr;
    }
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(out->renderer_, &info);
  out->driverName_ = info.name;
  // Drawn into a picture of its own in the order the pictures are read back in: reading it is
  // then a copy, where the window's own format (no alpha, another byte order) costs a conversion
  // of every pixel. Where a renderer has no such pictures, the window is drawn and read.
  out->picture_ = SDL_CreateTexture(out->renderer_, kPixelFormat, SDL_TEXTUREACCESS_TARGET, width, height);
  if (out->picture_ && SDL_SetRenderTarget(out->renderer_, out->picture_) != 0) {
    SDL_DestroyTexture(out->picture_);
    out->picture_ = nullptr;
  }
  return out;
}

OffscreenRenderer::~OffscreenRenderer() {
  if (picture_) SDL_DestroyTexture(picture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::vector<std::uint8_t> OffscreenRenderer::readPixels() const {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * height_ * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, kPixelFormat, pixels.data(), width_ * 4) != 0) {
    eng::logMessage(eng::LogPriority::Warn, "render",
                    std::string("cannot read the picture back: ") + SDL_GetError());
  }
  return pixels;
}

}  // namespace tumbleroo::render
