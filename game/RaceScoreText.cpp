/*
 * Turns a score text into an int or a float; text without a leading number gives 0 in both.
 */
#include "game/RaceScoreText.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/platform/Log.h"

int raceScoreAsInteger(const std::string& text) {
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

float raceScoreAsNumber(const std::string& text) {
  const double value = std::strtod(text.c_str(), nullptr);
  // Catches "inf" and "nan", which strtod accepts, and finite doubles such as 1e39 that a float
  // cannot hold.
  if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) {
    eng::logf("[TXDisplayScore] friend score out of range, placed at 0: %s", text.c_str());
    return 0;
  }
  return static_cast<float>(value);
}
