/*
 * Compares a rendered picture with a stored PNG and reports the result as a gtest assertion. The
 * golden is looked up by driver and name under the source tree, then checked for size and last
 * pixel by pixel, with small differences in colour and in the number of pixels allowed. A failure
 * message carries the path of the picture just rendered, except when the sizes differ.
 */
#include "tests/hosts/render/GoldenImage.h"

#include <cstdlib>
#include <filesystem>

namespace tumbleroo::test {

namespace {
std::filesystem::path goldenDir() {
  const char* source = std::getenv("TUMBLEROO_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / "tests" / "hosts" / "golden";
}

// Returns text for a failure message: the path written, or the reason it could not be, so a failed
// save still leaves the mismatch reported.
std::string keep(const render::Picture& picture, const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::string error;
  return render::savePng(picture, file.string(), error) ? file.string() : "(not written: " + error + ")";
}
}  // namespace

::testing::AssertionResult matchesGolden(const render::Picture& picture, const std::string& driver,
                                         const std::string& name) {
  const std::filesystem::path relative = std::filesystem::path(driver) / (name + ".png");
  const std::filesystem::path golden = goldenDir() / relative;
  const char* update = std::getenv("TUMBLEROO_UPDATE_GOLDEN");
  // Exactly "1" turns updating on. This comes before the golden is loaded, so it also works when
  // none exists yet.
  if (update && std::string(update) == "1") {
    keep(picture, golden);
    return ::testing::AssertionSuccess() << "golden written";
  }
  const std::filesystem::path actual = std::filesystem::path(TUMBLEROO_GOLDEN_OUT) / relative;

  render::Picture expected;
  std::string error;
  if (!render::loadPng(golden.string(), expected, error)) {
    return ::testing::AssertionFailure()
           << "no golden: " << error << "; this run's picture: " << keep(picture, actual)
           << " (TUMBLEROO_UPDATE_GOLDEN=1 makes it the golden)";
  }
  // The loop below indexes both pixel arrays with the same offset, so the sizes must agree first.
  if (expected.width != picture.width || expected.height != picture.height) {
    return ::testing::AssertionFailure() << "golden is " << expected.width << " x " << expected.height
                                         << ", picture " << picture.width << " x " << picture.height;
  }
  std::size_t differing = 0;
  int worst = 0;
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
    int off = 0;
    // The largest of the red, green and blue differences decides, not their sum, and alpha is
    // ignored. Offsets of 10, 24 and 3 give 24, which still passes; 25 in one channel counts the
    // pixel.
    for (std::size_t c = 0; c < 3; ++c)
      off = std::max(off, std::abs(picture.rgba[i + c] - expected.rgba[i + c]));
    worst = std::max(worst, off);
    if (off > kGoldenChannelTolerance) ++differing;
  }
  const double fraction = static_cast<double>(differing) / static_cast<double>(picture.rgba.size() / 4);
  // For a 480 x 320 picture, 153600 pixels, up to 768 may differ.
  if (fraction <= kGoldenDifferingFraction) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << 100 * fraction << "% of the pixels differ from " << golden.string() << " (worst channel off by "
         << worst << "); this run's picture: " << keep(picture, actual);
}

}  // namespace tumbleroo::test
