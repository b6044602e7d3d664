#pragma once
// The credits roll of the more-games panel: nine lines that each fade in, rise and fade out
// once, one after another, and then remove themselves (23.6 s in all).
#include <array>

namespace eng {
class Node;
}

// The author and contact lines are short: a line rises past the game pictures of the list,
// whose left edge is some 84 points right of where the lines start.
inline constexpr std::array<const char*, 9> kMoreGamesCreditLines = {
    " QUILLFERN ", "     studios", "", "Credit", "- Quillfern", "", "Linker", "- hi@quill", "  fern.test"};

// Adds the labels to `background` (at its (35, 75), above all its other children) and starts
// them: 2 s of scheduler time between lines, except that an empty line comes 0.8 s after the
// one before it. Each line lives 10 s.
void runCreditsRoll(eng::Node* background);
