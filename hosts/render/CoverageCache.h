#pragma once
// Where the textures that frames draw are transparent or opaque (TextureCoverage), worked out once
// per texture and again when its pixels change, for the passes to leave out what would not show.
#include "engine/graphics/Texture.h"
#include "hosts/render/TextureCoverage.h"
#include "hosts/render/TextureKeyedCache.h"

namespace tumbleroo::render {

class CoverageCache {
 public:
  CoverageCache();

  // The coverage of `texture` for this frame, or of the white texture that colour-only quads are
  // drawn through when there is none; none when the texture has no pixels to draw (an empty
  // picture draws nothing, not a coloured box).
  const TextureCoverage* of(const eng::Texture* texture);
  // Ends a frame: the coverage of textures it did not use is let go.
  void endFrame();

 private:
  struct Known {
    TextureCoverage coverage;
    bool drawable = false;
  };
  TextureKeyedCache<Known> known_;
  TextureCoverage white_;
};

}  // namespace tumbleroo::render
