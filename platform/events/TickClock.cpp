/*
 * Catches up on due ticks, then moves the origin when the cap leaves some over.
 */
#include "platform/events/TickClock.h"

namespace zelvo {

int TickClock::due(std::uint64_t now, int maxTicks) {
    int n = 0;
    while (n < maxTicks && dueAt(ticks_) <= now) {
        ++ticks_;
        ++n;
    }
    if (dueAt(ticks_) <= now) {
        origin_ = now;
        // With 0 here the next tick would be due at once.
        ticks_ = 1;
    }
    return n;
}

}  // namespace zelvo
