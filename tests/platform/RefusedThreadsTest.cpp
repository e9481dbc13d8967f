// Threads that cannot be started, as under a process limit: the work is done
// on the calling thread instead, and no thread that did start is left behind.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/events/Background.h"
#include "platform/scene/SideBySide.h"

namespace zelvo::test {
namespace {

std::thread refused(const std::function<void()>&) {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
}

// Starts the first thread asked for and refuses every later one.
std::atomic<int> startsAsked{0};
std::thread firstOnly(const std::function<void()>& job) {
    if (startsAsked++ > 0) refused(job);
    return std::thread(job);
}

TEST(RefusedThreads, BackgroundWorkIsDoneHereWhenNoThreadCanStart) {
    const std::thread::id here = std::this_thread::get_id();
    std::thread::id ranOn;
    Background work([&] { ranOn = std::this_thread::get_id(); }, refused);
    EXPECT_FALSE(work.started());
    EXPECT_EQ(ranOn, here) << "done before the constructor returned, on this thread";
    work.join();  // nothing to join: no harm
}

TEST(RefusedThreads, WorkLeftToItselfIsDoneHereWhenNoThreadCanStart) {
    const std::thread::id here = std::this_thread::get_id();
    std::thread::id ranOn;
    detachOrRunHere([&] { ranOn = std::this_thread::get_id(); }, refused);
    EXPECT_EQ(ranOn, here) << "done before it returned, on this thread";
}

TEST(RefusedThreads, BackgroundWorkStartedIsJoinedAtTheLatestWhenItGoes) {
    std::atomic<bool> done{false};
    {
        Background work([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            done = true;
        });
        EXPECT_TRUE(work.started());
    }
    EXPECT_TRUE(done);
}

TEST(RefusedThreads, SideBySideDoesEveryJobOnceWhateverThreadsAreRefused) {
    for (auto start : {refused, firstOnly}) {
        startsAsked = 0;
        std::mutex m;
        std::multiset<std::size_t> done;
        std::set<std::thread::id> threads;
        // Returning from sideBySide with a started thread still joinable would end the process
        // (std::terminate) when that thread's object went: reaching the checks is the test.
        sideBySide(
            10,
            [&](std::size_t i) {
                std::lock_guard lock(m);
                done.insert(i);
                threads.insert(std::this_thread::get_id());
            },
            start);
        EXPECT_EQ(done.size(), 10u);
        for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(done.count(i), 1u) << i;
        EXPECT_TRUE(threads.count(std::this_thread::get_id())) << "the refused shares were done here";
        EXPECT_EQ(threads.size(), start == refused ? 1u : 2u);
    }
}

}  // namespace
}  // namespace zelvo::test
