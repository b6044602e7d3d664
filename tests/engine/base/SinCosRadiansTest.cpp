// The transforms' sine and cosine: rounded to float they are the library's, over node rotations
// of many turns either way; the quarter turns keep the library's tiny remainders of pi, -0 keeps
// its sign, and what the reduction cannot take (huge angles, NaN) is the library's own. A batch at
// a time gives the same bits as one at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "engine/base/SinCosRadians.h"

namespace {

bool sameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}
bool sameBits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The float sine and cosine a node takes for a rotation in degrees, against the library's.
int floatMismatches(float degrees) {
  double radians = 0;
  eng::clockwiseDegreesToRadians(static_cast<double>(degrees), radians);
  double s = 0, c = 0;
  eng::sinCosRadians(radians, s, c);
  return (sameBits(static_cast<float>(s), static_cast<float>(std::sin(radians))) ? 0 : 1) +
         (sameBits(static_cast<float>(c), static_cast<float>(std::cos(radians))) ? 0 : 1);
}

TEST(SinCosRadians, RoundedToFloatTheyAreTheLibrarysOverManyTurns) {
  int mismatches = 0;
  // Every quarter degree over ±250 turns, and random angles within a turn and within 2500 turns.
  for (int quarter = -360000; quarter <= 360000; ++quarter)
    mismatches += floatMismatches(static_cast<float>(quarter) / 4);
  std::mt19937 generator(15);
  std::uniform_real_distribution<float> withinATurn(-360, 360), manyTurns(-9e5f, 9e5f);
  for (int i = 0; i < 200000; ++i)
    mismatches += floatMismatches(withinATurn(generator)) + floatMismatches(manyTurns(generator));
  EXPECT_EQ(mismatches, 0);
}

TEST(SinCosRadians, WithinAnUlpOfTheLibraryInDoublePrecision) {
  for (double x = -50; x <= 50; x += 0.001) {
    double s = 0, c = 0;
    eng::sinCosRadians(x, s, c);
    EXPECT_NEAR(s, std::sin(x), 2.3e-16) << x;
    EXPECT_NEAR(c, std::cos(x), 2.3e-16) << x;
  }
}

TEST(SinCosRadians, QuarterTurnsZeroAndWhatTheLibraryTakesOver) {
  const double cases[] = {std::numbers::pi / 2,
                          -std::numbers::pi,
                          3 * std::numbers::pi / 2,
                          2 * std::numbers::pi,
                          0.0,
                          -0.0,
                          1e-30,
                          -1e-30,
                          2e5,
                          -7e9,
                          std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
  for (const double x : cases) {
    double s = 0, c = 0;
    eng::sinCosRadians(x, s, c);
    EXPECT_TRUE(sameBits(s, std::sin(x)) || std::abs(s - std::sin(x)) <= 1e-32)
        << x << ": " << s << " vs " << std::sin(x);
    EXPECT_TRUE(sameBits(c, std::cos(x)) || std::abs(c - std::cos(x)) <= 2.3e-16)
        << x << ": " << c << " vs " << std::cos(x);
    EXPECT_EQ(std::signbit(s), std::signbit(std::sin(x))) << x;
  }
}

// A batch at a time, each lane is what one at a time gives, bit for bit, whatever the others hold:
// a node's transform must not depend on whether its sine came in a batch. Only a NaN's sign may
// differ: the compiler folds the negation of the degrees into the constant as it sees fit.
TEST(SinCosRadians, ABatchAtATimeIsEachOneAtATimeBitForBit) {
  constexpr int kBatch = eng::kSinCosBatch;
  // Degrees: zero either way, tiny, whole quarter turns, near and beyond the reduction's bound
  // (1e5 radians), infinities and NaN.
  std::vector<float> angles = {0.0f,
                               -0.0f,
                               1e-30f,
                               -1e-30f,
                               0x1p-22f,
                               90,
                               -180,
                               135,
                               5729577.0f,
                               -5729578.0f,
                               6e6f,
                               -4e8f,
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN()};
  for (int quarter = -2880; quarter <= 2880; ++quarter) angles.push_back(static_cast<float>(quarter) / 4);
  std::mt19937 generator(4);
  std::uniform_real_distribution<float> manyTurns(-1e6f, 1e6f);
  for (int i = 0; i < 20000; ++i) angles.push_back(manyTurns(generator));
  // Shuffled, and every window of the list taken, so that special angles share a batch with
  // ordinary ones in every lane.
  std::shuffle(angles.begin(), angles.end(), generator);
  int mismatches = 0;
  for (std::size_t first = 0; first + kBatch <= angles.size(); ++first) {
    float degrees[kBatch];
    double s[kBatch], c[kBatch];
    std::copy_n(angles.begin() + static_cast<std::ptrdiff_t>(first), kBatch, degrees);
    eng::sinCosClockwiseDegreesBatch(degrees, s, c);
    for (int k = 0; k < kBatch; ++k) {
      double radians = 0, sine = 0, cosine = 0;
      eng::clockwiseDegreesToRadians(static_cast<double>(degrees[k]), radians);
      eng::sinCosRadians(radians, sine, cosine);
      const auto alike = [](double a, double b) {
        return sameBits(a, b) || (std::isnan(a) && std::isnan(b));
      };
      mismatches += (alike(s[k], sine) ? 0 : 1) + (alike(c[k], cosine) ? 0 : 1);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
