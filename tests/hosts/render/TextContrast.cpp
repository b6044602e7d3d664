/*
 * Finds a text's ink by comparing two pictures pixel by pixel, then rates the text's colour
 * against what the second picture shows under that ink. The contrast and the ink counts share one
 * test for ink. Both pictures must have the same size, since one index reads both.
 */
#include "tests/hosts/render/TextContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace tumbleroo::test {

namespace {

// A channel further than this from the picture without the text is the text's ink.
constexpr int kInkThreshold = 12;
constexpr double kWorstShare = 0.1;  // of the background under the ink

double linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double contrastRatio(double luminanceA, double luminanceB) {
  // The larger luminance goes on top, so the arguments' order does not matter.
  return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

namespace {

struct PixelBox {
  int x0, x1, y0, y1;  // picture rows and columns, ends exclusive
};

// The box in a picture's rows (top to bottom) from design points (y up).
PixelBox pixelsOf(const render::Picture& picture, const eng::Rect& box) {
  // Edges round outwards to keep partly covered pixels, and y flips: at height 320, y 80 to 100
  // becomes rows 220 to 240. A box off the picture gives an empty range, over which the callers'
  // loops do not run.
  const int w = picture.width, h = picture.height;
  return {std::max(0, static_cast<int>(std::floor(box.minX()))),
          std::min(w, static_cast<int>(std::ceil(box.maxX()))),
          std::max(0, static_cast<int>(std::floor(h - box.maxY()))),
          std::min(h, static_cast<int>(std::ceil(h - box.minY())))};
}

bool differs(const std::uint8_t* a, const std::uint8_t* b) {
  // One channel is enough: a difference of 13 is ink, 12 is not.
  return std::abs(a[0] - b[0]) > kInkThreshold || std::abs(a[1] - b[1]) > kInkThreshold ||
         std::abs(a[2] - b[2]) > kInkThreshold;
}

}  // namespace

std::optional<double> textContrast(const render::Picture& withText, const render::Picture& withoutText,
                                   const eng::Rect& box, const eng::Color3B& colour) {
  const PixelBox p = pixelsOf(withText, box);
  std::vector<double> behind;
  for (int y = p.y0; y < p.y1; ++y) {
    for (int x = p.x0; x < p.x1; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * withText.width + x) * 4;
      const std::uint8_t* b = &withoutText.rgba[i];
      if (differs(&withText.rgba[i], b)) behind.push_back(relativeLuminance(b[0], b[1], b[2]));
    }
  }
  if (behind.empty()) return std::nullopt;
  std::sort(behind.begin(), behind.end());
  const double text = relativeLuminance(colour.r, colour.g, colour.b);
  const double median = behind[behind.size() / 2];
  // With 101 ink pixels this is 10, so a light text is measured against sorted entry 90 and a dark
  // one against entry 10. Up to ten pixels it is 0, the very extreme.
  const auto worst = static_cast<std::size_t>(static_cast<double>(behind.size() - 1) * kWorstShare);
  return contrastRatio(text, text > median ? behind[behind.size() - 1 - worst] : behind[worst]);
}

int inkShown(const render::Picture& withText, const render::Picture& withoutText, const eng::Rect& box) {
  const PixelBox p = pixelsOf(withText, box);
  int ink = 0;
  for (int y = p.y0; y < p.y1; ++y) {
    for (int x = p.x0; x < p.x1; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * withText.width + x) * 4;
      ink += differs(&withText.rgba[i], &withoutText.rgba[i]);
    }
  }
  return ink;
}

int inkAlone(const render::Picture& onBlack) {
  constexpr std::uint8_t kBlack[4] = {0, 0, 0, 0};
  int ink = 0;
  // Only colour counts here, so a text with no channel above 12 has no ink.
  for (std::size_t i = 0; i < onBlack.rgba.size(); i += 4) ink += differs(&onBlack.rgba[i], kBlack);
  return ink;
}

}  // namespace tumbleroo::test
