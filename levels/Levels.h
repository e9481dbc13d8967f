// Every level's constant data. Each level module links exactly one of these.
#pragma once

#include "engine/LevelData.h"

namespace zelvo {

const LevelData& level1Data();
const LevelData& level2Data();
const LevelData& level3Data();
const LevelData& level4Data();
const LevelData& level5Data();
const LevelData& level6Data();
const LevelData& level7Data();

}  // namespace zelvo
