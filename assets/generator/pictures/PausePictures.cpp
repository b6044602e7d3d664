// The pause scene's three buttons, stacked 70 points apart at the right edge.
#include "Picture.h"
#include "Widgets.h"

namespace assetgen {

namespace {

Picture pauseButton(const char* name, const ButtonStyle& s, const char* label) {
  return {name, 120, 50, [&s, label](Surface& c, const Fonts& f) {
            drawButton(c, f.bold, {0, 0, 120, 50}, s, label, 18, 12);
          }};
}

}  // namespace

std::vector<Picture> pausePictures() {
  return {
      pauseButton("pause_main_btn.png", style::blue, "MENU"),
      pauseButton("pause_retry_btn.png", style::orange, "RETRY"),
      pauseButton("pause_resume_btn.png", style::green, "RESUME"),
  };
}

}  // namespace assetgen
