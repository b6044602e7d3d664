#include "hosts/render/SdlTextureCache.h"

#include <string>

#include "engine/platform/Log.h"

namespace tumbleroo::render {

SdlTextureCache::~SdlTextureCache() {
  for (auto& [key, entry] : entries_) {
    if (entry.copy) SDL_DestroyTexture(entry.copy);
  }
}

void SdlTextureCache::upload(const eng::Texture& texture, Entry& entry) {
  const int w = texture.getPixelsWide();
  const int h = texture.getPixelsHigh();
  entry.generation = texture.getGeneration();
  if (w <= 0 || h <= 0 || texture.getPixels().size() < static_cast<std::size_t>(w) * h * 4) {
    if (entry.copy) SDL_DestroyTexture(entry.copy);
    entry.copy = nullptr;
    return;
  }
  if (!entry.copy || entry.width != w || entry.height != h) {
    if (entry.copy) SDL_DestroyTexture(entry.copy);
    entry.copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    entry.width = w;
    entry.height = h;
    if (!entry.copy) {
      if (!entry.failed) {
        eng::logMessage(eng::LogPriority::Warn, "render",
                        "cannot make a " + std::to_string(w) + " x " + std::to_string(h) + " texture for " +
                            texture.getName() + ": " + SDL_GetError());
      }
      entry.failed = true;
      return;
    }
    // Sprites are drawn scaled to the window: filtered, not blocky.
    SDL_SetTextureScaleMode(entry.copy, SDL_ScaleModeLinear);
  }
  SDL_UpdateTexture(entry.copy, nullptr, texture.getPixels().data(), w * 4);
  entry.coverage = TextureCoverage(w, h, texture.getPixels().data());
}

SdlTextureCache::Copy SdlTextureCache::get(const eng::Texture& texture) {
  auto [it, added] = entries_.try_emplace(&texture);
  Entry& entry = it->second;
  if (added) {
    entry.source = const_cast<eng::Texture*>(&texture);
    upload(texture, entry);
  } else if (entry.generation != texture.getGeneration()) {
    upload(texture, entry);
  }
  entry.used = true;
  return {entry.copy, &entry.coverage};
}

void SdlTextureCache::endFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.used) {
      it->second.used = false;
      ++it;
      continue;
    }
    if (it->second.copy) SDL_DestroyTexture(it->second.copy);
    it = entries_.erase(it);
  }
}

}  // namespace tumbleroo::render
