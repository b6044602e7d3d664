#include <gtest/gtest.h>

#include <cstdio>

#include "engine/graphics/PackPictures.h"
#include "engine/graphics/TextureCache.h"
#include "tests/engine/graphics/GraphicsTest.h"
#include "tests/engine/graphics/PngTestFiles.h"
#include "tests/support/LogCapture.h"

namespace tumbleroo::test {
namespace {

using eng::Texture;
using eng::TextureCache;

// A pack picture's file is spoilt after it was decoded: whatever is drawn afterwards with its
// first pixels can only have come from pixels kept, not from a second decode.
class PackPicturesTest : public GraphicsTest {
 protected:
  TextureCache* cache = TextureCache::shared();
  const std::vector<std::uint8_t> pixels = coordinatePixels(3, 2);
};

TEST_F(PackPicturesTest, ADroppedPackPictureComesBackFreshWithItsPixelsAndNoSecondDecode) {
  writePng(asset("debris.png"), 3, 2, pixels);
  eng::Ref<Texture> first = cache->addImage("debris.png");
  cache->removeTextureForKey("debris.png");
  EXPECT_EQ(cache->textureForKey("debris.png"), nullptr);
  EXPECT_EQ(cache->heldPictureBytes(), pixels.size());
  writeBytes(asset("debris.png"), "garbage");

  LogCapture log;
  Texture* second = cache->addImage("debris.png");
  EXPECT_NE(second, first.get());  // still a fresh texture, as the drop asks
  EXPECT_FALSE(second->isPlaceholder());
  EXPECT_EQ(second->getPixelsWide(), 3);
  EXPECT_EQ(second->getPixelsHigh(), 2);
  EXPECT_EQ(second->getPixels(), pixels);
  EXPECT_EQ(cache->heldPictureBytes(), 0u);  // the texture took the pixels over
  EXPECT_TRUE(log.lines().empty()) << log.dump();

  // The optional way in finds them too.
  cache->removeTextureForKey("debris.png");
  Texture* third = cache->tryAddImage("debris.png");
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->getPixels(), pixels);
}

TEST_F(PackPicturesTest, PicturesFromOutsideThePackAreNeverKept) {
  const std::string photo = dataDir() + "friend.png";
  // The writable directory, and a name that climbs out of the pack's folder.
  for (const std::string& path : {photo, asset("../friend.png")}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(eng::PackPictures::isPackFile(path));
  }
  EXPECT_TRUE(eng::PackPictures::isPackFile(asset("debris.png")));

  writePng(photo, 3, 2, pixels);
  ASSERT_NE(cache->tryAddImage(photo), nullptr);
  cache->removeTextureForKey(photo);
  cache->decodeAhead(photo);
  EXPECT_EQ(cache->heldPictureBytes(), 0u);
  std::remove(photo.c_str());
  LogCapture log;
  EXPECT_EQ(cache->tryAddImage(photo), nullptr);
  EXPECT_EQ(log.lines().size(), 1u) << log.dump();
}

TEST_F(PackPicturesTest, APictureDecodedAheadIsLoadedWithoutDecodingAgain) {
  writePng(asset("ground.png"), 3, 2, pixels);
  writeBytes(asset("broken.png"), "not a picture");
  {
    LogCapture log;
    cache->decodeAhead("ground.png");
    cache->decodeAhead("broken.png");  // left to the load that needs it
    cache->decodeAhead("missing.png");
    EXPECT_TRUE(log.lines().empty()) << log.dump();
  }
  EXPECT_EQ(cache->count(), 0u);
  EXPECT_EQ(cache->heldPictureBytes(), pixels.size());
  writeBytes(asset("ground.png"), "garbage");

  EXPECT_EQ(cache->addImage("ground.png")->getPixels(), pixels);
  EXPECT_EQ(cache->heldPictureBytes(), 0u);
  cache->decodeAhead("ground.png");  // cached already: nothing more held
  EXPECT_EQ(cache->heldPictureBytes(), 0u);

  LogCapture log;
  EXPECT_TRUE(cache->addImage("broken.png")->isPlaceholder());
  EXPECT_EQ(log.count("broken.png"), 1u) << log.dump();
}

TEST_F(PackPicturesTest, RemovingAllTexturesLetsGoOfTheKeptPixels) {
  writePng(asset("paper.png"), 3, 2, pixels);
  cache->addImage("paper.png");
  cache->removeTextureForKey("paper.png");
  cache->removeAllTextures();
  EXPECT_EQ(cache->heldPictureBytes(), 0u);
  const std::vector<std::uint8_t> newer(3 * 2 * 4, 77);
  writePng(asset("paper.png"), 3, 2, newer);
  EXPECT_EQ(cache->addImage("paper.png")->getPixels(), newer);
}

}  // namespace
}  // namespace tumbleroo::test
