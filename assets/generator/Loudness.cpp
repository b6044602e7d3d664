/*
 * Each loudness call builds a fresh pair of filters, runs every sample in order through the shelf
 * and then the high-pass, and turns the mean of the squared results into decibels. The peak is a
 * separate scan of the unfiltered samples.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

// A second-order section, direct form I.
struct Biquad {
  // Coefficients are already divided by a0, so a0 itself is not stored.
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older value must move on before x1 is overwritten; the outputs below shift the same way.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The standard's two stages from their analogue design, for any sample rate.
Biquad highShelf(double rate) {
  constexpr double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double vh = std::pow(10.0, gainDb / 20), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad highPass(double rate) {
  constexpr double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double a0 = 1 + k / q + k * k;
  // The numerator sums to zero, so a constant offset fades out of the measurement.
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

}  // namespace

double loudnessLufs(const std::vector<float>& samples, int sampleRate) {
  Biquad shelf = highShelf(sampleRate), pass = highPass(sampleRate);
  double sum = 0;
  for (float s : samples) {
    const double y = pass(shelf(s));
    sum += y * y;
  }
  const double meanSquare = samples.empty() ? 0 : sum / static_cast<double>(samples.size());
  // The floor keeps log10 away from zero: a silent or empty track gives -120.691.
  return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-12));
}

double peakDbfs(const std::vector<float>& samples) {
  float peak = 1e-6f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return 20 * std::log10(static_cast<double>(peak));
}

}  // namespace assetgen
