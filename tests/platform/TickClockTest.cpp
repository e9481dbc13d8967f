// The window loop's clock: exactly 30 ticks a second on average, whatever the
// clock's resolution and however irregularly the loop asks.
#include <gtest/gtest.h>

#include "platform/events/TickClock.h"

namespace zelvo {
namespace {

struct Poll {
    const char* name;
    std::uint64_t frequency;  // counts a second
    std::uint64_t every;      // counts between two polls
};

class TickClockPolled : public ::testing::TestWithParam<Poll> {};

TEST_P(TickClockPolled, RunsThirtyTicksASecondWithoutDrift) {
    const Poll& p = GetParam();
    TickClock clock(p.frequency, 0);
    std::uint64_t ticks = 0, tick135At = 0;
    for (std::uint64_t now = 0; now < 60 * p.frequency + p.every; now += p.every) {
        ticks += static_cast<std::uint64_t>(clock.due(now, 3));
        if (ticks >= 136 && !tick135At) tick135At = now;
    }
    EXPECT_EQ(ticks, 60u * kTicksPerSecond + 1) << "one at the start, then 30 a second";
    // The 135 ticks of a count-down after the first take four and a half seconds.
    EXPECT_GE(tick135At, p.frequency * 9 / 2);
    EXPECT_LT(tick135At, p.frequency * 9 / 2 + p.every);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TickClockPolled,
                         ::testing::Values(Poll{"Milliseconds", 1000, 1}, Poll{"MillisecondsPolledSlowly", 1000, 7},
                                           Poll{"Nanoseconds", 1000000000, 999983}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TickClock, AfterAStallRunsAFewTicksThenStartsOverFromNow) {
    TickClock clock(1000, 0);
    EXPECT_EQ(clock.due(0, 3), 1);
    EXPECT_EQ(clock.due(10, 3), 0);
    EXPECT_EQ(clock.untilNext(10), 23u) << "the second tick is due at 33 1/3 ms";
    EXPECT_EQ(clock.due(2000, 3), 3) << "a 2 s stall";
    EXPECT_EQ(clock.due(2000, 3), 0);
    EXPECT_EQ(clock.untilNext(2000), 33u);
    EXPECT_EQ(clock.due(2033, 3), 1);
}

}  // namespace
}  // namespace zelvo
