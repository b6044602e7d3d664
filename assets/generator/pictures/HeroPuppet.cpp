#include "HeroPuppet.h"

#include "HeroArt.h"

namespace assetgen {

namespace {

// A sprite as the game places it, in the y-up space of its parent.
struct Part {
  Box frame;  // region of its picture
  Vec anchor;
  Vec position;
  float rotation = 0;  // degrees clockwise
};

// Frame pixels (y down) to the parent's y-up space.
Affine partToParent(const Part& p) {
  const Affine pictureToLocal{1, 0, 0, -1, 0, p.frame.h};
  return Affine::translate(p.position.x, p.position.y) * Affine::rotate(-p.rotation) *
         Affine::translate(-p.anchor.x * p.frame.w, -p.anchor.y * p.frame.h) * pictureToLocal;
}

// Where a child's y-up space sits in its parent sprite's space: its bottom-left corner.
Affine childSpace(const Part& p) {
  const Affine pictureToLocal{1, 0, 0, -1, 0, p.frame.h};
  return partToParent(p) * pictureToLocal.inverse();
}

Box frame(int column, int row) {
  const float f = kHeroFrame;
  return {column * f, row * f, f, f};
}

}  // namespace

void drawHeroPuppet(Surface& surface, Vec origin, float scale, const HeroPose& pose) {
  Surface sheet(kHeroSheetSide, kHeroSheetSide), hammer(kHammerWidth, kHammerHeight);
  drawHeroSheet(sheet);
  drawHammer(hammer);
  const Affine hero = Affine::translate(origin.x, origin.y) * Affine::scale(scale, -scale);
  auto paint = [&](const Surface& picture, const Affine& space, const Part& p) {
    surface.draw(picture, p.frame, space * partToParent(p));
  };

  // Legs, then head, then body: the order the game adds them.
  paint(sheet, hero, {frame(1, 2), {0, 1}, {-6, 20}, pose.legSwing});
  paint(sheet, hero, {frame(0, 2), {0, 1}, {-5, 20}, -pose.legSwing});

  const Part head{frame(0, 0), {0.5f, 0}, {0, 35}};
  paint(sheet, hero, head);
  paint(sheet, hero * childSpace(head), {frame(2, 0), {1, 0}, {20, 29}});
  paint(sheet, hero * childSpace(head), {frame(1, 0), {1, 0}, {25, 29}});

  const Part torso{frame(0, 1), {0.5f, 0}, {0, 10}};
  const Part frontArm{frame(1, 1), {0.9f, 0.9f}, {20, 24}, pose.armRotation};
  paint(sheet, hero, torso);
  paint(sheet, hero * childSpace(torso), {frame(2, 1), {0.9f, 0.9f}, {20, 24}});
  paint(sheet, hero * childSpace(torso), frontArm);
  paint(hammer, hero * childSpace(torso) * childSpace(frontArm),
        {{0, 0, kHammerWidth, kHammerHeight}, {1, 0.5f}, {40, 30}, -30});
}

}  // namespace assetgen
