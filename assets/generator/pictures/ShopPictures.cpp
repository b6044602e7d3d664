// The shop panel: currency card, list buttons, row pieces and the item pictures.
#include "GameArt.h"
#include "Picture.h"
#include "Widgets.h"

namespace assetgen {

namespace {

// Shared by the wallet's gem sprite and the gem packs, so they show the same gem.
const Rgba kGemBlue = hex(0x3a8af0);

// The panel anchors the card at (0.46, -0.18) at (410, 218) and lays its coin row 35 and its gem
// row 57 above the card's bottom. At 120 × 86 the card ends 5 points inside the right edge and at
// the top one, and its rows lie above the raised menu bar's buttons (their ink ends at y 252 below
// the card); the bar (its top at y 262) covers the card's lowest rows, so it is drawn above them.
constexpr int kDisplayWidth = 120, kDisplayHeight = 86;

void drawDisplay(Surface& c, const Fonts&) {
  drawPanel(c, {1, 2, kDisplayWidth - 2.0f, 62}, 12, hex(0x3a3050), hex(0x1e1830), hex(0xc9a0ff));
}

Picture listButton(const char* name, const ButtonStyle& s, const char* label) {
  return {name, 120, 50, [&s, label](Surface& c, const Fonts& f) {
            drawButton(c, f.bold, {0, 0, 120, 50}, s, label, 16, 12);
          }};
}

// The rows centre it 20 points left of the list's edge, off the screen: at 40 wide no sliver
// of it shows along the left edge.
void drawIconBackground(Surface& c) {
  const Box tile{1, 1, 38, 38};
  c.fill(roundRect(tile, 8), vertical(tile, hex(0xffffff, 0.9f), hex(0xd8d0e8, 0.9f)));
  c.stroke(roundRect(tile.inset(0.5f), 7.5f), 1.5f, hex(0x6a5a8a));
}

// One, two or three gems in a heap.
void drawGemPack(Surface& c, int count) {
  const Vec spots[][3] = {{{20, 21}}, {{14, 23}, {26, 19}}, {{12, 25}, {28, 25}, {20, 15}}};
  const float r = count == 1 ? 13.0f : 9.5f;
  for (int i = 0; i < count; ++i) drawGem(c, spots[count - 1][i], r, kGemBlue);
}

// Coin stacks, taller for the bigger trade.
void drawCoinStack(Surface& c, int stacks) {
  for (int s = 0; s < stacks; ++s) {
    const float x = 20 + (s - (stacks - 1) / 2.0f) * 11;
    for (int i = 0; i < 2 + s; ++i) drawCoin(c, {x, 31.0f - i * 5}, 7);
  }
}

// Centred at x 210 of a shop row, whose longest explanation ("70 gems -> 1200 coins" from x 20)
// ends at x 183: 46 wide, the button starts 4 points after it and still holds "Trade" (40 wide).
constexpr int kCellButtonWidth = 46;

void drawCellButton(Surface& c) {
  drawButtonFace(c, {0, 0, kCellButtonWidth, 30}, style::grey, 9);
}

void drawTestIcon(Surface& c, const Fonts& f) {
  c.fill(roundRect({2, 2, 36, 36}, 6), hex(0xb0b8c4));
  c.stroke(roundRect({2, 2, 36, 36}, 6), 1.5f, hex(0x5a606a));
  f.bold.drawCentred(c, "TEST", 10, {20, 20}, solid(hex(0xffffff)));
}

}  // namespace

std::vector<Picture> shopPictures() {
  return {
      {"shop_display_bg.png", kDisplayWidth, kDisplayHeight, drawDisplay},
      {"sprite_coin.png", 20, 20,
       [](Surface& c, const Fonts&) {
         drawCoin(c, {10, 10}, 9);
       }},
      {"sprite_gem.png", 20, 20,
       [](Surface& c, const Fonts&) {
         drawGem(c, {10, 10.5f}, 9, kGemBlue);
       }},
      listButton("shop_basic_btn.png", style::blue, "GEMS"),
      listButton("shop_one_btn.png", style::green, "ITEMS 1"),
      listButton("shop_two_btn.png", style::orange, "ITEMS 2"),
      {"cell_icon_bg.png", 40, 40, [](Surface& c, const Fonts&) { drawIconBackground(c); }},
      {"cell_gem_1.png", 40, 40, [](Surface& c, const Fonts&) { drawGemPack(c, 1); }},
      {"cell_gem_2.png", 40, 40, [](Surface& c, const Fonts&) { drawGemPack(c, 2); }},
      {"cell_gem_3.png", 40, 40, [](Surface& c, const Fonts&) { drawGemPack(c, 3); }},
      {"cell_trade_1.png", 40, 40, [](Surface& c, const Fonts&) { drawCoinStack(c, 1); }},
      {"cell_trade_2.png", 40, 40, [](Surface& c, const Fonts&) { drawCoinStack(c, 2); }},
      {"cell_trade_3.png", 40, 40, [](Surface& c, const Fonts&) { drawCoinStack(c, 3); }},
      // The rows write "Buy", "Trade" or "Link" on it themselves.
      {"cell_btn_1.png", kCellButtonWidth, 30, [](Surface& c, const Fonts&) { drawCellButton(c); }},
      {"test_icon.png", 40, 40, drawTestIcon},
  };
}

}  // namespace assetgen
