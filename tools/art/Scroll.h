// The gallery scroll and the festival figure it shows: one hanging scroll per level,
// whose paper unrolls when it plays from "playScroll", with the figure as its child.
#pragma once

#include "engine/LevelData.h"
#include "tools/art/Output.h"
#include "tools/art/Scenery.h"

namespace art {

void writeGalleryScroll(Folder& out, Table& t, const zelvo::LevelData& L, const Palette& p);

}  // namespace art
