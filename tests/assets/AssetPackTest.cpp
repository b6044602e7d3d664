// The generated asset pack: the sizes and regions the layouts cut from the pictures, the
// bitmap font the HUD reads, seamless grounds, and the fonts and sounds beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "engine/graphics/BMFontLayout.h"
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

// The part of the region that lies in the picture.
Region inside(const eng::DecodedImage& image, Region r) {
  const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
  const int x1 = std::min(r.x + r.w, image.width), y1 = std::min(r.y + r.h, image.height);
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// Mean opacity (0 to 1) of the region's pixels; the picture is clear outside its edges.
double meanAlpha(const eng::DecodedImage& image, Region r) {
  double sum = 0;
  const Region in = inside(image, r);
  for (int y = in.y; y < in.y + in.h; ++y) {
    for (int x = in.x; x < in.x + in.w; ++x) sum += alphaAt(image, x, y) / 255.0;
  }
  return sum / (static_cast<double>(r.w) * r.h);
}

struct Luminance {
  double mean = 0, max = 0;
};

// The relative luminance (0 black to 1 white) of the region laid over the worst a dialog's
// veil leaves behind it: white, dimmed by black at opacity 100.
Luminance luminanceOverDimmedWhite(const eng::DecodedImage& image, Region r) {
  constexpr double kBehind = 155 / 255.0;
  auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  Luminance l;
  r = inside(image, r);
  if (r.w * r.h == 0) return {1, 1};  // nothing of the popup there: the white text is on white
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
      const double a = p[3] / 255.0;
      auto channel = [&](int i) { return linear(p[i] / 255.0 * a + kBehind * (1 - a)); };
      const double y709 = 0.2126 * channel(0) + 0.7152 * channel(1) + 0.0722 * channel(2);
      l.mean += y709;
      l.max = std::max(l.max, y709);
    }
  }
  l.mean /= static_cast<double>(r.w) * r.h;
  return l;
}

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
  const Expected pictures[] = {
      {"main_bar_btn.png", 480, 70},
      {"tx_hero_quokkin.png", 150, 150},
      {"txsprite_hammer.png", 60, 24},
      {"ig_ground.png", 480, 64},
      {"ig_m_ground.png", 480, 100},
      {"ig_items.png", 256, 64},
      {"txsprite_globe_ani.png", 400, 20},
      {"txsprite_indicator.png", 198, 22},
      {"mm_bar_scoreboard_a_l.png", 228, 30},
      {"friends_menu_a_m.png", 350, 35},
      {"help_p1.png", 300, 200},
      {"help_p2.png", 300, 200},
      {"Default.png", 320, 480},
      {"score_bar_bg.png", 480, 30},
      {"result_bg.png", 480, 320},
      {"main_ad_android.png", 320, 50},
      {"stamp_zone.png", 100, 320},
      {"mm_expansion_bg.png", 70, 34},
      {"result_main_btn.png", 90, 40},
      {"result_store_btn.png", 90, 40},
      {"result_retry_btn.png", 90, 40},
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
      "particle_default.png",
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
    EXPECT_GT(inkIn(image, {0, 0, image.width, image.height}), 0) << name << " is empty";
  }
}

