// Buttons and panels: lacquered buttons with gold rims and carved wooden boards.
#pragma once

#include <string>
#include <string_view>

#include "tools/art/Scenery.h"
#include "tools/art/Svg.h"

namespace art {

enum class Tone { Warm, Violet, Green, Stone, Red };

std::string buttonSvg(const Palette& p, double w, double h, std::string_view text, Tone tone, double cap = 0);

// A carved wooden board with gold trim, x0,y0 .. x1,y1.
std::string woodBoard(Svg& svg, double x0, double y0, double x1, double y1, Rgb wood, double rx = 10);

}  // namespace art
