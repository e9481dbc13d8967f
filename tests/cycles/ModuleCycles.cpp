// Two hundred visits to level one through the shell in one process: each load
// and unload leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <unistd.h>

#include "support/ShellRig.h"

namespace zelvo::test {
namespace {

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The first visits settle the allocators, the caches of the libraries, the
// loader's own first use and the pictures rasterized as they are first needed. After them a single figure still swings by up to 8 MB
// from cycle to cycle (which thread's malloc arena holds the freed pictures), so
// each figure is the least of ten cycles in a row: a leak raises that too.
constexpr int kWarmUpCycles = 30;
constexpr int kWindow = 10;
constexpr int kCycles = 200;

TEST(ModuleCycles, TwoHundredLoadsAndUnloadsKeepTheResidentMemoryFlat) {
    ShellRig r;
    r.toLevelSelect();
    long afterWarmUp = LONG_MAX, afterLast = LONG_MAX;
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
        r.openLevel(1);
        ASSERT_NE(r.level(), nullptr) << "cycle " << cycle;
        r.clickOn(*r.level()->_startBtn);
        r.ticks(5);
        r.clickOn(*r.shell->_btnOption);
        r.clickOn(*r.shell->_btnBack);
        ASSERT_EQ(r.level(), nullptr);
        ASSERT_EQ(PhysiVals::world, nullptr) << "the level's world went with it";
        const long now = residentKiB();
        if (cycle > kWarmUpCycles - kWindow && cycle <= kWarmUpCycles) afterWarmUp = std::min(afterWarmUp, now);
        if (cycle > kCycles - kWindow) afterLast = std::min(afterLast, now);
    }
    RecordProperty("ResidentAfterWarmUpKiB", std::to_string(afterWarmUp));
    RecordProperty("ResidentAfterLastKiB", std::to_string(afterLast));
    std::printf("resident, least of cycles %d to %d: %ld KiB; of the last %d: %ld KiB\n",
                kWarmUpCycles - kWindow + 1, kWarmUpCycles, afterWarmUp, kWindow, afterLast);
    EXPECT_LE(afterLast, afterWarmUp * 105 / 100);
}

}  // namespace
}  // namespace zelvo::test
