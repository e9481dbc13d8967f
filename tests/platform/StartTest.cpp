// What every program does first thing in main.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/process/Start.h"

namespace zelvo::test {
namespace {

// Whatever table of compose sequences the player's environment names, Xlib is
// handed one it can open and that holds nothing to read.
TEST(Start, XlibIsGivenAnEmptyComposeTable) {
    for (const char* before : {static_cast<const char*>(nullptr), "/usr/share/X11/locale/en_US.UTF-8/Compose"}) {
        SCOPED_TRACE(before ? before : "unset");
        if (before) setenv("XCOMPOSEFILE", before, 1); else unsetenv("XCOMPOSEFILE");
        readNoComposeTable();
        const char* table = std::getenv("XCOMPOSEFILE");
        ASSERT_NE(table, nullptr);
        std::ifstream in(table);
        ASSERT_TRUE(in.is_open()) << table;
        EXPECT_EQ(in.peek(), std::ifstream::traits_type::eof()) << table;
    }
    unsetenv("XCOMPOSEFILE");
}

}  // namespace
}  // namespace zelvo::test
