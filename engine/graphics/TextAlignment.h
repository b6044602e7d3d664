#pragma once
// Horizontal placement of lines of text within their box.
#include <cstdint>

namespace eng {

enum class TextAlignment : std::uint8_t { Left = 0, Center = 1, Right = 2 };

}  // namespace eng
