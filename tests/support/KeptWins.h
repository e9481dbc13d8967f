// One kept winning sequence per stage, found by zelvo-find-wins under the
// physics as it stands: the same clicks at the same ticks win the stage, in a
// fresh world or after any history of the level.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "support/Play.h"

namespace zelvo::test {

struct KeptWin {
    int level;
    int stage;
    std::vector<Click> clicks;  // slot and tick of each click, from the stage's set-up
};

// Level 1 stage 1 to level 7 stage 6, one row each.
std::span<const KeptWin> keptWins();
const KeptWin& keptWin(int level, int stage);

// "Level1Stage1"
std::string stageName(int level, int stage);

}  // namespace zelvo::test
