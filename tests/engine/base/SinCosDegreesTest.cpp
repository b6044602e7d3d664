// The drawing sine and cosine: close to the library's double-precision values over every
// quadrant, at the quarter turns, for negative and many-turn angles, and NaN stays NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/base/SinCosDegrees.h"

namespace {

void expectClose(float degrees) {
  float s = 0, c = 0;
  eng::sinCosDegrees(degrees, s, c);
  const double radians = static_cast<double>(degrees) * std::numbers::pi / 180;
  EXPECT_NEAR(s, std::sin(radians), 4e-6) << degrees << " degrees";
  EXPECT_NEAR(c, std::cos(radians), 4e-6) << degrees << " degrees";
}

TEST(SinCosDegrees, MatchesTheLibraryOverManyTurns) {
  // Steps that are no fraction of 90 visit every offset within the quadrants, both rounding
  // edges at ±45 degrees included.
  for (float degrees = -1080; degrees <= 1080; degrees += 0.37f) expectClose(degrees);
  for (float degrees : {-45.0f, 45.0f, 135.0f, -135.0f, 44.999f, 45.001f, 12345.6f, -98765.4f})
    expectClose(degrees);
}

TEST(SinCosDegrees, QuarterTurnsAreExact) {
  struct Case {
    float degrees, sine, cosine;
  };
  for (const Case& k : {Case{0, 0, 1}, Case{90, 1, 0}, Case{180, 0, -1}, Case{270, -1, 0}, Case{-90, -1, 0},
                        Case{360, 0, 1}, Case{-450, -1, 0}}) {
    float s = 2, c = 2;
    eng::sinCosDegrees(k.degrees, s, c);
    EXPECT_EQ(s, k.sine) << k.degrees;
    EXPECT_EQ(c, k.cosine) << k.degrees;
  }
}

TEST(SinCosDegrees, NanGivesNan) {
  float s = 0, c = 0;
  eng::sinCosDegrees(std::numeric_limits<float>::quiet_NaN(), s, c);
  EXPECT_TRUE(std::isnan(s));
  EXPECT_TRUE(std::isnan(c));
}

}  // namespace
