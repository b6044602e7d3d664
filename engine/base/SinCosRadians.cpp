/*
 * Converts and reduces a whole batch of angles in one vector, then finishes lane by lane, because
 * the special cases and the quadrant differ per angle.
 */
#include "engine/base/SinCosRadians.h"

#include "engine/base/VectorClones.h"

namespace eng {

ENG_VECTOR_CLONES void sinCosClockwiseDegreesBatch(const float (&degrees)[kSinCosBatch],
                                                   double (&sine)[kSinCosBatch],
                                                   double (&cosine)[kSinCosBatch]) {
  using Lanes = double __attribute__((vector_size(kSinCosBatch * sizeof(double))));
  Lanes lanes, x;
  for (int i = 0; i < kSinCosBatch; ++i) lanes[i] = degrees[i];
  clockwiseDegreesToRadians(lanes, x);
  Lanes quarters, s, c;
  sincos_detail::reduced(x, quarters, s, c);
  for (int i = 0; i < kSinCosBatch; ++i) {
    // When this returns true it has already written both results, so the lane's reduced values are
    // ignored.
    if (!sincos_detail::outsideReduction(x[i], sine[i], cosine[i])) {
      sincos_detail::turned(quarters[i], s[i], c[i], sine[i], cosine[i]);
    }
  }
}

}  // namespace eng
