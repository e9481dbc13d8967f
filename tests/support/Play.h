// Plays a stage from its set-up with a list of clicks, as a player would.
#pragma once

#include <functional>
#include <vector>

#include "support/Rig.h"

namespace zelvo::test {

struct Click {
    int slot;
    int tick;  // clicked after this many ticks of the stage
};

struct Outcome {
    bool revealed = false;  // the scroll came and the stage was not lost
    bool lost = false;
    int removed = 0;        // clicks that took a block away
    int ticks = 0;
};

// Clicks in order at their ticks, then plays on until the reveal, a loss or
// the tick limit; afterTick, when given, sees the rig after every tick. A click
// on a block whose middle lies outside the window is not made.
Outcome play(Rig& r, const std::vector<Click>& clicks, int tickLimit = 900,
             const std::function<void(int tick)>& afterTick = {});

}  // namespace zelvo::test
