/*
 * Turns one frame's draw list into one PNG file: the list is drawn into a hidden target, the
 * pixels are read back, and the copy is saved under the frame's number. The folder is made before
 * the renderer, so a bad path fails without starting SDL video. One target serves all frames, so
 * the picture size is fixed at creation.
 */
#include "hosts/render/ScreenshotWriter.h"

#include <cstdio>
#include <filesystem>

#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "hosts/render/PngFile.h"

namespace tumbleroo::render {

std::unique_ptr<ScreenshotWriter> ScreenshotWriter::create(const std::string& dir, int width, int height,
                                                           std::string& error) {
  std::error_code failed;
  std::filesystem::create_directories(dir, failed);
  if (failed) {
    error = dir + ": " + failed.message();
    return nullptr;
  }
  auto offscreen = OffscreenRenderer::create(width, height, "", error);
  if (!offscreen) return nullptr;
  return std::unique_ptr<ScreenshotWriter>(new ScreenshotWriter(dir, std::move(offscreen)));
}

// The third initialiser reads the member, not the moved-from parameter, so offscreen_ must stay
// declared before renderer_. That order also destroys renderer_ first.
ScreenshotWriter::ScreenshotWriter(std::string dir, std::unique_ptr<OffscreenRenderer> offscreen)
    : dir_(std::move(dir)), offscreen_(std::move(offscreen)), renderer_(offscreen_->renderer()) {}

bool ScreenshotWriter::write(const eng::DrawList& list, long frame) {
  // Without a live view the design space is taken as 480 × 320.
  const eng::GLView* live = eng::Director::shared()->getOpenGLView();
  const eng::Size design = live ? live->getDesignResolutionSize() : eng::Size(480, 320);
  renderer_.render(list, ViewMapping::fit(design, offscreen_->width(), offscreen_->height()));
  Picture picture{offscreen_->width(), offscreen_->height(), offscreen_->readPixels()};

  char name[32];
  std::snprintf(name, sizeof name, "frame-%06ld.png", frame);
  std::string error;
  if (!savePng(picture, (std::filesystem::path(dir_) / name).string(), error)) {
    eng::logMessage(eng::LogPriority::Warn, "render", "screenshot not written: " + error);
    return false;
  }
  return true;
}

}  // namespace tumbleroo::render
