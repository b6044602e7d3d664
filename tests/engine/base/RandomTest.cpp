// The engine's own generator: reproducible from its seed, and spread over the whole range.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/base/Random.h"

namespace {

using eng::Random;

TEST(Random, SameSeedGivesTheSameSequence) {
  Random a(42), b(42), c(43);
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
  for (const Range r : {Range{-2, 2}, Range{0, 1}, Range{5, 5}, Range{-2147483647 - 1, 2147483647}}) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int value = random.between(r.lo, r.hi);
      ASSERT_GE(value, r.lo);
      ASSERT_LE(value, r.hi);
      seen.insert(value);
    }
    if (r.hi - static_cast<long long>(r.lo) < 10) {
      EXPECT_EQ(seen.size(), static_cast<std::size_t>(r.hi - r.lo + 1)) << r.lo << ".." << r.hi;
    }
  }
  EXPECT_EQ(Random(1).between(3, -3), 3);
}

// Pairs of draws in bulk give what the same number of single draws gives, and leave the
// generator where they would: short runs, runs that do not split evenly into the streams, the
// grid shake's run, a long one, and ranges of one value or none.
TEST(Random, PairsInBulkMatchSingleDraws) {
  struct Run {
    int lo, hi;
    std::size_t pairs;
  };
  for (const Run r : {Run{-2, 2, 0}, Run{-2, 2, 1}, Run{-2, 2, 31}, Run{-2, 2, 32}, Run{-2, 2, 35},
                      Run{-2, 2, 41 * 36}, Run{-1000, 1000, 2501}, Run{4, 4, 100}, Run{4, 1, 100},
                      Run{-2147483647 - 1, 2147483647, 150}}) {
    Random single(11), bulk(11);
    std::vector<int> expected(2 * r.pairs), actual(2 * r.pairs, 12345);
    for (int& value : expected) value = single.between(r.lo, r.hi);
    std::vector<int> seen(r.pairs, 0);
    bulk.betweenPairs(r.lo, r.hi, r.pairs, [&](std::size_t i, int first, int second) {
      actual[2 * i] = first;
      actual[2 * i + 1] = second;
      ++seen[i];
    });
    EXPECT_EQ(actual, expected) << r.lo << ".." << r.hi << " × " << r.pairs;
    EXPECT_EQ(seen, std::vector<int>(r.pairs, 1)) << "each index once";
    EXPECT_EQ(bulk.next(), single.next()) << r.lo << ".." << r.hi << " × " << r.pairs;
  }
}

TEST(Random, UnitStaysBelowOne) {
  Random random(3);
  float lowest = 1, highest = 0;
  for (int i = 0; i < 10000; ++i) {
    const float value = random.unit();
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highest, 0.99f);
}

}  // namespace
