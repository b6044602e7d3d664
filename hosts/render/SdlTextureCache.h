#pragma once
// The renderer's copies of engine textures: uploaded on first use, uploaded again when the
// texture's pixels change, dropped once a frame no longer draws them. Each comes with where its
// pixels are transparent or opaque.
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/graphics/Texture.h"
#include "hosts/render/TextureCoverage.h"

namespace tumbleroo::render {

class SdlTextureCache {
 public:
  explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  struct Copy {
    SDL_Texture* texture = nullptr;
    const TextureCoverage* coverage = nullptr;
  };
  // The renderer's copy of `texture` for this frame; no texture when it cannot be made (an
  // empty picture, or the renderer refused it, which is logged once per texture).
  Copy get(const eng::Texture& texture);
  // Ends a frame: copies of textures the frame did not use are released.
  void endFrame();

 private:
  struct Entry {
    // Held so that the address, our key, cannot be reused by another texture while cached.
    eng::Ref<eng::Texture> source;
    SDL_Texture* copy = nullptr;
    TextureCoverage coverage;
    std::uint32_t generation = 0;
    int width = 0;
    int height = 0;
    bool used = false;
    bool failed = false;
  };
  void upload(const eng::Texture& texture, Entry& entry);

  SDL_Renderer* renderer_;
  std::unordered_map<const eng::Texture*, Entry> entries_;
};

}  // namespace tumbleroo::render