// Pictures whose size is free, within the room that the positions of the layouts leave them.
TEST_F(AssetPackTest, PicturesAreLargeEnoughForThePlacesTheLayoutsGiveThem) {
  struct Room {
    const char* name;
    int minWidth, maxWidth, minHeight, maxHeight;
    const char* why;
  };
  const Room rooms[] = {
      {"noti_popup.png", 280, 480, 275, 310,
       "centred on the screen, it holds the dialog's title bar (280 wide at x 100, reaching its height + 5) "
       "and, between the message line and the buttons, the share entry (y 115 to 185)"},
      {"ground3.png", 599, 599, 349, 2048,
       "tiled 1198 apart at scale 2 from y -30 in the game, its sky reaches the top of the screen at the "
       "widest zoom (scale 0.48)"},
      {"game_name.png", 1, 380, 1, 320,
       "scaled 0.3 about the title layer's centre at x 495 (friends and shop), it ends inside the screen"},
      {"shop_display_bg.png", 1, 129, 50, 86,
       "anchored at (0.46, -0.18) at (410, 218), it ends inside the screen's right and top edges, and its "
       "coin row (25 to 45 above its bottom) lies above the ink of the raised menu bar's buttons (y 252)"},
      {"cell_icon_bg.png", 1, 40, 1, 80,
       "centred 20 points left of the screen on a shop row, no sliver of it shows"},
      {"cell_btn_1.png", 44, 48, 1, 80,
       "centred at x 210 on a shop row, it holds \"Trade\" and starts a few points after "
       "\"70 gems -> 1200 coins\" (to x 183)"},
  };
  for (const Room& r : rooms) {
    const eng::DecodedImage image = decode(r.name);
    EXPECT_GE(image.width, r.minWidth) << r.name << ": " << r.why;
    EXPECT_LE(image.width, r.maxWidth) << r.name << ": " << r.why;
    EXPECT_GE(image.height, r.minHeight) << r.name << ": " << r.why;
    EXPECT_LE(image.height, r.maxHeight) << r.name << ": " << r.why;
  }
}

// The dialog lays its tinted title bar under the popup and its white text lines and buttons
// over it: the popup lets the bar show through and is dark wherever the white text goes.
TEST_F(AssetPackTest, DialogPopupShowsItsTitleBarAndCarriesWhiteText) {
  const eng::DecodedImage popup = decode("noti_popup.png");
  const int w = popup.width, h = popup.height;
  const int left = 240 - w / 2, top = 160 + h / 2, bottom = 160 - h / 2;  // screen points, y up
  // A rectangle of the screen as a region of the picture.
  auto onScreen = [&](int x0, int y0, int x1, int y1) {
    return Region{x0 - left, top - y1, x1 - x0, y1 - y0};
  };

  EXPECT_LT(meanAlpha(popup, onScreen(100, h - 35, 380, h + 5)), 0.25) << "the popup hides the title bar";
  const struct {
    const char* what;
    Region region;
  } underWhite[] = {
      {"title line", onScreen(120, h - 58, left + w - 10, h - 42)},
      {"message line", onScreen(120, h - 90, left + w - 10, h - 74)},
      {"buttons", onScreen(150, bottom + 48, 330, bottom + 72)},
  };
  for (const auto& u : underWhite) {
    const Luminance l = luminanceOverDimmedWhite(popup, u.region);
    EXPECT_LE(l.mean, 0.12) << "white " << u.what << " on a light popup";
    EXPECT_LE(l.max, 0.25) << "white " << u.what << " on a light popup";
  }
}

