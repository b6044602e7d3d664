// The score race bar along the top of the game screen: bar, arrows, tags, banners, globe.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Icons.h"
#include "Picture.h"
#include "Widgets.h"

namespace assetgen {

namespace {

constexpr float kTrackLeft = 20, kTrackRight = 420;  // the bar runs from 0 here to the all-time best there
constexpr float kTrackY = 13;                        // the arrows hang from this row

void drawBar(Surface& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  c.fill(rect({0, 0, w, h}), vertical({0, 0, w, h}, hex(0x10141e, 0.75f), hex(0x10141e, 0.35f)));
  c.fill(rect({0, h - 1, w, 1}), hex(0xffffff, 0.25f));
  const Box track{kTrackLeft - 3, kTrackY - 4, kTrackRight - kTrackLeft + 6, 8};
  c.fill(roundRect(track, 4), vertical(track, hex(0x2a3140), hex(0x4a5570)));
  c.fill(roundRect({track.x, track.y, track.w * 0.5f, track.h}, 4),
         linear({track.x, 0}, hex(0x3ad8ff, 0.25f), {track.x + track.w * 0.5f, 0}, hex(0x3ad8ff, 0.0f)));
  c.stroke(roundRect(track, 4), 1, hex(0x000000, 0.6f));
  for (int i = 1; i < 10; ++i) {
    const float x = kTrackLeft + (kTrackRight - kTrackLeft) * i / 10;
    c.fill(rect({x - 0.5f, kTrackY - 2, 1, 4}), hex(0xffffff, i == 5 ? 0.6f : 0.3f));
  }
  // The invisible pause button covers the top-right corner; show what it does.
  const Vec pause{458, 14};
  c.fill(circle(pause, 10), hex(0xffffff, 0.18f));
  c.stroke(circle(pause, 9.5f), 1.2f, hex(0xffffff, 0.6f));
  drawPause(c, {pause.x - 9, pause.y - 9, 18, 18}, hex(0xffffff, 0.9f));
}

// An arrow pointing up at the bar from below.
void drawArrow(Surface& c, Rgba colour) {
  const Path arrow = polygon({{8, 1}, {15, 9}, {11, 9}, {11, 19}, {5, 19}, {5, 9}, {1, 9}});
  c.fillGrown(arrow, 0.8f, hex(0x1a1a1a));
  c.fill(arrow, vertical({0, 0, 16, 20}, shade(colour, 0.35f), shade(colour, -0.15f)));
}

void drawFriendMark(Surface& c) {
  c.fill(circle({7, 7}, 6.5f), hex(0x1a1a1a));
  c.fill(circle({7, 7}, 5.5f), radial({5, 5}, 8, hex(0xa8ff8a), hex(0x2fa83a)));
  drawPerson(c, {3, 2.5f, 8, 9}, hex(0xffffff, 0.9f));
}

// A speech bubble for "My Best" (tail up) or "World Best" (tail down).
void drawTag(Surface& c, Rgba colour, bool tailUp, float tailX) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Box body = tailUp ? Box{1, 14, w - 2, h - 15} : Box{1, 1, w - 2, h - 12};
  const Path tail =
      tailUp ? polygon({{tailX, 1}, {tailX - 7, 16}, {tailX + 7, 16}})
             : polygon({{tailX - 6, body.bottom() - 1}, {tailX + 6, body.bottom() - 1}, {tailX, h - 1}});
  const Path bubble = unite(roundRect(body, 8), tail);
  c.fillGrown(bubble, 1, hex(0x1a1a1a, 0.8f));
  c.fill(bubble, vertical(body, shade(colour, 0.12f), shade(colour, -0.2f)));
  c.fill(roundRect({body.x + 4, body.y + 2, body.w - 8, body.h * 0.25f}, 5), hex(0xffffff, 0.15f));
}

// A ribbon banner that drops in from the top; the game writes its white text across the middle,
// so the body is dark there and its gloss keeps to the top edge.
void drawBanner(Surface& c, Rgba colour) {
  const float w = static_cast<float>(c.width());
  const Rgba back = shade(colour, -0.35f);
  c.fill(polygon({{2, 14}, {34, 14}, {34, 50}, {2, 50}, {14, 32}}), back);
  c.fill(polygon({{w - 2, 14}, {w - 34, 14}, {w - 34, 50}, {w - 2, 50}, {w - 14, 32}}), back);
  const Box body{22, 4, w - 44, 42};
  c.fill(roundRect({body.x, body.y + 3, body.w, body.h}, 6), hex(0x000000, 0.3f));
  c.fill(roundRect(body, 6), vertical(body, shade(colour, 0.15f), shade(colour, -0.1f)));
  c.stroke(roundRect(body.inset(1), 5), 2, shade(colour, -0.45f));
  c.fill(roundRect({body.x + 6, body.y + 3, body.w - 12, 7}, 3), hex(0xffffff, 0.2f));
  for (float x : {40.0f, w - 40}) c.fill(star({x, 25}, 9, 4, 5), hex(0xfff6c0));
}

// Twenty views of a turning globe: each land is a disc on the sphere, seen squeezed as it turns
// towards the rim and hidden behind it.
void drawGlobeFrames(Surface& c) {
  struct Land {
    float lon, lat, size;  // degrees
  };
  static constexpr Land lands[] = {{0, 20, 32},   {35, -15, 22}, {110, 35, 40}, {150, -25, 18},
                                   {220, 10, 30}, {260, 45, 20}, {300, -35, 26}};
  constexpr int kFrames = 20;
  constexpr float kRadius = 8.4f;
  for (int i = 0; i < kFrames; ++i) {
    const Vec centre{20.0f * i + 10, 10};
    const float turn = 360.0f * i / kFrames;
    const Path globe = circle(centre, kRadius);
    c.fill(globe, hex(0x2a7bd8));
    c.clipped(globe, [&] {
      for (const Land& l : lands) {
        const float facing = std::cos(radians(l.lon - turn)) * std::cos(radians(l.lat));
        if (facing < -0.2f) continue;
        const Vec at{centre.x + kRadius * std::cos(radians(l.lat)) * std::sin(radians(l.lon - turn)),
                     centre.y - kRadius * std::sin(radians(l.lat))};
        const float r = kRadius * std::sin(radians(l.size));
        c.fill(ellipse(at, r * std::max(0.2f, facing), r * std::max(0.35f, std::cos(radians(l.lat)))),
               hex(0x58c850));
      }
    });
    c.fill(globe, radial(centre + Vec{-3, -3}, kRadius * 1.7f, hex(0xffffff, 0.15f), hex(0x000000, 0.45f)));
    c.stroke(globe, 1, hex(0x0c2a5a, 0.9f));
    c.fill(circle(centre + Vec{-3, -3.5f}, 2.5f), hex(0xffffff, 0.35f));
  }
}

void drawSunGlow(Surface& c) {
  const Vec centre{24, 24};
  c.fill(circle(centre, 23), radial(centre, 23, hex(0xfff4b0, 0.7f), hex(0xffc040, 0)));
  c.fill(star(centre, 23, 8, 12), radial(centre, 23, hex(0xfff6c8, 1.0f), hex(0xffc030, 0.1f)));
}

}  // namespace

