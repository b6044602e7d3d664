#pragma once
// Finds, in the game's lrand48 sequence, the place where the coming draws are what a test needs,
// and leaves the generator there.
#include <functional>

namespace tumbleroo::test {

// Steps the generator one draw at a time until `comingDraws` (which may draw as it likes; the
// generator is put back after each look) returns true; false after `limit` steps.
bool advanceGeneratorUntil(const std::function<bool()>& comingDraws, int limit = 1000000);

}  // namespace tumbleroo::test
