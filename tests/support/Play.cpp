/*
 * Drives a Rig tick by tick: due clicks come first, then one tick, then the checks that end the
 * run, so a click at tick 0 precedes the first tick.
 */
#include "support/Play.h"

#include <stdexcept>

namespace zelvo::test {

Outcome play(Rig& r, const std::vector<Click>& clicks, int tickLimit, const std::function<void(int)>& afterTick) {
    Outcome out;
    std::size_t next = 0;
    for (int t = 0; t < tickLimit; ++t) {
        while (next < clicks.size() && clicks[next].tick <= t) {
            const int before = r.level->running._jumlahBox;
            try {
                if (r.level->conBox(clicks[next].slot)) r.clickSlot(clicks[next].slot);
            } catch (const std::out_of_range&) {
                // The block has left the window: no player can make that click.
            }
            // Only a drop in the box count makes a click count.
            out.removed += r.level->running._jumlahBox < before;
            ++next;
        }
        r.ticks();
        out.ticks = t + 1;
        if (afterTick) afterTick(out.ticks);
        // Checked before the reveal, so a tick that brings both is reported as lost.
        if (r.level->running._gameOver) {
            out.lost = true;
            return out;
        }
        if (r.level->state() == LevelState::Revealed) {
            out.revealed = true;
            return out;
        }
    }
    return out;
}

}  // namespace zelvo::test
