#pragma once
// Sine and cosine of an angle in degrees, within 4e-6 of the exact values for any angle a
// drawing uses, in plain float and integer arithmetic without branches or library calls, so
// that a loop over many angles (particle spins) compiles to vector instructions. For drawing,
// not for game logic: node transforms keep double precision (SinCosRadians.h).
#include <algorithm>
#include <cstdint>

#include "engine/base/BitCast.h"

namespace eng {

inline void sinCosDegrees(float degrees, float& sine, float& cosine) {
  // Adding 1.5 × 2^23 rounds to a whole number of quarter turns and leaves it in the low
  // mantissa bits, two's complement, for the quadrant. The clamp keeps the trick exact; a NaN
  // turns into the bound there and stays NaN in the remainder below.
  constexpr float kRoundingBias = 12582912.0f;
  const float quarters = std::max(-4e6f, std::min(4e6f, degrees * (1.0f / 90)));
  const float biased = quarters + kRoundingBias;
  const std::uint32_t quarter = bitCast<std::uint32_t>(biased);
  const float rest = (degrees - (biased - kRoundingBias) * 90) * (3.14159265358979f / 180);
  // Taylor series to x^7 and x^6 on [-pi/4, pi/4].
  const float x2 = rest * rest;
  const float s = rest * (1 + x2 * (-1.0f / 6 + x2 * (1.0f / 120 + x2 * (-1.0f / 5040))));
  const float c = 1 + x2 * (-0.5f + x2 * (1.0f / 24 + x2 * (-1.0f / 720)));
  // Each quarter turn takes (sin, cos) to (cos, -sin): odd ones swap the pair, and the sign bits
  // follow from the quadrant's second bit.
  const bool odd = (quarter & 1) != 0;
  const std::uint32_t sinSign = (quarter & 2) << 30;
  const std::uint32_t cosSign = ((quarter + 1) & 2) << 30;
  sine = bitCast<float>(bitCast<std::uint32_t>(odd ? c : s) ^ sinSign);
  cosine = bitCast<float>(bitCast<std::uint32_t>(odd ? s : c) ^ cosSign);
}

}  // namespace eng
