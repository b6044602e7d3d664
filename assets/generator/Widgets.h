#pragma once
// The shared look of buttons, panels and labels.
#include <string_view>

#include "Font.h"
#include "Surface.h"

namespace assetgen {

struct ButtonStyle {
  Rgba top, bottom, border, text;
};

namespace style {
inline constexpr ButtonStyle green{hex(0x8fe36a), hex(0x3c9a2c), hex(0x1f5a16), hex(0xffffff)};
inline constexpr ButtonStyle blue{hex(0x7cc8ff), hex(0x2a6fd0), hex(0x173c78), hex(0xffffff)};
inline constexpr ButtonStyle orange{hex(0xffc45c), hex(0xe0731c), hex(0x7a3a08), hex(0xffffff)};
inline constexpr ButtonStyle red{hex(0xff8a7a), hex(0xc8322a), hex(0x6a1410), hex(0xffffff)};
inline constexpr ButtonStyle purple{hex(0xc9a0ff), hex(0x6a3fc0), hex(0x3a1f70), hex(0xffffff)};
inline constexpr ButtonStyle grey{hex(0xf4f4f4), hex(0xb8bcc4), hex(0x5a5e66), hex(0x4b4b4b)};
inline constexpr ButtonStyle dark{hex(0x4a4f5c), hex(0x23262e), hex(0x0e1014), hex(0xffffff)};
}  // namespace style

// A rounded button: drop shadow, gradient body, border and a gloss on the upper half.
void drawButtonFace(Surface& surface, Box box, const ButtonStyle& s, float radius);
// The face with a centred label.
void drawButton(Surface& surface, const Font& font, Box box, const ButtonStyle& s, std::string_view label,
                int pixelSize, float radius = 8);
// Text with a one-pixel dark shadow, centred on `centre`.
void drawLabel(Surface& surface, const Font& font, std::string_view text, int pixelSize, Vec centre,
               Rgba colour);
// Text ringed by `outline` of the given width, centred on `centre`.
void drawOutlinedLabel(Surface& surface, const Font& font, std::string_view text, int pixelSize, Vec centre,
                       const Paint& fill, Rgba outline, float width);
// A rounded card with a vertical gradient and a border.
void drawPanel(Surface& surface, Box box, float radius, Rgba top, Rgba bottom, Rgba border);

}  // namespace assetgen
