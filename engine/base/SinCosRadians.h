#pragma once
// Sine and cosine of an angle in radians to double precision, without a library call: node
// transforms take them every frame a node turns. The argument is reduced by a three-part pi / 2
// and the sine and cosine on the remaining eighth of a turn come from minimax polynomials, so
// the results are within about an ulp of the library's: rounded to float, as transforms keep
// them, they come out the same. Outside ±1e5 radians (or NaN and infinities) the library's own
// functions take over, as the quarter-turn count then no longer fits the reduction.
#include <cmath>

namespace eng {

inline void sinCosRadians(double x, double& sine, double& cosine) {
  if (!(std::abs(x) < 1e5)) {
    sine = std::sin(x);
    cosine = std::cos(x);
    return;
  }
  // Tiny angles (and -0, which keeps its sign): sin x rounds to x and cos x to 1.
  if (std::abs(x) < 0x1p-27) {
    sine = x;
    cosine = 1;
    return;
  }
  constexpr double kTwoOverPi = 6.36619772367581382433e-01;
  constexpr double kHalfPi1 = 1.57079632673412561417e+00;  // the first 33 bits of pi / 2
  constexpr double kHalfPi2 = 6.07710050630396597660e-11;  // the next 33
  constexpr double kHalfPi3 = 2.02226624879595063154e-21;  // the rest, rounded
  // Adding and taking away 1.5 × 2^52 rounds to the nearest whole number of quarter turns
  // (exact well beyond the bound above), without a library call.
  constexpr double kRoundingBias = 0x1.8p52;
  const double quarters = (x * kTwoOverPi + kRoundingBias) - kRoundingBias;
  const double r = ((x - quarters * kHalfPi1) - quarters * kHalfPi2) - quarters * kHalfPi3;
  const double z = r * r;
  const double s =
      r + r * z *
              (-1.66666666666666324348e-01 +
               z * (8.33333333332248946124e-03 +
                    z * (-1.98412698298579493134e-04 +
                         z * (2.75573137070700676789e-06 + z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)))));
  const double p = z * (4.16666666666666019037e-02 +
                        z * (-1.38888888888741095749e-03 +
                             z * (2.48015872894767294178e-05 +
                                  z * (-2.75573143513906633035e-07 + z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));
  // 1 - z / 2 + z·p, summed so that the rounding of 1 - z / 2 is carried along.
  const double half = 0.5 * z;
  const double w = 1 - half;
  const double c = w + (((1 - w) - half) + z * p);
  switch (static_cast<long>(quarters) & 3) {
    case 0: sine = s; cosine = c; break;
    case 1: sine = c; cosine = -s; break;
    case 2: sine = -s; cosine = -c; break;
    default: sine = -c; cosine = s; break;
  }
}

}  // namespace eng
