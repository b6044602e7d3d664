// Cutting triangles to a rectangle: what is kept covers exactly the triangle's part inside it,
// every kept corner lies inside, and the cut corners carry the attributes the triangle had there.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "hosts/render/TriangleClip.h"

namespace tumbleroo::test {
namespace {

using render::ClipBox;
using render::clipTriangles;
using render::WarpVertex;

// Texture coordinates and colour that follow the position, so that any point of the triangle
// shows whether its attributes were interpolated right.
WarpVertex at(float x, float y) {
  return {x, y, x / 100, y / 100, x, y, 0, 255};
}

double area(const std::vector<WarpVertex>& vertices, const std::vector<int>& indices) {
  double total = 0;
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const WarpVertex& a = vertices[static_cast<std::size_t>(indices[t])];
    const WarpVertex& b = vertices[static_cast<std::size_t>(indices[t + 1])];
    const WarpVertex& c = vertices[static_cast<std::size_t>(indices[t + 2])];
    total += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return total;
}

TEST(TriangleClip, KeepsExactlyThePartInsideWithItsAttributes) {
  const ClipBox box{0, 0, 100, 50};
  struct Case {
    const char* what;
    WarpVertex a, b, c;
    double keptArea;
  };
  const Case cases[] = {
      {"inside", at(10, 10), at(60, 10), at(10, 40), 750},
      {"on the edges", at(0, 0), at(100, 0), at(0, 50), 2500},
      {"across the left edge", at(-10, 10), at(10, 10), at(-10, 30), 50},
      {"across a corner", at(-10, -10), at(20, -10), at(-10, 20), 50},
      {"around the box", at(-10, -10), at(300, -10), at(-10, 300), 5000},
      {"outside", at(-30, 10), at(-10, 10), at(-30, 40), 0},
      {"outside beyond a corner", at(95, 55), at(200, 45), at(200, 200), 0},
  };
  for (const Case& c : cases) {
    std::vector<WarpVertex> vertices{c.a, c.b, c.c};
    std::vector<int> kept;
    clipTriangles(vertices, {0, 1, 2}, box, kept);
    EXPECT_NEAR(area(vertices, kept), c.keptArea, 1e-3) << c.what;
    EXPECT_EQ(kept.size() % 3, 0u) << c.what;
    for (const int index : kept) {
      const WarpVertex& v = vertices[static_cast<std::size_t>(index)];
      EXPECT_TRUE(v.x >= box.x0 && v.x <= box.x1 && v.y >= box.y0 && v.y <= box.y1) << c.what;
      EXPECT_NEAR(v.u, v.x / 100, 1e-5) << c.what;
      EXPECT_NEAR(v.v, v.y / 100, 1e-5) << c.what;
      EXPECT_NEAR(v.r, v.x, 1e-3) << c.what;
      EXPECT_NEAR(v.g, v.y, 1e-3) << c.what;
    }
  }
}

TEST(TriangleClip, TrianglesInsideKeepTheirVerticesAndOrder) {
  std::vector<WarpVertex> vertices{at(1, 1),   at(9, 1),   at(1, 9),  at(9, 9),
                                   at(20, 20), at(60, 50), at(20, 50)};
  const std::vector<int> indices{0, 1, 2, 1, 3, 2, 4, 5, 6};
  std::vector<int> kept{7, 8, 9};  // what was there before stays in front
  clipTriangles(vertices, indices, {0, 0, 10, 10}, kept);
  EXPECT_EQ(kept, (std::vector<int>{7, 8, 9, 0, 1, 2, 1, 3, 2}));
  EXPECT_EQ(vertices.size(), 7u);
}

}  // namespace
}  // namespace tumbleroo::test
