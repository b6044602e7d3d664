#pragma once
// Something made from each engine texture that frames draw: made on first use, made again when
// the texture's pixels change, let go once a frame no longer uses it. The texture is held
// meanwhile, so that its address, the key, cannot pass to another texture.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/graphics/Texture.h"

namespace tumbleroo::render {

// Whether the texture holds the RGBA8 pixels of its whole size: one that does not draws nothing.
inline bool hasAllPixels(const eng::Texture& texture) {
  const int w = texture.getPixelsWide(), h = texture.getPixelsHigh();
  return w > 0 && h > 0 &&
         texture.getPixels().size() >= static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}

template <class Made>
class TextureKeyedCache {
 public:
  // What is made of `texture` for this frame; make(texture, made) makes it, the first time into
  // a value-initialised Made, later over what the texture's earlier pixels made.
  template <class Make>
  Made& get(const eng::Texture& texture, Make&& make) {
    auto [it, added] = entries_.try_emplace(&texture);
    Entry& entry = it->second;
    if (added) entry.source = const_cast<eng::Texture*>(&texture);
    if (added || entry.generation != texture.getGeneration()) {
      entry.generation = texture.getGeneration();
      make(texture, entry.made);
    }
    entry.used = true;
    return entry.made;
  }
  // Ends a frame: what was made of textures it did not use is let go, through release(made).
  template <class Release>
  void endFrame(Release&& release) {
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (it->second.used) {
        it->second.used = false;
        ++it;
        continue;
      }
      release(it->second.made);
      it = entries_.erase(it);
    }
  }
  // Lets everything go, through release(made).
  template <class Release>
  void clear(Release&& release) {
    for (auto& [key, entry] : entries_) release(entry.made);
    entries_.clear();
  }

 private:
  struct Entry {
    eng::Ref<eng::Texture> source;
    Made made{};
    std::uint32_t generation = 0;
    bool used = false;
  };
  std::unordered_map<const eng::Texture*, Entry> entries_;
};

}  // namespace tumbleroo::render
