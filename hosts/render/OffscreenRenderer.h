#pragma once
// A window nobody sees and its renderer, on SDL's offscreen video driver: Mesa's software GL
// through EGL where it is available, SDL's software renderer where it is not. What is drawn
// goes into a picture of the renderer's, not onto the window, and is only ever read back.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tumbleroo::render {

class OffscreenRenderer {
 public:
  // `driver` names the SDL render driver ("opengl", "opengles2", "software"); empty takes the
  // first accelerated one and falls back to software with a log line. None, with the reason in
  // `error`, when nothing can be made or the named driver is unavailable. Size in pixels.
  static std::unique_ptr<OffscreenRenderer> create(int width, int height, const std::string& driver,
                                                   std::string& error);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  const std::string& driverName() const { return driverName_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // What has been drawn: RGBA8, rows top to bottom.
  std::vector<std::uint8_t> readPixels() const;
  // The layout of the pixels readPixels hands out, which is the picture's own.
  static constexpr std::uint32_t kPixelFormat = SDL_PIXELFORMAT_RGBA32;

 private:
  OffscreenRenderer() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* picture_ = nullptr;  // the target drawn into; none: the window's back buffer
  std::string driverName_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace tumbleroo::render
