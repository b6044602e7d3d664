/*
 * Draws the hero's body parts into the cells of one sheet, and his hammer as a picture of its own.
 * Each part function takes its cell's top-left corner as `o` and adds fixed offsets, so a part can
 * move to another cell without being redrawn. Shapes are laid from back to front. HeroPuppet.cpp
 * cuts the same cells out again and joins them at fixed anchors, so moving a shape inside its cell
 * also shifts it on the posed hero.
 */
#include "HeroArt.h"
#include "Picture.h"

namespace assetgen {

namespace {

const Rgba kFur = hex(0xb07a44), kFurDark = hex(0x8a5a2e), kCream = hex(0xf3d9ad), kInk = hex(0x3e2410);
const Rgba kNose = hex(0x2a1a10), kPink = hex(0xeb9a9a), kScarf = hex(0xd8342c);

// A furry part: dark rim first, then the fill, so neighbouring parts keep their edges.
void furry(Surface& c, const Path& s, Rgba colour) {
  c.fillGrown(s, 1.3f, kInk);
  c.fill(s, colour);
}

void drawHead(Surface& c, Vec o) {
  // Cells are 50 wide, and the rim counts towards the clear edge: the circle's lowest point is 31
  // + 16 + 1.3 = 48.3, just short of 49.
  const Vec centre = o + Vec{27, 31};
  furry(c, circle(centre, 16), kFur);
  c.fill(circle(centre + Vec{-4, -5}, 9), withAlpha(shade(kFur, 0.25f), 0.5f));
  c.fill(ellipse(o + Vec{37, 37}, 8.5f, 6.5f), kCream);
  c.fill(ellipse(o + Vec{44, 33.5f}, 3.2f, 2.4f), kNose);
  c.fill(circle(o + Vec{43.2f, 32.8f}, 0.9f), hex(0xffffff, 0.7f));
  c.fill(circle(o + Vec{33, 27}, 2.8f), kNose);
  c.fill(circle(o + Vec{33.9f, 26.1f}, 1.0f), hex(0xffffff));
  c.fill(capsule(o + Vec{38, 41}, o + Vec{42.5f, 39.5f}, 1.3f), kInk);
  c.fill(circle(o + Vec{29.5f, 37.5f}, 3), withAlpha(kPink, 0.55f));
}

// An ear leaning up and back from its frame's bottom-right corner.
void drawEar(Surface& c, Vec o, Rgba colour) {
  const Vec centre = o + Vec{39.5f, 37.5f};
  furry(c, rotated(ellipse(centre, 5.5f, 10), -34, centre), colour);
  // Turns about the outer ear's centre, not its own, so the half-pixel offset leans along with the
  // ear.
  c.fill(rotated(ellipse(centre + Vec{0.5f, 0.5f}, 2.8f, 6.5f), -34, centre), kPink);
}

void drawTorso(Surface& c, Vec o) {
  furry(c, capsule(o + Vec{14, 37}, o + Vec{7.5f, 43}, 7), kFurDark);  // tail, behind the body
  const Vec centre = o + Vec{25, 30};
  furry(c, ellipse(centre, 12, 14), kFur);
  c.fill(ellipse(o + Vec{29, 32}, 7, 10), kCream);
  c.fill(capsule(o + Vec{15, 18}, o + Vec{34, 18}, 5), kScarf);
  c.fill(polygon({o + Vec{16, 18}, o + Vec{9, 26}, o + Vec{14, 27}}), shade(kScarf, -0.2f));
}

void drawArm(Surface& c, Vec o, Rgba colour) {
  furry(c, capsule(o + Vec{44, 7}, o + Vec{41, 19}, 6.5f), colour);
  // Drawn second, so the paw's own rim crosses the arm and marks the wrist.
  furry(c, circle(o + Vec{40, 21}, 4), shade(colour, -0.15f));
}

void drawLeg(Surface& c, Vec o, Rgba colour) {
  furry(c, capsule(o + Vec{8, 8}, o + Vec{8.5f, 17.5f}, 10), colour);
  furry(c, ellipse(o + Vec{12.5f, 22.5f}, 8, 4), shade(colour, -0.2f));
}

}  // namespace

void drawHeroSheet(Surface& sheet) {
  const float f = kHeroFrame;
  drawHead(sheet, {0, 0});
  drawEar(sheet, {f, 0}, kFur);
  drawEar(sheet, {2 * f, 0}, kFurDark);
  drawTorso(sheet, {0, f});
  drawArm(sheet, {f, f}, kFur);
  drawArm(sheet, {2 * f, f}, kFurDark);
  // Legs start in column 0, while the front ear and front arm sit in column 1, after the head and
  // torso. The last cell of this row gets no drawing.
  drawLeg(sheet, {0, 2 * f}, kFur);
  drawLeg(sheet, {f, 2 * f}, kFurDark);
}

void drawHammer(Surface& hammer) {
  const Box head{1, 1, 21, 22};
  // The handle starts at x 20, under the head that reaches x 22, so no gap shows. Its axis at y 12
  // is half the picture's height, where the puppet anchors the hammer.
  hammer.fill(capsule({20, 12}, {58, 12}, 6), vertical({0, 9, 60, 6}, hex(0xc08850), hex(0x7a4a20)));
  hammer.fill(capsule({47, 12}, {58, 12}, 7), hex(0x9c2a22));
  hammer.fillGrown(roundRect(head, 3), 1, hex(0x2a2e36));
  hammer.fill(roundRect(head, 3), vertical(head, hex(0xdfe4ea), hex(0x7d8794)));
  hammer.fill(rect({5, 1, 3, 22}), hex(0x5a6270, 0.6f));
  hammer.fill(rect({15, 1, 3, 22}), hex(0x5a6270, 0.6f));
  hammer.fill(roundRect({3, 3, 17, 5}, 2), hex(0xffffff, 0.35f));
}

std::vector<Picture> heroPictures() {
  return {
      {"tx_hero_quokkin.png", kHeroSheetSide, kHeroSheetSide,
       [](Surface& c, const Fonts&) { drawHeroSheet(c); }},
      {"txsprite_hammer.png", kHammerWidth, kHammerHeight, [](Surface& c, const Fonts&) { drawHammer(c); }},
  };
}

}  // namespace assetgen
