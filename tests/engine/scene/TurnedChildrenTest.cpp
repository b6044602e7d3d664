// A parent takes the sines and cosines of its turned children a batch at a time: each child must
// draw the same quad, bit for bit, as it does as the only child of a parent.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "tests/support/EngineTest.h"

using namespace eng;

namespace {

class TurnedChildrenTest : public tumbleroo::test::EngineTest {};

// Frames where all, a few, or none of the 40 turn, at angles that are zero either way, whole
// quarter turns, tiny, large and fractional, with children hidden while they turn and shown again.
TEST_F(TurnedChildrenTest, FortyTurningChildrenDrawTheQuadsEachDrawsAsAnOnlyChild) {
  const Ref<Texture> picture =
      Ref<Texture>::adopt(new Texture(2, 2, std::vector<std::uint8_t>(16, 255), "white"));
  constexpr int kChildren = 40;
  const float angles[] = {0, -0.0f, 90, -180, 33.3f, 1e-30f, 7200.25f, -12345.678f, 1e6f, 45.5f, 359.999f};
  constexpr int kAngles = sizeof angles / sizeof angles[0];
  struct Frame {
    int turning;  // children 0 .. turning - 1 turn
    int hidden;   // every hidden-th child is hidden; 0: none
  };
  const Frame frames[] = {{kChildren, 0}, {kChildren, 7}, {5, 0}, {0, 3}, {kChildren, 0}, {17, 0}};
  const auto place = [&](Sprite& sprite, int i) {
    sprite.setPosition(static_cast<float>(i * 11 % 480), static_cast<float>(i * 7 % 320));
    sprite.setAnchorPoint({static_cast<float>(i % 3) / 2, static_cast<float>(i % 5) / 4});
    sprite.setScaleX(1 + static_cast<float>(i % 4) / 3);
    sprite.setScaleY(0.5f + static_cast<float>(i % 3));
  };
  const auto drawn = [](Node& root) {
    DrawList list;
    root.visit(RenderState{&list, Transform{}, 255});
    return std::vector<Quad>(list.quads().begin(), list.quads().end());
  };
  Node* many = Node::create();
  std::vector<Sprite*> children;
  for (int i = 0; i < kChildren; ++i) {
    children.push_back(Sprite::createWithTexture(picture.get()));
    place(*children.back(), i);
    many->addChild(children.back());
  }
  for (std::size_t f = 0; f < std::size(frames); ++f) {
    for (int i = 0; i < kChildren; ++i) {
      Sprite& child = *children[static_cast<std::size_t>(i)];
      if (i < frames[f].turning)
        child.setRotation(angles[(i + static_cast<int>(f)) % kAngles] + static_cast<float>(f));
      child.setVisible(frames[f].hidden == 0 || i % frames[f].hidden != 0);
    }
    std::vector<Quad> alone;
    for (int i = 0; i < kChildren; ++i) {
      const Sprite& child = *children[static_cast<std::size_t>(i)];
      if (!child.isVisible()) continue;
      Node* parent = Node::create();
      Sprite* only = Sprite::createWithTexture(picture.get());
      place(*only, i);
      only->setRotation(child.getRotation());
      parent->addChild(only);
      alone.push_back(drawn(*parent).front());
    }
    const std::vector<Quad> together = drawn(*many);
    ASSERT_EQ(together.size(), alone.size()) << "frame " << f;
    for (std::size_t q = 0; q < alone.size(); ++q) {
      EXPECT_EQ(std::memcmp(&together[q], &alone[q], sizeof(Quad)), 0) << "frame " << f << ", quad " << q;
    }
  }
}

}  // namespace
