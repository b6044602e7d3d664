/*
 * Checks how picture files become cached textures, and what the cache does when a file is missing,
 * broken, replaced or dropped. Tests write files into the asset or data folder, load them through
 * the shared cache, and compare pixels, object identity, entry counts and captured log lines.
 * Required loads answer failure with a placeholder, optional and uncached ones with null. Since
 * files are decoded when asked for, each test must write or spoil a file before the call that
 * reads it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "tests/engine/graphics/GraphicsTest.h"
#include "tests/engine/graphics/PngTestFiles.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using eng::Texture;
using eng::TextureCache;

// The cache is one shared object, so the exact counts below hold only if a test starts with no
// entries.
class TextureCacheTest : public GraphicsTest {
 protected:
  TextureCache* cache = TextureCache::shared();
};

// Rows are stored top first without padding, 4 bytes a pixel. In a texture 3 wide, pixel (2, 0)
// starts at byte 8. The coordinates are not checked and must lie inside the texture.
std::vector<std::uint8_t> pixel(const Texture& texture, int x, int y) {
  const auto& p = texture.getPixels();
  const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.getPixelsWide()) +
                   static_cast<std::size_t>(x)) *
                  4;
  return {p[at], p[at + 1], p[at + 2], p[at + 3]};
}

// Writes the same 4 × 3 pixels in each layout and expects four channels back. Alpha runs from 255
// down to 135, so a layout that loses it, or a decoder that premultiplies colours by it, shows up
// in the comparison.
TEST_F(TextureCacheTest, EveryPngLayoutBecomesStraightRgbaWithTheTopRowFirst) {
  const int w = 4, h = 3;
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      rgba.insert(rgba.end(),
                  {static_cast<std::uint8_t>(x * 60), static_cast<std::uint8_t>(y * 80),
                   static_cast<std::uint8_t>(30 + x * 10), static_cast<std::uint8_t>(255 - x * 40)});
    }
  }
  // Here expected maps one source RGBA pixel to what should survive the trip through that layout.
  struct Case {
    PngLayout layout;
    const char* name;
    std::function<std::vector<std::uint8_t>(const std::uint8_t*)> expected;
  };
  const std::vector<Case> cases = {
      {PngLayout::Rgba, "rgba.png",
       [](const std::uint8_t* p) { return std::vector<std::uint8_t>(p, p + 4); }},
      {PngLayout::Rgb, "rgb.png",
       [](const std::uint8_t* p) {
         // The file holds no alpha, so the decoder has to fill in full opacity.
         return std::vector<std::uint8_t>{p[0], p[1], p[2], 255};
       }},
      {PngLayout::Gray, "gray.png",
       [](const std::uint8_t* p) {
         // Only the red sample is stored for Gray, and it must come back in all three colour
         // channels.
         return std::vector<std::uint8_t>{p[0], p[0], p[0], 255};
       }},
      {PngLayout::Palette, "palette.png",
       [](const std::uint8_t* p) { return std::vector<std::uint8_t>(p, p + 4); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writePng(asset(c.name), w, h, rgba, c.layout);
    Texture* texture = cache->addImage(c.name);
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->isPlaceholder());
    EXPECT_EQ(texture->getPixelsWide(), w);
    EXPECT_EQ(texture->getPixelsHigh(), h);
    EXPECT_EQ(texture->getContentSize(), eng::Size(4, 3));
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        EXPECT_EQ(pixel(*texture, x, y), c.expected(&rgba[static_cast<std::size_t>(y * w + x) * 4]))
            << "at " << x << "," << y;
      }
    }
  }
}

// Both spellings must resolve to one key; otherwise the same picture would be decoded and held
// twice.
TEST_F(TextureCacheTest, ANameAndItsFullPathShareOneTexture) {
  writePng(asset("hero.png"), 2, 2, coordinatePixels(2, 2));
  Texture* byName = cache->addImage("hero.png");
  EXPECT_EQ(cache->addImage("hero.png"), byName);
  EXPECT_EQ(cache->addImage(asset("hero.png")), byName);
  EXPECT_EQ(cache->textureForKey("hero.png"), byName);
  EXPECT_EQ(cache->count(), 1u);
}

TEST_F(TextureCacheTest, MissingOrBrokenPicturesGiveAPlaceholderAndOneLogLine) {
  writePng(asset("good.png"), 16, 16, coordinatePixels(16, 16));
  const std::string good = readBytes(asset("good.png"));
  std::string damaged = good;
  // XOR with a non-zero value changes every byte it touches. The range begins past the signature
  // and header chunk, which fill the first 33 bytes, so the file still starts like a proper PNG
  // and the failure comes later.
  for (std::size_t i = 60; i < 70 && i < damaged.size(); ++i)
    damaged[i] = static_cast<char>(damaged[i] ^ 0x5a);

  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
  };
  // The cases fail at different stages: no file, no PNG signature, no bytes, data that stops
  // halfway, the 8-byte signature alone, and spoilt contents. The oversized one is a well-formed
  // picture that must be turned down for its 9000-pixel width.
  const std::vector<Case> cases = {
      {"missing.png", [](const std::string&) {}},
      {"text.png", [](const std::string& path) { writeBytes(path, "this is not a picture"); }},
      {"empty.png", [](const std::string& path) { writeBytes(path, ""); }},
      {"truncated.png", [&](const std::string& path) { writeBytes(path, good.substr(0, good.size() / 2)); }},
      {"header-only.png", [&](const std::string& path) { writeBytes(path, good.substr(0, 8)); }},
      {"damaged.png", [&](const std::string& path) { writeBytes(path, damaged); }},
      {"oversized.png",
       [](const std::string& path) { writePng(path, 9000, 1, std::vector<std::uint8_t>(9000 * 4, 7)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make(asset(c.name));
    // A new capture for each case, so the single line counted below belongs to this file alone.
    LogCapture log;
    Texture* texture = cache->addImage(c.name);
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->isPlaceholder());
    // The placeholder has a fixed size whatever the file declared, and real pixel data behind it.
    EXPECT_EQ(texture->getPixelsWide(), 32);
    EXPECT_EQ(texture->getPixelsHigh(), 32);
    EXPECT_EQ(texture->getPixels().size(), 32u * 32u * 4u);
    ASSERT_EQ(log.lines().size(), 1u) << log.dump();
    EXPECT_TRUE(log.contains(c.name)) << log.dump();
    // Asking again neither logs again nor loads again.
    EXPECT_EQ(cache->addImage(c.name), texture);
    EXPECT_EQ(log.lines().size(), 1u) << log.dump();
  }
}

// A failed optional load must leave nothing in the cache; a remembered failure would hide the
// photo once it is saved. What is remembered is that the failure was logged, which keeps repeated
// list reloads quiet.
TEST_F(TextureCacheTest, OptionalPicturesGiveNoneUntilTheFileAppears) {
  // The friends panel's photos: writable directory + id + ".jpg", usually not there, and asked
  // for again on every reload of the list.
  const std::string photo = dataDir() + "1234.jpg";
  const std::string other = dataDir() + "5678.jpg";
  {
    LogCapture log;
    EXPECT_EQ(cache->tryAddImage(photo), nullptr);
    EXPECT_EQ(eng::Sprite::createIfLoadable(photo), nullptr);
    EXPECT_EQ(eng::Sprite::createIfLoadable(photo), nullptr);
    // No placeholder was stored under the photo's key.
    EXPECT_EQ(cache->count(), 0u);
    ASSERT_EQ(log.lines().size(), 1u) << log.dump();  // once per file, not per attempt
    EXPECT_TRUE(log.contains("1234.jpg")) << log.dump();
    EXPECT_EQ(cache->tryAddImage(other), nullptr);
    EXPECT_EQ(log.lines().size(), 2u) << log.dump();
  }
  writePng(photo, 3, 2, coordinatePixels(3, 2));
  eng::Sprite* sprite = eng::Sprite::createIfLoadable(photo);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), eng::Size(3, 2));
  EXPECT_EQ(cache->textureForKey(photo), sprite->getTexture());

  // Once it has loaded, a later failure of the same file is news again.
  cache->removeTextureForKey(photo);
  // The key was removed above, so the next attempt has to go to the disk, where the file is now
  // gone.
  std::remove(photo.c_str());
  LogCapture log;
  EXPECT_EQ(cache->tryAddImage(photo), nullptr);
  EXPECT_EQ(log.lines().size(), 1u) << log.dump();
}

// The required load leaves its placeholder in the cache. An optional lookup finds that entry but
// must report it as no picture, and stays silent because the failure was logged before the capture
// began.
TEST_F(TextureCacheTest, AnOptionalLookupOfAFileAlreadyKnownToBeMissingGivesNone) {
  ASSERT_TRUE(cache->addImage("gone.png")->isPlaceholder());
  LogCapture log;
  EXPECT_EQ(cache->tryAddImage("gone.png"), nullptr);
  EXPECT_EQ(eng::Sprite::createIfLoadable("gone.png"), nullptr);
  EXPECT_TRUE(log.lines().empty()) << log.dump();
}

// Sprites hold on to texture objects, so a reload must change the pixels inside them instead of
// replacing them. Three files cover the outcomes: one changes size and content, one turns
// unreadable, and one appears after starting as a placeholder.
TEST_F(TextureCacheTest, ReloadKeepsTheTextureObjectsAndRefreshesTheirPixels) {
  writePng(asset("sheet.png"), 2, 2, std::vector<std::uint8_t>(2 * 2 * 4, 200));
  writePng(asset("broken-later.png"), 1, 1, {9, 9, 9, 255});
  Texture* sheet = cache->addImage("sheet.png");
  Texture* brokenLater = cache->addImage("broken-later.png");
  Texture* appearsLater = cache->addImage(asset("appears-later.png"));
  ASSERT_TRUE(appearsLater->isPlaceholder());
  // Kept for comparison after the reload: the generation has to grow, which is how a holder of the
  // same pointer can tell that the contents changed.
  const auto sheetGeneration = sheet->getGeneration();

  writePng(asset("sheet.png"), 3, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  writeBytes(asset("broken-later.png"), "garbage");
  writePng(asset("appears-later.png"), 1, 1, {50, 60, 70, 80});
  LogCapture log;
  cache->reloadAllTextures();

  // The lookup still returns the old pointer, now with the new 3 × 1 size.
  EXPECT_EQ(cache->addImage("sheet.png"), sheet);
  EXPECT_EQ(sheet->getPixelsWide(), 3);
  EXPECT_EQ(sheet->getPixelsHigh(), 1);
  EXPECT_EQ(pixel(*sheet, 2, 0), (std::vector<std::uint8_t>{9, 10, 11, 12}));
  EXPECT_GT(sheet->getGeneration(), sheetGeneration);

  // A failed reload keeps the last good pixels and logs once, rather than swapping in a
  // placeholder.
  EXPECT_EQ(pixel(*brokenLater, 0, 0), (std::vector<std::uint8_t>{9, 9, 9, 255}));
  EXPECT_EQ(log.count("broken-later.png"), 1u) << log.dump();

  EXPECT_FALSE(appearsLater->isPlaceholder());
  EXPECT_EQ(pixel(*appearsLater, 0, 0), (std::vector<std::uint8_t>{50, 60, 70, 80}));
}

TEST_F(TextureCacheTest, RemovingAKeyMakesTheNextLookupLoadAFreshTexture) {
  writePng(asset("particle.png"), 2, 2, coordinatePixels(2, 2));
  // The Ref keeps the dropped texture alive. Without it the new one might be allocated at the same
  // address, and comparing the pointers would prove nothing.
  eng::Ref<Texture> first = cache->addImage("particle.png");
  cache->removeTextureForKey("particle.png");
  EXPECT_EQ(cache->textureForKey("particle.png"), nullptr);
  Texture* second = cache->addImage("particle.png");
  EXPECT_NE(second, first.get());
  EXPECT_EQ(second->getPixels(), first->getPixels());

  cache->removeAllTextures();
  EXPECT_EQ(cache->count(), 0u);
}

// The caller's Ref is what holds the result, as the cache never gets an entry. Failure gives an
// empty Ref and one log line, not a placeholder.
TEST_F(TextureCacheTest, LoadingUncachedLeavesTheCacheAlone) {
  writePng(asset("once.png"), 2, 1, coordinatePixels(2, 1));
  eng::Ref<Texture> texture = TextureCache::loadUncached(asset("once.png"));
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->getPixelsWide(), 2);
  EXPECT_EQ(cache->count(), 0u);
  LogCapture log;
  EXPECT_FALSE(TextureCache::loadUncached(asset("none.png")));
  EXPECT_EQ(log.lines().size(), 1u) << log.dump();
}

}  // namespace
}  // namespace tumbleroo::test
