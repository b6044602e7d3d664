/*
 * Holds the one process-wide generator, built when shared() is first called.
 */
#include "engine/base/Random.h"

namespace eng {

Random& Random::shared() {
  static Random generator;
  return generator;
}

}  // namespace eng
