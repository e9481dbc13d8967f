// The festival figure assembled from a level's six head pieces, as the gallery scroll
// and the ending show it.
#pragma once

#include <string>

#include "engine/LevelData.h"
#include "tools/art/Scenery.h"

namespace art {

using zelvo::LevelData;

// Frame k of the figure: k = 0 the faint outline, 1..5 the first k pieces, 6 all six in festival colours.
std::string figureFrame(const LevelData& L, const Palette& p, int k, double hw, double hh);

}  // namespace art
