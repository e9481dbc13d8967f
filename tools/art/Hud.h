// The heads-up display of a stage: the panel at the top centre and the labels of the
// stage number and of the removals left, drawn around where the game writes the numbers.
#pragma once

#include "engine/LevelData.h"
#include "tools/art/Output.h"
#include "tools/art/Scenery.h"

namespace art {

void writeHud(Folder& out, Table& t, const zelvo::LevelData& L, const Palette& p);

}  // namespace art
