// Every symbol of one level module: its title menu, gallery scroll, heads-up display,
// stage background, leaves, buttons, ending and the pictures of its bodies.
#pragma once

#include "engine/LevelData.h"
#include "tools/art/Output.h"

namespace art {

// Writes the level's folder: symbols.txt, bodies.txt and their pictures.
void writeLevel(Folder& out, const zelvo::LevelData& L);

}  // namespace art
