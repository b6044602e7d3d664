// The UI kit's pictures: the alert popup, the banner's clear place and the busy spinner.
#include <cmath>

#include "Picture.h"
#include "Widgets.h"

namespace assetgen {

namespace {

// The dialog is centred on the 480 × 320 screen. It lays its tinted title bar (280 × 40 at
// screen (100, popup height − 35)) under the popup, so the popup leaves a window there; its
// white text lines (32 apart below the bar's) and its buttons (60 above the popup's bottom)
// sit on the dark card, and a share dialog's entry field (screen y 115 to 185) between them.
constexpr float kPopupWidth = 300, kPopupHeight = 310;
constexpr Box kTitleWindow{10, 0, 280, 40};  // picture pixels, from the top left
constexpr float kButtonsFromBottom = 60;

// Opaque, so nothing of the screen behind ghosts through the card or a share dialog's field.
void drawPopup(Surface& c) {
  const Box outline{1, 1, kPopupWidth - 2, kPopupHeight - 2};
  const Rgba rim = hex(0x8d9ab4);
  c.fill(roundRect(outline, 12), vertical(outline, hex(0x2c3549), hex(0x151923)));
  c.clear(rect(kTitleWindow));
  // The buttons' strip along the bottom, under a rule of its own.
  const float stripTop = kPopupHeight - kButtonsFromBottom - 25;
  c.fill(roundRect({outline.x + 8, stripTop, outline.w - 16, 50}, 10), hex(0xffffff, 0.07f));
  c.fill(rect({outline.x + 20, stripTop - 8, outline.w - 40, 1}), hex(0xffffff, 0.2f));
  c.stroke(roundRect(outline.inset(0.5f), 11.5f), 2, rim);
  c.stroke(rect(kTitleWindow.inset(-1)), 2, rim);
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
      {"noti_popup.png", static_cast<int>(kPopupWidth), static_cast<int>(kPopupHeight),
       [](Surface& c, const Fonts&) { drawPopup(c); }},
      // Every scene shows it in its top-left corner, over everything, game included, whether or
      // not the platform shows a banner there (its own view, over the game's): so it is clear.
      {"main_ad_android.png", 320, 50, [](Surface&, const Fonts&) {}},
      {"txsprite_indicator.png", 198, 22, [](Surface& c, const Fonts&) { drawSpinner(c); }},
  };
}

}  // namespace assetgen
