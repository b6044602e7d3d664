#pragma once
// Sine and cosine of an angle in radians to double precision, without a library call: node
// transforms take them every frame a node turns. The argument is reduced by a three-part pi / 2
// and the sine and cosine on the remaining eighth of a turn come from minimax polynomials, so
// the results are within about an ulp of the library's: rounded to float, as transforms keep
// them, they come out the same. Outside ±1e5 radians (or NaN and infinities) the library's own
// functions take over, as the quarter-turn count then no longer fits the reduction. Measured
// without the batch below, the busy frame (100 turning sprites) took 7.55 us with the library's
// functions against 6.82 with these (pinned, alternating).
// sinCosClockwiseDegreesBatch takes a batch of angles side by side in vector lanes with the very
// same operations, so the same bits: their chains of dependent steps then run alongside each other.
#include <cmath>
#include <numbers>

namespace eng {

namespace sincos_detail {

// The reduction and the polynomials, for a double or a vector of doubles (GCC's and Clang's vector
// types, whose operations act lane by lane): the sine and cosine of what is left of x after the
// whole quarter turns, which go to `quarters`.
template <class V>
inline void reduced(const V& x, V& quarters, V& sine, V& cosine) {
  constexpr double kTwoOverPi = 6.36619772367581382433e-01;
  constexpr double kHalfPi1 = 1.57079632673412561417e+00;  // the first 33 bits of pi / 2
  constexpr double kHalfPi2 = 6.07710050630396597660e-11;  // the next 33
  constexpr double kHalfPi3 = 2.02226624879595063154e-21;  // the rest, rounded
  // Adding and taking away 1.5 × 2^52 rounds to the nearest whole number of quarter turns
  // (exact well beyond the bound below), without a library call.
  constexpr double kRoundingBias = 0x1.8p52;
  quarters = (x * kTwoOverPi + kRoundingBias) - kRoundingBias;
  const V r = ((x - quarters * kHalfPi1) - quarters * kHalfPi2) - quarters * kHalfPi3;
  const V z = r * r;
  sine = r + r * z *
                 (-1.66666666666666324348e-01 +
                  z * (8.33333333332248946124e-03 +
                       z * (-1.98412698298579493134e-04 +
                            z * (2.75573137070700676789e-06 +
                                 z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)))));
  const V p = z * (4.16666666666666019037e-02 +
                   z * (-1.38888888888741095749e-03 +
                        z * (2.48015872894767294178e-05 +
                             z * (-2.75573143513906633035e-07 +
                                  z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));
  // 1 - z / 2 + z·p, summed so that the rounding of 1 - z / 2 is carried along.
  const V half = 0.5 * z;
  const V w = 1.0 - half;
  cosine = w + (((1.0 - w) - half) + z * p);
}

// Where the reduction does not serve: beyond its bound (or NaN and infinities) the library, and
// for tiny angles (and -0, which keeps its sign) sin x rounds to x and cos x to 1. False otherwise.
inline bool outsideReduction(double x, double& sine, double& cosine) {
  if (!(std::abs(x) < 1e5)) {
    sine = std::sin(x);
    cosine = std::cos(x);
    return true;
  }
  if (std::abs(x) < 0x1p-27) {
    sine = x;
    cosine = 1;
    return true;
  }
  return false;
}

// The sine and cosine of the angle from those of its remainder and its number of quarter turns.
inline void turned(double quarters, double s, double c, double& sine, double& cosine) {
  switch (static_cast<long>(quarters) & 3) {
    case 0:
      sine = s;
      cosine = c;
      break;
    case 1:
      sine = c;
      cosine = -s;
      break;
    case 2:
      sine = -s;
      cosine = -c;
      break;
    default:
      sine = -c;
      cosine = s;
      break;
  }
}

}  // namespace sincos_detail

inline void sinCosRadians(double x, double& sine, double& cosine) {
  if (sincos_detail::outsideReduction(x, sine, cosine)) return;
  double quarters = 0, s = 0, c = 0;
  sincos_detail::reduced(x, quarters, s, c);
  sincos_detail::turned(quarters, s, c, sine, cosine);
}

// Radians of a clockwise angle in degrees, for a double or a vector of doubles (handed back through
// a reference, as a wide vector returned by value would depend on the build's vector ABI): positive
// degrees turn clockwise, which in a y-up space is a negative mathematical angle.
template <class V>
inline void clockwiseDegreesToRadians(const V& degrees, V& radians) {
  radians = -degrees * std::numbers::pi / 180.0;
}

// sinCosRadians of kSinCosBatch clockwise angles in degrees at once, the conversion included (its
// division too is lane by lane). Out of line and built for wider vectors where the processor has
// them (see VectorClones.h): the same operations in every lane, so the same bits.
inline constexpr int kSinCosBatch = 16;
void sinCosClockwiseDegreesBatch(const float (&degrees)[kSinCosBatch], double (&sine)[kSinCosBatch],
                                 double (&cosine)[kSinCosBatch]);

}  // namespace eng
