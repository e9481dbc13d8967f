// Labels drawn as strokes of our own rounded capitals, so they look the same on every
// machine, whatever fonts it has.
#pragma once

#include <string>
#include <string_view>

#include "tools/art/Svg.h"

namespace art {

double textWidthUnits(std::string_view t);

struct TextStyle {
    Rgb fill{1, 0.96, 0.86};
    Rgb edge{0.2, 0.06, 0.1};
    double weight = 0.2;   // stroke width / cap height
    double edgeWidth = 0;  // extra outline in px (0: none)
};

// Centred text: cx is the middle, cy the middle of the capitals, cap the cap height.
std::string label(std::string_view t, double cx, double cy, double cap, const TextStyle& st = {});

}  // namespace art
