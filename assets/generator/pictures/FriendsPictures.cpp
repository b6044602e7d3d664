// The friends panel: heading, tab bar, row placeholder, message button and check boxes.
#include "Icons.h"
#include "Picture.h"
#include "Widgets.h"

namespace assetgen {

namespace {

// 24 rows: placed at y 190, it ends below the raised menu bar's buttons (from y 216).
void drawHeading(Surface& c, const Fonts& f) {
  drawPanel(c, {0, 0, 200, 24}, 8, hex(0x3a4a6a), hex(0x1e2638), hex(0x8aa0d0));
  drawPerson(c, {8, 3, 18, 18}, hex(0xffd040));
  drawLabel(c, f.bold, "Friends", 15, {110, 11}, hex(0xffffff));
}

// Three tabs in the regions the panel cuts: x 0 (120 wide), 120 (70), 190 (160). The last one
// carries the social buttons the panel lays over it at x 263 and 298.
void drawTabBar(Surface& c, const Fonts& f) {
  drawButton(c, f.bold, {1, 1, 118, 33}, style::blue, "Add Friend", 13, 8);
  drawButton(c, f.bold, {121, 1, 68, 33}, style::orange, "Message", 11, 8);
  const Box share{191, 1, 158, 33};
  drawButtonFace(c, share, style::dark, 8);
  drawLabel(c, f.bold, "Share", 12, {220, 16}, hex(0xffffff));
}

void drawProfile(Surface& c) {
  const Box tile{1, 1, 32, 32};
  c.fill(roundRect(tile, 6), vertical(tile, hex(0xd0d6e0), hex(0x9aa2b0)));
  drawPerson(c, tile.inset(4), hex(0xffffff));
  c.stroke(roundRect(tile.inset(0.5f), 5.5f), 1, hex(0x5a606a));
}

// The rows put it at x 350, where a friend's rank label may end: an envelope alone keeps it
// narrow enough to leave the usual ranks readable.
void drawMessageButton(Surface& c) {
  drawButtonFace(c, {0, 0, 44, 30}, style::blue, 8);
  drawEnvelope(c, {11, 4, 22, 22}, hex(0xffffff));
}

void drawCheckBox(Surface& c, bool on) {
  const Box box{2, 2, 24, 24};
  c.fill(roundRect(box, 5), vertical(box, hex(0xffffff), hex(0xd8dde6)));
  c.stroke(roundRect(box.inset(0.5f), 4.5f), 1.5f, hex(0x4a5060));
  if (on) drawCheck(c, {1, 0, 28, 28}, hex(0x2aa83a));
}

}  // namespace

std::vector<Picture> friendsPictures() {
  return {
      {"mm_friends_openfeint_name.png", 200, 24, drawHeading},
      {"friends_menu_a_m.png", 350, 35, drawTabBar},
      {"mm_friends_profile.png", 34, 34, [](Surface& c, const Fonts&) { drawProfile(c); }},
      {"friends_message_btn.png", 44, 30, [](Surface& c, const Fonts&) { drawMessageButton(c); }},
      {"txsprite_checkbox_on.png", 28, 28, [](Surface& c, const Fonts&) { drawCheckBox(c, true); }},
      {"txsprite_checkbox_off.png", 28, 28, [](Surface& c, const Fonts&) { drawCheckBox(c, false); }},
  };
}

}  // namespace assetgen
