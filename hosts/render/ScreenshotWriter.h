#pragma once
// Renders frames' draw lists to numbered PNG files without a display.
#include <memory>
#include <string>

#include "engine/graphics/DrawList.h"
#include "hosts/render/DrawListRenderer.h"
#include "hosts/render/OffscreenRenderer.h"

namespace tumbleroo::render {

class ScreenshotWriter {
 public:
  // Pictures of width × height pixels with the design space letterboxed in, into `dir` (made
  // when missing). None, with the reason in `error`, when no renderer or folder can be made.
  static std::unique_ptr<ScreenshotWriter> create(const std::string& dir, int width, int height,
                                                  std::string& error);

  // Writes <dir>/frame-<frame, six digits>.png; false, with a log line, when it cannot be written.
  bool write(const eng::DrawList& list, long frame);
  const std::string& driverName() const { return offscreen_->driverName(); }

 private:
  ScreenshotWriter(std::string dir, std::unique_ptr<OffscreenRenderer> offscreen);

  std::string dir_;
  std::unique_ptr<OffscreenRenderer> offscreen_;
  DrawListRenderer renderer_;
};

}  // namespace tumbleroo::render