std::vector<Picture> raceBarPictures() {
  return {
      {"score_bar_bg.png", 480, 30, [](Surface& c, const Fonts&) { drawBar(c); }},
      {"gc_bar_arrow_personal.png", 16, 20, [](Surface& c, const Fonts&) { drawArrow(c, hex(0xffc83a)); }},
      {"gc_bar_arrow_current.png", 16, 20, [](Surface& c, const Fonts&) { drawArrow(c, hex(0x3ad8ff)); }},
      {"gc_bar_arrow.png", 14, 14, [](Surface& c, const Fonts&) { drawFriendMark(c); }},
      {"scorebar_perconal.png", 80, 40,
       [](Surface& c, const Fonts&) { drawTag(c, hex(0xb0580a), true, 0.47f * 80); }},
      {"scorebar_alltime.png", 90, 40,
       [](Surface& c, const Fonts&) { drawTag(c, hex(0x5a34b0), false, 0.35f * 90); }},
      {"scorebar_new_personal.png", 340, 56, [](Surface& c, const Fonts&) { drawBanner(c, hex(0xb0520c)); }},
      {"scorebar_win_friend.png", 340, 56, [](Surface& c, const Fonts&) { drawBanner(c, hex(0x1c5a9a)); }},
      {"txsprite_globe_ani.png", 400, 20, [](Surface& c, const Fonts&) { drawGlobeFrames(c); }},
      {"txsprite_light_sun_s.png", 48, 48, [](Surface& c, const Fonts&) { drawSunGlow(c); }},
  };
}

}  // namespace assetgen
