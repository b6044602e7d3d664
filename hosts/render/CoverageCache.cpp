/*
 * Answers coverage lookups from a cache keyed by texture, with one fixed opaque entry standing in
 * for a null texture.
 */
#include "hosts/render/CoverageCache.h"

#include <cstdint>
#include <vector>

namespace tumbleroo::render {

namespace {
// As a backend's white texture: 8 × 8 and opaque throughout.
constexpr int kWhiteSide = 8;
}  // namespace

CoverageCache::CoverageCache() {
  const std::vector<std::uint8_t> opaque(kWhiteSide * kWhiteSide * 4, 255);
  white_ = TextureCoverage(kWhiteSide, kWhiteSide, opaque.data());
}

const TextureCoverage* CoverageCache::of(const eng::Texture* texture) {
  if (!texture) return &white_;
  const Known& known = known_.get(*texture, [](const eng::Texture& t, Known& k) {
    // A texture without all its pixels is remembered too, with empty coverage, and its pixels are
    // not read.
    k.drawable = hasAllPixels(t);
    k.coverage = k.drawable ? TextureCoverage(t.getPixelsWide(), t.getPixelsHigh(), t.getPixels().data())
                            : TextureCoverage();
  });
  // Null makes the caller skip the whole command.
  return known.drawable ? &known.coverage : nullptr;
}

void CoverageCache::endFrame() {
  known_.endFrame([](Known&) {});
}

}  // namespace tumbleroo::render
