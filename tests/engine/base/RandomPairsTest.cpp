// The engine generator's pairs of draws in bulk, against its single draws.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/RandomPairs.h"

namespace {

using eng::Random;

// Pairs of draws in bulk give what the same number of single draws gives, and leave the
// generator where they would: short runs, runs that do not split evenly into the streams, the
// grid shake's run, a long one, and ranges of one value or none.
TEST(RandomPairs, MatchSingleDraws) {
  struct Run {
    int lo, hi;
    std::size_t pairs;
  };
  for (const Run r :
       {Run{-2, 2, 0}, Run{-2, 2, 1}, Run{-2, 2, 31}, Run{-2, 2, 32}, Run{-2, 2, 35}, Run{-2, 2, 41 * 36},
        Run{-1000, 1000, 2501}, Run{4, 4, 100}, Run{4, 1, 100}, Run{-2147483647 - 1, 2147483647, 150}}) {
    Random single(11), bulk(11);
    std::vector<int> expected(2 * r.pairs), actual(2 * r.pairs, 12345);
    for (int& value : expected) value = single.between(r.lo, r.hi);
    std::vector<int> seen(r.pairs, 0);
    eng::RandomPairs::between(bulk, r.lo, r.hi, r.pairs, [&](std::size_t i, int first, int second) {
      actual[2 * i] = first;
      actual[2 * i + 1] = second;
      ++seen[i];
    });
    EXPECT_EQ(actual, expected) << r.lo << ".." << r.hi << " × " << r.pairs;
    EXPECT_EQ(seen, std::vector<int>(r.pairs, 1)) << "each index once";
    EXPECT_EQ(bulk.next(), single.next()) << r.lo << ".." << r.hi << " × " << r.pairs;
  }
}

}  // namespace
