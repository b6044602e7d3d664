// The UI kit's pictures: the alert popup, the banner placeholder and the busy spinner.
#include <cmath>

#include "Picture.h"
#include "Widgets.h"

namespace assetgen {

namespace {

// The dialog lays its tinted title bar, texts and buttons over this plain card.
void drawPopup(Surface& c) {
  drawPanel(c, {0, 0, 300, 200}, 16, hex(0xfdfdfd, 0.96f), hex(0xe0e4ea, 0.96f), hex(0x5a606a));
}

void drawAdBanner(Surface& c, const Fonts& f) {
  const Box banner{0, 0, 320, 50};
  c.fill(rect(banner), vertical(banner, hex(0xf4f4f4), hex(0xc8c8c8)));
  c.stroke(rect(banner.inset(1)), 2, hex(0x8a8a8a));
  drawLabel(c, f.bold, "AD", 26, {160, 24}, hex(0x5a5a5a));
}

// Frame 0 is a still ring; frames 1 to 8 light each of eight dots in turn, with a fading trail.
void drawSpinner(Surface& c) {
  constexpr int kDots = 8;
  for (int frame = 0; frame <= kDots; ++frame) {
    const Vec centre{22.0f * frame + 11, 11};
    for (int dot = 0; dot < kDots; ++dot) {
      const float angle = radians(360.0f * dot / kDots - 90);
      const int behind = frame == 0 ? kDots : (frame - 1 - dot + kDots) % kDots;
      const float alpha = 0.25f + 0.75f * std::max(0.0f, 1.0f - behind / 4.0f);
      c.fill(circle(centre + Vec{std::cos(angle) * 7.5f, std::sin(angle) * 7.5f}, 2.2f),
             hex(0xffffff, alpha));
    }
  }
}

}  // namespace

std::vector<Picture> dialogPictures() {
  return {
      {"noti_popup.png", 300, 200, [](Surface& c, const Fonts&) { drawPopup(c); }},
      {"main_ad_android.png", 320, 50, drawAdBanner},
      {"txsprite_indicator.png", 198, 22, [](Surface& c, const Fonts&) { drawSpinner(c); }},
  };
}

}  // namespace assetgen
