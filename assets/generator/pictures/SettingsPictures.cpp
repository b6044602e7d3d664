// The settings column (effects, music, Facebook, Twitter) and the social buttons.
#include "Icons.h"
#include "Picture.h"
#include "Widgets.h"

namespace assetgen {

namespace {

// A round coloured badge the symbol sits on.
void badge(Surface& c, Rgba colour) {
  const Vec centre{c.width() / 2.0f, c.height() / 2.0f};
  // The radius stops one pixel short of the edge to leave room for the shadow: at 30 wide it is
  // 14, and the shadow, centred at y 16, ends exactly at the bottom row's edge, 30.
  const float r = c.width() / 2.0f - 1;
  c.fill(circle(centre + Vec{0, 1}, r), hex(0x000000, 0.35f));
  // Painted over the shadow, so only a thin crescent of it shows below. The gradient starts half a
  // radius up and left, at (8, 8) for a 30-pixel badge, which makes the light seem to come from
  // there.
  c.fill(circle(centre, r),
         radial(centre + Vec{-r / 2, -r / 2}, r * 2, shade(colour, 0.35f), shade(colour, -0.2f)));
  c.stroke(circle(centre, r - 0.5f), 1, shade(colour, -0.5f));
}

// A rounded square with a letter, the social networks' buttons.
void letterTile(Surface& c, const Font& bold, Rgba colour, const char* letter) {
  const Box box{0.5f, 0.5f, c.width() - 1.0f, c.height() - 1.0f};
  // The corner radius follows the width, 6 at 30 pixels and 4.8 at 24, so both sizes keep the same
  // shape.
  c.fill(roundRect(box, c.width() * 0.2f), vertical(box, shade(colour, 0.2f), shade(colour, -0.15f)));
  c.stroke(roundRect(box.inset(0.5f), c.width() * 0.2f), 1, shade(colour, -0.45f));
  // The cast drops the fraction of the letter's size: 22.5 becomes 22 on the 30-pixel tile, while
  // the 24-pixel one gets 18.
  bold.drawCentred(c, letter, static_cast<int>(c.height() * 0.75f), {c.width() / 2.0f, c.height() / 2.0f},
                   solid(hex(0xffffff)));
}

void drawColumnBackground(Surface& c) {
  const Box pill{1, 1, 68, 32};
  // A radius of 16 is half the pill's height, which makes its ends full half circles.
  c.fill(roundRect(pill, 16), vertical(pill, hex(0x2c3140, 0.85f), hex(0x141820, 0.85f)));
  c.stroke(roundRect(pill.inset(0.5f), 15.5f), 1, hex(0xffffff, 0.35f));
}

const Rgba kFacebookBlue = hex(0x3b5998), kTwitterBlue = hex(0x3aa8e0);

}  // namespace

std::vector<Picture> settingsPictures() {
  return {
      {"mm_expansion_bg.png", 70, 34, [](Surface& c, const Fonts&) { drawColumnBackground(c); }},
      {"txsprite_fx.png", 30, 30,
       [](Surface& c, const Fonts&) {
         // The badge goes first, because the symbol is painted on top of it.
         badge(c, hex(0xf08a20));
         drawSpeaker(c, {5, 5, 20, 20}, hex(0xffffff));
       }},
      {"txsprite_music.png", 30, 30,
       [](Surface& c, const Fonts&) {
         badge(c, hex(0x3cb44a));
         drawNote(c, {6, 5, 19, 19}, hex(0xffffff));
       }},
      {"txsprite_block.png", 30, 30,
       [](Surface& c, const Fonts&) {
         // Fills the whole picture and has no badge beneath it, unlike the two symbols above.
         drawProhibition(c, {0, 0, 30, 30});
       }},
      {"txsprite_facebook.png", 30, 30,
       [](Surface& c, const Fonts& f) { letterTile(c, f.bold, kFacebookBlue, "f"); }},
      {"txsprite_facebook_m.png", 24, 24,
       [](Surface& c, const Fonts& f) { letterTile(c, f.bold, kFacebookBlue, "f"); }},
      {"txsprite_twitter.png", 30, 30,
       [](Surface& c, const Fonts& f) { letterTile(c, f.bold, kTwitterBlue, "t"); }},
      {"txsprite_twitter_m.png", 24, 24,
       [](Surface& c, const Fonts& f) { letterTile(c, f.bold, kTwitterBlue, "t"); }},
  };
}

}  // namespace assetgen