// The friends layout raises the menu bar to y 192 over the panel's heading at y 190: the bar's
// buttons keep above the heading, so its lowest rows are clear wherever the heading lies.
TEST_F(AssetPackTest, FriendsHeadingShowsUnderTheRaisedMenuBar) {
  const eng::DecodedImage bar = decode("main_bar_btn.png");
  const eng::DecodedImage heading = decode("mm_friends_openfeint_name.png");
  constexpr int kBarY = 192, kHeadingX = 10, kHeadingY = 190;
  const int headingTop = kHeadingY + heading.height;
  ASSERT_LT(headingTop, kBarY + bar.height);
  // Bar rows (from its top) from the one at the heading's top down to the bar's bottom.
  const int firstRow = kBarY + bar.height - headingTop;
  const Region over{kHeadingX, firstRow, heading.width, bar.height - firstRow};
  EXPECT_LT(meanAlpha(bar, over), 0.01)
      << "the bar's buttons cover the heading's top " << bar.height - firstRow << " rows";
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

TEST_F(AssetPackTest, BitmapFontCoversPrintableAsciiWithWhiteGlyphsInADarkRim) {
  const eng::BMFontParseResult parsed = eng::parseBMFont(readFile("font_r.fnt"));
  ASSERT_TRUE(parsed.ok) << parsed.error;
  EXPECT_EQ(parsed.skippedLines, 0);
  ASSERT_EQ(parsed.font.pages, std::vector<std::string>{"font_r.png"});
  EXPECT_GT(parsed.font.base, 0);
  EXPECT_LE(parsed.font.base, parsed.font.lineHeight);
  const eng::DecodedImage page = decode("font_r.png");
  for (char32_t id = 32; id <= 126; ++id) {
    const eng::BMFontGlyph* g = parsed.font.glyph(id);
    ASSERT_NE(g, nullptr) << "character " << static_cast<int>(id);
    EXPECT_GT(g->xAdvance, 0) << static_cast<int>(id);
    EXPECT_LE(g->x + g->width, page.width) << static_cast<int>(id);
    EXPECT_LE(g->y + g->height, page.height) << static_cast<int>(id);
    if (id == U' ') continue;
    // Labels tint the page by multiplying: a white fill takes the label's colour, a dark rim
    // stays dark, so a label reads on the sky whatever its colour.
    int white = 0, dark = 0;
    for (int y = g->y; y < g->y + g->height; ++y) {
      for (int x = g->x; x < g->x + g->width; ++x) {
        const std::uint8_t* p = &page.rgba[(static_cast<std::size_t>(y) * page.width + x) * 4];
        if (p[3] < 200) continue;
        white += p[0] == 255 && p[1] == 255 && p[2] == 255;
        dark += p[0] + p[1] + p[2] < 3 * 60;
      }
    }
    EXPECT_GT(white, 0) << "character " << static_cast<int>(id) << " has no white fill";
    EXPECT_GT(dark, 0) << "character " << static_cast<int>(id) << " has no dark rim";
  }
}

// A line of the bitmap font as a label lays it out: its width in points (the glyphs' edges
// included) and where each glyph lands.
struct BitmapLine {
  eng::Size size;
  std::vector<eng::PlacedGlyph> glyphs;
};

BitmapLine layOut(const std::string& text) {
  const eng::BMFontParseResult parsed = eng::parseBMFont(readFile("font_r.fnt"));
  EXPECT_TRUE(parsed.ok) << parsed.error;
  BitmapLine line;
  const std::u32string text32(text.begin(), text.end());
  line.size = eng::layoutBMFontText(parsed.font, text32, line.glyphs);
  return line;
}

// The longest figures a game shows, at the places and scales the screens give them: the HUD's
// score label (scale 0.57, from x 350; the game's best reach seven digits) and speed label, and
// the result panel's count-up (centred at x 240, at scale 1.5 at its largest) inside its box.
TEST_F(AssetPackTest, SevenDigitFiguresFitWhereTheScreensShowThem) {
  struct Fit {
    const char* text;
    float scale;
    float from, to;  // the room, points; a centred figure is centred in it
    bool centred;
  };
  const Fit fits[] = {
      {"Score : 9999999", 0.57f, 350, 480, false},
      {"Score : 8888888", 0.57f, 350, 480, false},
      {"Speed : 10.00", 0.57f, 350, 480, false},
      {"9999999", 1.5f, 110, 370, true},  // the score box
  };
  for (const Fit& f : fits) {
    const float width = layOut(f.text).size.width * f.scale;
    const float end = f.centred ? (f.from + f.to + width) / 2 : f.from + width;
    EXPECT_LE(end, f.to) << f.text << " is " << width << " points wide";
  }
}

double relativeLuminance(double r, double g, double b) {
  auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// The result panel stamps a new best at random over the score, centred anywhere in x 120 to 360
// and y 150 to 220, turned by -30 to 29 degrees, over the count-up's last label: the score at
// scale 1.2 centred at (240, 173), white on the card's score box. A point of a digit's fill is
// lost where the stamp's ink over it and over the box leaves less than 3 : 1 between the two;
// wherever the stamp lands, at most a quarter of any digit is lost, so a five-digit score reads.
TEST_F(AssetPackTest, NewBestStampLeavesAFiveDigitScoreReadableWhereverItLands) {
  constexpr float kScale = 1.2f, kCentreX = 240, kCentreY = 320 / 1.85f;
  const eng::DecodedImage stamp = decode("result_stamp_personal.png");
  const eng::DecodedImage card = decode("result_bg.png");
  const eng::DecodedImage page = decode("font_r.png");
  const BitmapLine line = layOut("88888");
  struct FillPoint {
    eng::Point at;  // screen points
    double box[3];  // the card under it, 0 to 1
  };
  std::vector<std::vector<FillPoint>> digits;
  for (const eng::PlacedGlyph& g : line.glyphs) {
    std::vector<FillPoint>& fill = digits.emplace_back();
    for (int y = 0; y < static_cast<int>(g.source.size.height); ++y) {
      for (int x = 0; x < static_cast<int>(g.source.size.width); ++x) {
        const int px = static_cast<int>(g.source.origin.x) + x, py = static_cast<int>(g.source.origin.y) + y;
        const std::uint8_t* p = &page.rgba[(static_cast<std::size_t>(py) * page.width + px) * 4];
        if (p[3] < 200 || p[0] < 200) continue;  // the dark rim or nothing
        const eng::Point local{g.local.origin.x + x + 0.5f,
                               g.local.origin.y + g.local.size.height - y - 0.5f};
        const eng::Point at{kCentreX + kScale * (local.x - line.size.width / 2),
                            kCentreY + kScale * (local.y - line.size.height / 2)};
        const std::uint8_t* under =
            &card.rgba[(static_cast<std::size_t>(320 - 1 - static_cast<int>(at.y)) * card.width +
                        static_cast<int>(at.x)) *
                       4];
        fill.push_back({at, {under[0] / 255.0, under[1] / 255.0, under[2] / 255.0}});
      }
    }
    ASSERT_FALSE(fill.empty());
  }
  double worst = 0;
  std::string where;
  for (int cx = 120; cx < 360; cx += 6) {
    for (int cy = 150; cy < 220; cy += 5) {
      for (int angle = -30; angle < 30; angle += 4) {
        // Angles turn clockwise; a screen point back into the picture turns the other way.
        const float r = static_cast<float>(angle) * std::numbers::pi_v<float> / 180;
        const float cosA = std::cos(r), sinA = std::sin(r);
        for (std::size_t d = 0; d < digits.size(); ++d) {
          int lost = 0;
          for (const FillPoint& p : digits[d]) {
            const float dx = p.at.x - static_cast<float>(cx), dy = p.at.y - static_cast<float>(cy);
            const float lx = dx * cosA - dy * sinA, ly = dx * sinA + dy * cosA;
            const int sx = static_cast<int>(std::floor(lx + stamp.width / 2.0f));
            const int sy = static_cast<int>(std::floor(stamp.height / 2.0f - ly));
            if (sx < 0 || sy < 0 || sx >= stamp.width || sy >= stamp.height) continue;
            const std::uint8_t* ink = &stamp.rgba[(static_cast<std::size_t>(sy) * stamp.width + sx) * 4];
            const double a = ink[3] / 255.0;
            double fillRgb[3], boxRgb[3];
            for (int i = 0; i < 3; ++i) {
              fillRgb[i] = (1 - a) + a * ink[i] / 255.0;
              boxRgb[i] = (1 - a) * p.box[i] + a * ink[i] / 255.0;
            }
            const double lf = relativeLuminance(fillRgb[0], fillRgb[1], fillRgb[2]);
            const double lb = relativeLuminance(boxRgb[0], boxRgb[1], boxRgb[2]);
            lost += (std::max(lf, lb) + 0.05) / (std::min(lf, lb) + 0.05) < 3;
          }
          const double share = static_cast<double>(lost) / static_cast<double>(digits[d].size());
          if (share > worst) {
            worst = share;
            where = "digit " + std::to_string(d + 1) + " with the stamp at (" + std::to_string(cx) + ", " +
                    std::to_string(cy) + ") turned " + std::to_string(angle);
          }
        }
      }
    }
  }
  EXPECT_LE(worst, 0.25) << "the stamp hides " << worst * 100 << " % of " << where;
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
