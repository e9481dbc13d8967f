// Two hundred visits to level one through the shell in one process: each load
// and unload leaves nothing behind.
#include <gtest/gtest.h>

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

// Pictures are rasterized as they are first needed, so the allocator (and the
// sanitizer's shadow of it) settles over the first visits, not the first alone:
// the figure that must stay flat is taken once it has.
constexpr int kSettlingVisits = 10;

TEST(ModuleCycles, TwoHundredLoadsAndUnloadsKeepTheResidentMemoryFlat) {
    ShellRig r;
    r.toLevelSelect();
    long settled = 0;
    for (int cycle = 1; cycle <= 200; ++cycle) {
        r.openLevel(1);
        ASSERT_NE(r.level(), nullptr) << "cycle " << cycle;
        r.clickOn(*r.level()->_startBtn);
        r.ticks(5);
        r.clickOn(*r.shell->_btnOption);
        r.clickOn(*r.shell->_btnBack);
        ASSERT_EQ(r.level(), nullptr);
        ASSERT_EQ(PhysiVals::world, nullptr) << "the level's world went with it";
        if (cycle == kSettlingVisits) settled = residentKiB();
    }
    const long afterLast = residentKiB();
    RecordProperty("ResidentSettledKiB", std::to_string(settled));
    RecordProperty("ResidentAfterLastKiB", std::to_string(afterLast));
    std::printf("resident after the first %d cycles %ld KiB, after the last %ld KiB\n", kSettlingVisits, settled, afterLast);
    EXPECT_LE(afterLast, settled * 105 / 100);
}

}  // namespace
}  // namespace zelvo::test
