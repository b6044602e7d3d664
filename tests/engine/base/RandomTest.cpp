// The engine's own generator: reproducible from its seed, and spread over the whole range.
#include <gtest/gtest.h>

#include <set>

#include "engine/base/Random.h"

namespace {

using eng::Random;

TEST(Random, SameSeedGivesTheSameSequence) {
  Random a(42), b(42), c(43);
  // Different seeds may agree on a single value, so one difference in 100 draws is enough.
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const std::uint32_t value = a.next();
    EXPECT_EQ(value, b.next());
    differs = differs || value != c.next();
  }
  EXPECT_TRUE(differs);

  a.seed(42);
  b.seed(42);
  EXPECT_EQ(a.next(), b.next());
  Random zero(0), standard;
  EXPECT_EQ(zero.next(), standard.next()) << "a zero seed falls back to the default";
}

TEST(Random, BetweenReachesBothEndsAndNothingBeyond) {
  struct Range {
    int lo, hi;
  };
  // The last range covers every int, and its 2^32 values do not fit in 32 bits. Its lower end is
  // written as a subtraction because the literal 2147483648 does not fit an int.
  for (const Range r : {Range{-2, 2}, Range{0, 1}, Range{5, 5}, Range{-2147483647 - 1, 2147483647}}) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int value = random.between(r.lo, r.hi);
      ASSERT_GE(value, r.lo);
      ASSERT_LE(value, r.hi);
      seen.insert(value);
    }
    // Widened because hi - lo of the full range overflows int. Only small ranges can be expected
    // to show every value in 2000 draws.
    if (r.hi - static_cast<long long>(r.lo) < 10) {
      EXPECT_EQ(seen.size(), static_cast<std::size_t>(r.hi - r.lo + 1)) << r.lo << ".." << r.hi;
    }
  }
  // Bounds in the wrong order give the first one back.
  EXPECT_EQ(Random(1).between(3, -3), 3);
}

TEST(Random, UnitStaysBelowOne) {
  Random random(3);
  // Each starts at the opposite end, so the draws have to pull them apart.
  float lowest = 1, highest = 0;
  for (int i = 0; i < 10000; ++i) {
    const float value = random.unit();
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  // About 100 of 10000 even draws fall below 0.01; the fixed seed makes the outcome repeatable.
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highest, 0.99f);
}

}  // namespace
