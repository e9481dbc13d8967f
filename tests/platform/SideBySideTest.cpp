// Work shared out side by side is all done, once each, even when no thread can start.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/scene/SideBySide.h"

namespace zelvo::test {
namespace {

// Leaves the process no room for another thread's stack.
void starveOfThreads() {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t room = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (2u << 20);
    const rlimit limit{room, room};
    setrlimit(RLIMIT_AS, &limit);
}

TEST(SideBySide, DoesEveryJobOnceEvenWhenNoThreadCanStart) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's reserved memory leaves no room for a limit on the address space";
#endif
    for (const bool starved : {false, true}) {
        SCOPED_TRACE(starved ? "no thread can start" : "threads start");
        EXPECT_EXIT(
            {
                if (starved) {
                    starveOfThreads();
                    try {
                        std::thread([] {}).join();
                        _exit(2);  // the limit did not hold: this case shows nothing
                    } catch (const std::system_error&) {
                    }
                }
                std::vector<std::atomic<int>> done(10);
                sideBySide(done.size(), [&](std::size_t i) { ++done[i]; });
                for (auto& d : done)
                    if (d != 1) _exit(1);
                _exit(0);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

}  // namespace
}  // namespace zelvo::test
