// The passes' polygon clipper: a convex polygon split by lines keeps within the corners its bound
// allows, the parts meet exactly on the line, and a part that would outgrow its room is marked,
// not cut short.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "hosts/render/ConvexPolygon.h"

namespace tumbleroo::test {
namespace {

struct P {
  float x, y;
};
using Polygon = render::ConvexPolygon<P, 16>;

void splitAtX(const Polygon& in, float x, Polygon* left, Polygon* right) {
  render::split(
      in, [x](const P& p) { return p.x - x; },
      [x](const P& a, const P& b, float t) {
        return P{x, a.y + (b.y - a.y) * t};
      },
      left, right);
}

double area(const Polygon& p) {
  double twice = 0;
  for (int k = 0; k < p.count(); ++k) {
    const P& a = p[k];
    const P& b = p[(k + 1) % p.count()];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

// A convex polygon of n corners on a circle, turned by `turn` radians.
Polygon regular(int n, double turn) {
  Polygon p;
  for (int k = 0; k < n; ++k) {
    const double angle = turn + 2 * std::numbers::pi * k / n;
    p.add({static_cast<float>(10 * std::cos(angle)), static_cast<float>(10 * std::sin(angle))});
  }
  return p;
}

TEST(ConvexPolygon, ASplitGivesEachSideAtMostOneCornerMoreAndTheAreaStaysWhole) {
  std::mt19937 generator(3);
  std::uniform_real_distribution<double> turn(0, 2 * std::numbers::pi);
  std::uniform_real_distribution<float> at(-11, 11);
  for (int n = 3; n <= 8; ++n) {
    for (int trial = 0; trial < 200; ++trial) {
      const Polygon whole = regular(n, turn(generator));
      Polygon left, right;
      splitAtX(whole, at(generator), &left, &right);
      EXPECT_LE(left.count(), n + 1);
      EXPECT_LE(right.count(), n + 1);
      EXPECT_FALSE(left.overflowed() || right.overflowed());
      EXPECT_NEAR(area(left) + area(right), area(whole), 1e-3 * area(whole));
    }
  }
}

TEST(ConvexPolygon, CutsThatKeepOnlyOneSideLeaveTheOtherAlone) {
  const Polygon square = regular(4, std::numbers::pi / 4);  // corners at x = ±7.07
  Polygon right;
  splitAtX(square, 0, nullptr, &right);
  EXPECT_EQ(right.count(), 4);
  EXPECT_NEAR(area(right), area(square) / 2, 1e-3);
  for (int k = 0; k < right.count(); ++k) EXPECT_GE(right[k].x, 0);
}

TEST(ConvexPolygon, APartThatWouldOutgrowItsRoomIsMarkedAndCountsAsEmpty) {
  // A zig-zag across the line at x = 0, which no convex polygon is: each of its 16 corners
  // crosses, so each side would get 8 corners and 16 crossings.
  Polygon zigzag;
  for (int k = 0; k < 16; ++k) zigzag.add({k % 2 ? 1.0f : -1.0f, static_cast<float>(k)});
  Polygon left, right;
  splitAtX(zigzag, 0, &left, &right);
  EXPECT_TRUE(left.overflowed());
  EXPECT_TRUE(left.empty());
  EXPECT_EQ(left.count(), Polygon::kRoom);
  // Whatever is cut from an overflowed part is marked too.
  Polygon rest;
  splitAtX(left, -0.5f, nullptr, &rest);
  EXPECT_TRUE(rest.overflowed());
  // More corners than room in the first place.
  render::ConvexPolygon<P, 3> small;
  for (int k = 0; k < 4; ++k) small.add({static_cast<float>(k), 0});
  EXPECT_TRUE(small.overflowed());
}

}  // namespace
}  // namespace tumbleroo::test
