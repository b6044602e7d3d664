// The main scene: the menu bar, the title, the back button and the launch picture.
#include <functional>

#include "GameArt.h"
#include "GroundArt.h"
#include "HeroPuppet.h"
#include "Icons.h"
#include "Picture.h"
#include "Widgets.h"

namespace assetgen {

namespace {

using IconDrawer = std::function<void(Surface&, Box)>;

IconDrawer white(void (*icon)(Surface&, Box, Rgba)) {
  return [icon](Surface& c, Box b) { icon(c, b, hex(0xffffff)); };
}

// The buttons keep to the picture's top 46 rows, above the regions' bottom: the friends layout
// raises the bar to y 192, and the panel's heading (y 190 to 214) shows beneath them.
constexpr float kFaceBottom = 46;

// A button in one region of the menu bar: a wide one shows its icon beside the label, a narrow
// one above it.
void barButton(Surface& c, const Fonts& f, Box region, const ButtonStyle& s, const char* label, int labelSize,
               const IconDrawer& icon) {
  const Box face{region.x + 3, region.y + 3, region.w - 6, kFaceBottom - region.y - 3};
  drawButtonFace(c, face, s, 12);
  if (face.w < 2 * face.h) {
    const float side = face.h * 0.46f;
    icon(c, {face.centre().x - side / 2, face.y + face.h * 0.08f, side, side});
    drawLabel(c, f.bold, label, labelSize, {face.centre().x, face.y + face.h * 0.76f}, s.text);
    return;
  }
  const float side = face.h * 0.5f, gap = 6;
  const float labelWidth = f.bold.measure(label, static_cast<float>(labelSize)).advance;
  const float left = face.centre().x - (side + gap + labelWidth) / 2;
  icon(c, {left, face.centre().y - side / 2 - 1, side, side});
  drawLabel(c, f.bold, label, labelSize, {left + side + gap + labelWidth / 2, face.centre().y - 1}, s.text);
}

void drawMenuBar(Surface& c, const Fonts& f) {
  // Regions as the main scene cuts them: (x, y, width, height) from the top-left corner.
  const Box gear{3.5f, 3, kFaceBottom - 3, kFaceBottom - 3};
  drawButtonFace(c, gear, style::dark, gear.w / 2);
  drawGear(c, gear.inset(8), hex(0xe8e8e8));
  barButton(c, f, {50, 0, 95, 70}, style::green, "START", 15, white(drawPlay));
  barButton(c, f, {145, 0, 105, 70}, style::blue, "HELP", 15, [&f](Surface& cv, Box b) {
    cv.fill(circle(b.centre(), b.w * 0.55f), hex(0xffffff, 0.25f));
    f.bold.drawCentred(cv, "?", static_cast<int>(b.h), b.centre(), solid(hex(0xffffff)));
  });
  barButton(c, f, {250, 0, 110, 70}, style::orange, "FRIENDS", 13, white(drawPerson));
  barButton(c, f, {360, 10, 55, 60}, style::purple, "SHOP", 11, white(drawBag));
  barButton(c, f, {415, 10, 65, 60}, style::red, "MORE", 11, white(drawPlus));
}

// The game's name in big outlined letters.
void drawTitle(Surface& c, const Fonts& f, Vec centre, int size) {
  const Box band{centre.x - size * 3.0f, centre.y - size * 0.6f, size * 6.0f, size * 1.2f};
  drawOutlinedLabel(c, f.bold, "Tumbleroo", size, centre + Vec{0, 3}, solid(hex(0x3a1a08, 0.6f)),
                    hex(0x3a1a08, 0.6f), size / 12.0f);
  drawOutlinedLabel(c, f.bold, "Tumbleroo", size, centre, vertical(band, hex(0xfff27a), hex(0xff8a1a)),
                    hex(0x5a2a0a), size / 12.0f);
}

// The friends and shop layouts shrink the title to 0.3 about x 423 of the screen: its ink keeps
// 13 pixels from the right edge, so it ends inside the screen. The more-games layout shrinks it to
// 0.33 about x 66, where the list's first picture (40 pixels at 0.68) reaches it from x 106 below
// y 224: right of x 290 the ink keeps to the top 50 rows, a few points above the picture.
void drawGameName(Surface& c, const Fonts& f) {
  drawHeroPuppet(c, {40, 108}, 0.85f, {20, -150});
  drawTitle(c, f, {224, 30}, 44);
  drawOutlinedLabel(c, f.bold, "tap in time!", 16, {214, 70}, solid(hex(0xffffff)), hex(0x5a2a0a), 2);
}

void drawBackButton(Surface& c, const Fonts& f) {
  drawButtonFace(c, {0, 0, 64, 40}, style::dark, 12);
  drawChevron(c, {4, 10, 20, 20}, -1, hex(0xffffff));
  drawLabel(c, f.bold, "BACK", 13, {40, 19}, hex(0xffffff));
}

// The launch picture is shown turned a quarter left, so the scene is drawn upright on a
// landscape canvas and then turned a quarter right.
void drawLaunch(Surface& c, const Fonts& f) {
  Surface scene(c.height(), c.width());
  const float w = static_cast<float>(scene.width()), h = static_cast<float>(scene.height());
  Surface far(kFarGroundWidth, kFarGroundHeight), middle(480, 100), near(480, 64);
  drawFarGround(far);
  drawMiddleGround(middle);
  drawNearGround(near);
  // The far strip's sky fills the top; its mountains rise behind the hills.
  scene.draw(far, Affine::translate(0, h - 56 - kFarGroundHeight * 1.2f) * Affine::scale(1.2f, 1.2f));
  scene.fill(circle({400, 60}, 22), radial({394, 54}, 26, hex(0xfdfcf0), hex(0xc8ccd8)));
  scene.draw(middle, Affine::translate(0, h - 120));
  scene.draw(near, Affine::translate(0, h - 64));
  drawTargetBoard(scene, {360, h - 15}, 30);
  drawHeroPuppet(scene, {150, h - 32}, 1.6f, {25, -150});
  drawTitle(scene, f, {w / 2, 70}, 60);
  drawLabel(scene, f.bold, "Loading...", 16, {w / 2, h - 24}, hex(0xffffff));
  c = scene.rotatedClockwise();
}

}  // namespace

std::vector<Picture> mainMenuPictures() {
  return {
      {"main_bar_btn.png", 480, 70, drawMenuBar},
      {"game_name.png", 380, 130, drawGameName},
      {"mm_go_back.png", 64, 40, drawBackButton},
      {"Default.png", 320, 480, drawLaunch},
  };
}

}  // namespace assetgen
