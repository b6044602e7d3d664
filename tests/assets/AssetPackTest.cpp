// The generated asset pack: the sizes and regions the layouts cut from the pictures, the
// bitmap font the HUD reads, seamless grounds, and the fonts and sounds beside them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/graphics/BMFontParser.h"
#include "engine/graphics/PngDecoder.h"

namespace {

// The pack this build drew, unless the environment points elsewhere.
std::string assetDir() {
  const char* dir = std::getenv("TUMBLEROO_ASSET_DIR");
  // A variable that is set but empty counts as unset.
  return dir && *dir ? dir : TUMBLEROO_BUILT_ASSET_DIR;
}

// A missing file gives an empty string and no error. SetUp relies on this to detect an absent
// pack, and for the other callers it turns into a failed check.
std::string readFile(const std::string& name) {
  std::ifstream in(assetDir() + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

eng::DecodedImage decode(const std::string& name) {
  eng::DecodedImage image;
  std::string error;
  // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value. The
  // name in the message tells which picture failed.
  EXPECT_TRUE(eng::decodePng(readFile(name), image, error)) << name << ": " << error;
  return image;
}

// Pixels lie row by row with four bytes each, alpha last. In a picture 480 wide, pixel (50, 1) has
// its alpha at (480 + 50) * 4 + 3 = 2123. Nothing checks the bounds, so x and y must lie inside
// the picture.
int alphaAt(const eng::DecodedImage& image, int x, int y) {
  return image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
}

// A rectangle in pixels, with x and y counted from the picture's first column and row.
struct Region {
  int x, y, w, h;
};

// Pixels of the region that are not transparent.
int inkIn(const eng::DecodedImage& image, Region r) {
  int ink = 0;
  for (int y = r.y; y < r.y + r.h; ++y) {
    // The comparison adds 1 for each pixel with any alpha at all, however faint.
    for (int x = r.x; x < r.x + r.w; ++x) ink += alphaAt(image, x, y) > 0;
  }
  return ink;
}

class AssetPackTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp skips the test body, so a missing pack gives one clear message per
  // test and not one for every picture.
  void SetUp() override { ASSERT_FALSE(readFile("font_r.fnt").empty()) << "no asset pack in " << assetDir(); }
};

TEST_F(AssetPackTest, PicturesHaveTheSizesTheirLayoutsNeed) {
  struct Expected {
    const char* name;
    int width, height;
  };
  // Sizes that other tests here depend on: the globe's 400 by 20 holds 20 frames of 20, the
  // indicator's 198 by 22 holds 9 frames of 22, and the hero's 150 by 150 holds a 3 by 3 grid of
  // 50.
  const Expected pictures[] = {
      {"main_bar_btn.png", 480, 70},       {"tx_hero_quokkin.png", 150, 150},
      {"txsprite_hammer.png", 60, 24},     {"ground3.png", 599, 120},
      {"ig_ground.png", 480, 64},          {"ig_m_ground.png", 480, 100},
      {"ig_items.png", 256, 64},           {"txsprite_globe_ani.png", 400, 20},
      {"txsprite_indicator.png", 198, 22}, {"mm_bar_scoreboard_a_l.png", 228, 30},
      {"friends_menu_a_m.png", 350, 35},   {"help_p1.png", 300, 200},
      {"help_p2.png", 300, 200},           {"Default.png", 320, 480},
      {"score_bar_bg.png", 480, 30},       {"result_bg.png", 480, 320},
      {"main_ad_android.png", 320, 50},    {"noti_popup.png", 300, 200},
      {"moregames_back_l.png", 170, 320},  {"stamp_zone.png", 100, 320},
      {"mm_expansion_bg.png", 70, 34},     {"result_main_btn.png", 90, 40},
      {"result_store_btn.png", 90, 40},    {"result_retry_btn.png", 90, 40},
  };
  for (const Expected& p : pictures) {
    const eng::DecodedImage image = decode(p.name);
    EXPECT_EQ(image.width, p.width) << p.name;
    EXPECT_EQ(image.height, p.height) << p.name;
  }
}

TEST_F(AssetPackTest, EveryPictureTheGameNamesIsAReadablePicture) {
  const char* names[] = {
      "arrow_back.png",
      "arrow_next.png",
      "cell_btn_1.png",
      "cell_gem_1.png",
      "cell_gem_2.png",
      "cell_gem_3.png",
      "cell_icon_bg.png",
      "cell_trade_1.png",
      "cell_trade_2.png",
      "cell_trade_3.png",
      "friends_message_btn.png",
      "game_name.png",
      "gc_bar_arrow.png",
      "gc_bar_arrow_current.png",
      "gc_bar_arrow_personal.png",
      "mm_badge_bg.png",
      "mm_friends_openfeint_name.png",
      "mm_friends_profile.png",
      "mm_go_back.png",
      "mm_openfeint_badge.png",
      "particle_main.png",
      "particle_paper.png",
      "particle_stone.png",
      "pause_main_btn.png",
      "pause_resume_btn.png",
      "pause_retry_btn.png",
      "result_stamp_personal.png",
      "scorebar_alltime.png",
      "scorebar_new_personal.png",
      "scorebar_perconal.png",
      "scorebar_win_friend.png",
      "shop_basic_btn.png",
      "shop_display_bg.png",
      "shop_one_btn.png",
      "shop_two_btn.png",
      "sprite_coin.png",
      "sprite_gem.png",
      "stamp_item_bg.png",
      "stamp_item_x2.png",
      "test_icon.png",
      "txsprite_block.png",
      "txsprite_checkbox_off.png",
      "txsprite_checkbox_on.png",
      "txsprite_facebook.png",
      "txsprite_facebook_m.png",
      "txsprite_fx.png",
      "txsprite_light_sun_s.png",
      "txsprite_music.png",
      "txsprite_openfeint_s.png",
      "txsprite_twitter.png",
      "txsprite_twitter_m.png",
  };
  for (const char* name : names) {
    const eng::DecodedImage image = decode(name);
    // One visible pixel anywhere is enough here; a picture that decodes but is fully transparent
    // fails.
    EXPECT_GT(inkIn(image, {0, 0, image.width, image.height}), 0) << name << " is empty";
  }
}

// Each region a layout cuts out must show something.
TEST_F(AssetPackTest, EveryCutRegionHoldsItsPicture) {
  struct Cut {
    const char* name;
    Region region;
  };
  // The cuts of one bar lie edge to edge, so moving one boundary affects its neighbour. In
  // main_bar_btn.png they start at 0, 50, 145, 250, 360 and 415 and end at the full width of 480.
  const Cut cuts[] = {
      {"main_bar_btn.png", {0, 0, 50, 50}},
      {"main_bar_btn.png", {50, 0, 95, 70}},
      {"main_bar_btn.png", {145, 0, 105, 70}},
      {"main_bar_btn.png", {250, 0, 110, 70}},
      {"main_bar_btn.png", {360, 10, 55, 60}},
      {"main_bar_btn.png", {415, 10, 65, 60}},
      {"ig_items.png", {180, 0, 50, 60}},
      {"mm_bar_scoreboard_a_l.png", {0, 0, 114, 30}},
      {"mm_bar_scoreboard_a_l.png", {114, 0, 114, 30}},
      {"friends_menu_a_m.png", {0, 0, 120, 35}},
      {"friends_menu_a_m.png", {120, 0, 70, 35}},
      {"friends_menu_a_m.png", {190, 0, 160, 35}},
  };
  for (const Cut& c : cuts) {
    const eng::DecodedImage image = decode(c.name);
    // More than a quarter of the region must be inked: a 50 by 50 cut needs over 625 pixels. A few
    // pixels straying in from a neighbouring cut are not enough.
    EXPECT_GT(inkIn(image, c.region), c.region.w * c.region.h / 4)
        << c.name << " at (" << c.region.x << ", " << c.region.y << ")";
  }
}

// Frames of sheets that are cut into sprites keep clear of their edges, so no frame shows a
// sliver of its neighbour.
TEST_F(AssetPackTest, SheetFramesStayInsideTheirCells) {
  struct Sheet {
    const char* name;
    int frame;   // square frame side
    int frames;  // used frames, row by row
  };
  // The hero sheet has nine cells but uses eight, so the last cell is not checked.
  const Sheet sheets[] = {
      {"tx_hero_quokkin.png", 50, 8}, {"txsprite_globe_ani.png", 20, 20}, {"txsprite_indicator.png", 22, 9}};
  for (const Sheet& s : sheets) {
    const eng::DecodedImage image = decode(s.name);
    const int columns = image.width / s.frame;
    for (int i = 0; i < s.frames; ++i) {
      // Frames run left to right, then down. In the hero sheet, with 3 columns, frame 7 is in
      // column 1 and row 2, so it starts at (50, 100). The integer division must come before the
      // multiplication, or the row would not be rounded down.
      const int x0 = i % columns * s.frame, y0 = i / columns * s.frame, last = s.frame - 1;
      EXPECT_GT(inkIn(image, {x0, y0, s.frame, s.frame}), 0) << s.name << " frame " << i << " is empty";
      int edgeInk = 0;
      for (int k = 0; k < s.frame; ++k) {
        // One pass over k walks all four edges. Alpha up to 8 still counts as clear. Corners are
        // looked at more than once, which doesn't matter because the count only has to be zero.
        edgeInk += alphaAt(image, x0 + k, y0) > 8 || alphaAt(image, x0 + k, y0 + last) > 8 ||
                   alphaAt(image, x0, y0 + k) > 8 || alphaAt(image, x0 + last, y0 + k) > 8;
      }
      EXPECT_EQ(edgeInk, 0) << s.name << " frame " << i << " touches its cell's edge";
    }
  }
}

TEST_F(AssetPackTest, BitmapFontCoversPrintableAsciiWithWhiteGlyphs) {
  const eng::BMFontParseResult parsed = eng::parseBMFont(readFile("font_r.fnt"));
  ASSERT_TRUE(parsed.ok) << parsed.error;
  // The parser can succeed while passing over lines it doesn't take in, so a clean parse is
  // checked separately.
  EXPECT_EQ(parsed.skippedLines, 0);
  // A single page is required, because the glyph checks below decode only that picture.
  ASSERT_EQ(parsed.font.pages, std::vector<std::string>{"font_r.png"});
  EXPECT_GT(parsed.font.base, 0);
  EXPECT_LE(parsed.font.base, parsed.font.lineHeight);
  const eng::DecodedImage page = decode("font_r.png");
  for (char32_t id = 32; id <= 126; ++id) {
    const eng::BMFontGlyph* g = parsed.font.glyph(id);
    // Fatal, because the following lines dereference the glyph.
    ASSERT_NE(g, nullptr) << "character " << static_cast<int>(id);
    EXPECT_GT(g->xAdvance, 0) << static_cast<int>(id);
    // The glyph boxes must lie inside the page before inkIn reads them, since it does no bounds
    // check.
    EXPECT_LE(g->x + g->width, page.width) << static_cast<int>(id);
    EXPECT_LE(g->y + g->height, page.height) << static_cast<int>(id);
    // A space has an advance but needs no visible pixels.
    if (id != U' ') {
      EXPECT_GT(inkIn(page, {g->x, g->y, g->width, g->height}), 0) << static_cast<int>(id);
    }
  }
  for (std::size_t i = 0; i < page.rgba.size(); i += 4) {
    if (page.rgba[i + 3] > 0) {
      // No channel can exceed 255, so the sum reaches 765 only if all three are at full white.
      // Fully transparent pixels are skipped and may hold any colour.
      ASSERT_EQ(page.rgba[i] + page.rgba[i + 1] + page.rgba[i + 2], 3 * 255);
    }
  }
}

// The strips are tiled side by side: where the right edge meets the left one, the picture
// must change no more than it does between any two neighbouring columns.
TEST_F(AssetPackTest, GroundStripsTileWithoutASeam) {
  for (const char* name : {"ground3.png", "ig_m_ground.png", "ig_ground.png"}) {
    const eng::DecodedImage image = decode(name);
    // The difference between two columns: the absolute differences of all four channels, summed
    // and then averaged over the rows. It can reach 4 * 255 = 1020.
    auto columnGap = [&](int a, int b) {
      double sum = 0;
      for (int y = 0; y < image.height; ++y) {
        for (int ch = 0; ch < 4; ++ch) {
          const std::size_t row = static_cast<std::size_t>(y) * image.width;
          sum += std::abs(image.rgba[(row + a) * 4 + ch] - image.rgba[(row + b) * 4 + ch]);
        }
      }
      return sum / image.height;
    };
    double neighbours = 0;
    for (int x = 0; x + 1 < image.width; ++x) neighbours += columnGap(x, x + 1);
    // A picture of a given width has one fewer pair of neighbouring columns than it has columns.
    neighbours /= image.width - 1;
    // The seam may be twice the average step plus 2: an average of 3 allows 8. The added 2 leaves
    // a little room for a nearly flat strip, whose average is close to 0.
    EXPECT_LE(columnGap(image.width - 1, 0), 2 * neighbours + 2) << name;
  }
}

TEST_F(AssetPackTest, FontsAndSoundsLieBesideThePictures) {
  struct File {
    const char* name;
    const char* magic;
    bool needsOgg;
  };
  const File files[] = {
      {"regular.ttf", "\x00\x01\x00\x00", false}, {"Arial.ttf", "\x00\x01\x00\x00", false},
      {"main_button.wav", "RIFF", false},         {"main_button.ogg", "OggS", true},
      {"music_main.ogg", "OggS", true},           {"music_ingame.ogg", "OggS", true},
      {"hammer_crash.ogg", "OggS", true},
  };
  for (const File& f : files) {
    // A build without Ogg support still checks the fonts and the WAV file.
    if (f.needsOgg && !TUMBLEROO_ASSETS_HAVE_OGG) continue;
    // The explicit length is needed because the TrueType signature starts with a zero byte and
    // would otherwise become an empty string. A missing file yields an empty prefix and fails the
    // comparison.
    EXPECT_EQ(readFile(f.name).substr(0, 4), std::string(f.magic, 4)) << f.name;
  }
}

}  // namespace
