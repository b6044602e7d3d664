// Child order, transforms of corner-placed layers and anchor-placed nodes, and removal.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/actions/Actions.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "tests/support/EngineTest.h"

using namespace eng;

namespace {

// Builds small node trees by hand and checks where children sort, where points land in world
// space, what alpha reaches the draw list and whether actions outlive a removal. The transform
// tests need no scene, because convertToWorldSpace works on a node without a parent. The drawing
// and action tests run a scene, advance it with step() and then read the Director's draw list or
// the node's position.
class NodeTreeTest : public tumbleroo::test::EngineTest {};

TEST_F(NodeTreeTest, ChildrenAreOrderedByZThenByOrderOfAdding) {
  Node* parent = Node::create();
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  Node* d = Node::create();
  parent->addChild(a, 1);
  parent->addChild(b, 0);
  parent->addChild(c, 1);
  parent->addChild(d, -1);
  const auto& kids = parent->getChildren();
  ASSERT_EQ(kids.size(), 4u);
  EXPECT_EQ(kids[0].get(), d);
  EXPECT_EQ(kids[1].get(), b);
  EXPECT_EQ(kids[2].get(), a);
  EXPECT_EQ(kids[3].get(), c);
  // The z stays 1, so the call changes nothing but the place among equals: d, b, a, c becomes d,
  // b, c, a.
  parent->reorderChild(a, 1);  // re-added last among equals
  EXPECT_EQ(parent->getChildren()[3].get(), a);
}

TEST_F(NodeTreeTest, LayersScaleAboutTheirAnchorButArePlacedByTheirCorner) {
  // A window-sized play layer with anchor (0.3, 0) keeps the point (144, 0) in place as it zooms.
  Layer* play = Layer::create();
  play->setAnchorPoint({0.3f, 0});
  play->setPosition(0, 0);
  play->setScale(0.5f);
  const Point fixed = play->convertToWorldSpace({144, 0});
  EXPECT_NEAR(fixed.x, 144, 1e-4);
  EXPECT_NEAR(fixed.y, 0, 1e-4);
  // 200 to the right of the fixed point shrinks to 100, giving 144 + 100 = 244, and the height 40
  // halves to 20.
  const Point far = play->convertToWorldSpace({344, 40});
  EXPECT_NEAR(far.x, 244, 1e-4);
  EXPECT_NEAR(far.y, 20, 1e-4);
}

TEST_F(NodeTreeTest, AnchorPlacedNodesRotateClockwiseForPositiveDegrees) {
  Node* n = Node::create();
  n->setContentSize({10, 10});
  n->setAnchorPoint({0, 0});
  n->setPosition(100, 100);
  n->setRotation(90);
  const Point p = n->convertToWorldSpace({10, 0});  // the right edge turns downward
  EXPECT_NEAR(p.x, 100, 1e-4);
  EXPECT_NEAR(p.y, 90, 1e-4);
  // The turn maps (x, y) to (y, -x) about the corner at (100, 100), so the square covers x
  // 100..110 and y 90..100: the box now lies below the position.
  EXPECT_EQ(n->boundingBox(), (Rect{100, 90, 10, 10}));
  n->setRotation(450);  // wraps around to the same transform
  const Point q = n->convertToWorldSpace({10, 0});
  EXPECT_NEAR(q.x, 100, 1e-3);
  EXPECT_NEAR(q.y, 90, 1e-3);
}

TEST_F(NodeTreeTest, OpacityActsOnItsNodeAndReachesBelowOnlyFromANodeThatCascadesIt) {
  struct Case {
    const char* name;
    bool outerCascades, middleCascades;
    std::uint8_t outer, middle, inner;  // as drawn
  };
  // Outer 128 over middle 102 over inner 255.
  const Case cases[] = {
      {"none cascades", false, false, 128, 102, 255},
      {"the outer one cascades to its whole subtree", true, false, 128, 51, 128},
      {"the middle one cascades", false, true, 128, 102, 102},
      {"both", true, true, 128, 51, 51},
  };
  Scene* scene = Scene::create();
  runScene(scene);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the layers of the case before, so that the three quads counted below belong to this
    // case.
    scene->removeAllChildrenWithCleanup(true);
    LayerColor* outer = LayerColor::create({255, 0, 0, 128}, 10, 10);
    LayerColor* middle = LayerColor::create({0, 255, 0, 102}, 5, 5);
    LayerColor* inner = LayerColor::create({0, 0, 255, 255}, 2, 2);
    outer->setCascadeOpacity(c.outerCascades);
    middle->setCascadeOpacity(c.middleCascades);
    middle->addChild(inner);
    outer->addChild(middle);
    scene->addChild(outer);
    step(1);
    const DrawList& list = Director::shared()->getDrawList();
    ASSERT_EQ(list.quads().size(), 3u);
    // Parents are drawn before their children, hence the order outer, middle, inner. With the
    // outer one cascading, the middle gets 102 × 128 / 255 = 51 and the inner 255 × 128 / 255 =
    // 128, even though the middle does not pass its own opacity on.
    EXPECT_EQ(list.quads()[0].v[0].color.a, c.outer);
    EXPECT_EQ(list.quads()[1].v[0].color.a, c.middle);
    EXPECT_EQ(list.quads()[2].v[0].color.a, c.inner);
  }
}

TEST_F(NodeTreeTest, HiddenSubtreesDrawNothing) {
  Scene* scene = Scene::create();
  LayerColor* outer = LayerColor::create({255, 0, 0, 128}, 10, 10);
  outer->addChild(LayerColor::create({0, 255, 0, 255}, 5, 5));
  scene->addChild(outer);
  runScene(scene);
  // No step is needed here: runScene has already drawn a frame with both layers.
  ASSERT_EQ(Director::shared()->getDrawList().quads().size(), 2u);
  outer->setVisible(false);
  step(1);
  EXPECT_TRUE(Director::shared()->getDrawList().quads().empty());
}

TEST_F(NodeTreeTest, RemovalWithoutCleanupKeepsActionsWithCleanupStopsThem) {
  Scene* scene = Scene::create();
  runScene(scene);
  // The Ref keeps the node alive while it has no parent, between removeChild and the second
  // addChild.
  Ref<Node> kept(Node::create());
  scene->addChild(kept.get());
  kept->runAction(MoveBy::create(1.0f, {60, 0}));
  // 30 frames of 1/60 s are half of the one-second move, so x stands at 30 when the node leaves;
  // the other 30 points follow after it is added again.
  step(30);
  scene->removeChild(kept.get(), false);
  step(30);  // off stage: the action stands still
  EXPECT_NEAR(kept->getPositionX(), 30, 1e-3);
  scene->addChild(kept.get());
  step(30);
  EXPECT_NEAR(kept->getPositionX(), 60, 1e-3);
  kept->runAction(MoveBy::create(1.0f, {60, 0}));
  scene->removeChild(kept.get(), true);
  EXPECT_EQ(kept->numberOfRunningActions(), 0u);
}

}  // namespace
