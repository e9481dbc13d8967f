// The rate of the game's ticks, and the clock that keeps the window loop to it.
#pragma once

#include <cstdint>

namespace zelvo {

inline constexpr int kTicksPerSecond = 30;

// Counts the ticks due on a clock of `frequency` counts a second. Each tick's
// due time is taken from the start, never from the tick before, so the
// remainder of a tick's length is carried and a second holds exactly
// kTicksPerSecond ticks on average.
class TickClock {
public:
    TickClock(std::uint64_t frequency, std::uint64_t now) : frequency_(frequency), origin_(now) {}

    // The ticks due by now, at most maxTicks; when more were due (a stall),
    // the rest are dropped and the next tick is due one tick after now.
    int due(std::uint64_t now, int maxTicks);
    // Counts of the clock until the next tick is due; 0 when it is.
    std::uint64_t untilNext(std::uint64_t now) const { return now >= dueAt(ticks_) ? 0 : dueAt(ticks_) - now; }

private:
    std::uint64_t dueAt(std::uint64_t tick) const { return origin_ + tick * frequency_ / kTicksPerSecond; }

    std::uint64_t frequency_;
    std::uint64_t origin_;
    std::uint64_t ticks_ = 0;  // ticks counted since origin_
};

}  // namespace zelvo
