#pragma once
// The credits roll of the more-games panel: nine lines that each fade in, rise and fade out
// once, one after another, and then remove themselves (23.6 s in all).
#include <array>

namespace eng {
class Node;
}

inline constexpr std::array<const char*, 9> kMoreGamesCreditLines = {
    " QUILLFERN ",      "     studios",  "", "Credit", "- Quillfern team", "", "Linker",
    "- play@quillfern", "  .example.com"};

// Adds the labels to `background` (at its (35, 75), above all its other children) and starts
// them: 2 s of scheduler time between lines, except that an empty line comes 0.8 s after the
// one before it. Each line lives 10 s.
void runCreditsRoll(eng::Node* background);
