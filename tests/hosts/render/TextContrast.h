#pragma once
// How well a text reads against what lies behind it, measured from two pictures of one frame:
// one with the text, one without it. The pixels where they differ are the text's ink; the second
// picture gives what lies behind each of them. Contrast is the ratio of relative luminances,
// (lighter + 0.05) / (darker + 0.05), from 1 (none) to 21 (black on white).
#include <cstdint>
#include <optional>

#include "engine/base/Geometry.h"
#include "hosts/render/PngFile.h"

namespace tumbleroo::test {

// Relative luminance (0 black to 1 white) of an sRGB colour.
double relativeLuminance(std::uint8_t r, std::uint8_t g, std::uint8_t b);
double contrastRatio(double luminanceA, double luminanceB);

// The contrast of a text of `colour` drawn in `box` (design points, y up, of pictures at one
// pixel per point) against the background under its ink: the brightest tenth of it for a text
// lighter than most of the background, the darkest tenth for a darker one, so a bright patch
// behind a light text counts. None when the text left no ink there (hidden or clipped).
std::optional<double> textContrast(const render::Picture& withText, const render::Picture& withoutText,
                                   const eng::Rect& box, const eng::Color3B& colour);

// The text's ink that shows in `box`: the pixels where the two pictures differ.
int inkShown(const render::Picture& withText, const render::Picture& withoutText, const eng::Rect& box);
// The ink of a text drawn alone on the renderer's clear black.
int inkAlone(const render::Picture& onBlack);

}  // namespace tumbleroo::test
