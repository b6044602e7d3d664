#pragma once
// Pictures checked against golden PNG files under tests/hosts/golden/<render driver>/.
#include <gtest/gtest.h>

#include <string>

#include "hosts/render/PngFile.h"

namespace tumbleroo::test {

// A pixel differs when a colour channel is further than this from the golden one...
inline constexpr int kGoldenChannelTolerance = 24;
// ...and the picture matches while at most this fraction of its pixels differ.
inline constexpr double kGoldenDifferingFraction = 0.005;

// Compares `picture` with the golden <driver>/<name>.png. On a mismatch, or without a golden,
// the picture is written to TUMBLEROO_GOLDEN_OUT for a look; with TUMBLEROO_UPDATE_GOLDEN=1 it
// becomes the golden instead.
::testing::AssertionResult matchesGolden(const render::Picture& picture, const std::string& driver,
                                         const std::string& name);

}  // namespace tumbleroo::test
