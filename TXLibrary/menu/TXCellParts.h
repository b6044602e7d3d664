#pragma once
// The parts that the shop and more-games rows share, placed from a row's base point `base`
// (points in the cell): a title over an explanation, and one button with a text on it.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace eng {
class Node;
}

inline constexpr int kCellTitleTag = 2;
inline constexpr int kCellExplanationTag = 3;
inline constexpr int kCellButtonMenuTag = 4;

// Title (size 18) at base + (40, 15) and explanation (size 14, in `explanationColor`) at
// base + (40, -10), both left-aligned on their vertical centre.
void addCellTexts(eng::Node* cell, eng::Point base, const std::string& title, const std::string& explanation,
                  eng::Color3B explanationColor);

// The row button "cell_btn_1.png" tagged `row`, calling `handler` on `target`, alone in a menu
// at base + (230, 0), with `text` on its centre.
void addCellButton(eng::Node* cell, eng::Point base, eng::Object* target, eng::MenuHandler handler, int row,
                   const std::string& text);
