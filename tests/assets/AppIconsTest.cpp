// The app's icons the page offers a phone (the sizes the manifest names) and the installed game's
// menu entry (the hicolor theme's): the rounded tiles clear in their corners, the maskable ones
// opaque to the edge (a phone cuts them itself).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/graphics/PngDecoder.h"

namespace {

eng::DecodedImage decodeIcon(const std::string& name) {
  std::ifstream in(std::string(TUMBLEROO_BUILT_ICON_DIR) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  eng::DecodedImage image;
  std::string error;
  EXPECT_TRUE(eng::decodePng(bytes.str(), image, error)) << name << ": " << error;
  return image;
}

int alpha(const eng::DecodedImage& image, int x, int y) {
  return image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
}

TEST(AppIconsTest, EachIconHasItsSizeAndTheEdgesItsShapeNeeds) {
  struct Expected {
    std::string name;
    int side;
    bool rounded;
  };
  std::vector<Expected> icons = {
      {"icon-192.png", 192, true},           {"icon-512.png", 512, true},
      {"icon-maskable-192.png", 192, false}, {"icon-maskable-512.png", 512, false},
      {"apple-touch-icon.png", 180, false},
  };
  // The desktop's menu entry: the rounded tile at each size of the hicolor theme.
  for (const int side : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string size = std::to_string(side) + "x" + std::to_string(side);
    icons.push_back({"hicolor/" + size + "/apps/tumbleroo.png", side, true});
  }
  for (const Expected& icon : icons) {
    SCOPED_TRACE(icon.name);
    const eng::DecodedImage image = decodeIcon(icon.name);
    ASSERT_EQ(image.width, icon.side);
    ASSERT_EQ(image.height, icon.side);
    const int last = icon.side - 1;
    const int corners =
        alpha(image, 0, 0) + alpha(image, last, 0) + alpha(image, 0, last) + alpha(image, last, last);
    const int edges = alpha(image, icon.side / 2, 0) + alpha(image, 0, icon.side / 2) +
                      alpha(image, last, icon.side / 2) + alpha(image, icon.side / 2, last);
    EXPECT_EQ(edges, 4 * 255) << "the middle of every edge is opaque";
    EXPECT_EQ(corners, icon.rounded ? 0 : 4 * 255);
  }
}

}  // namespace
