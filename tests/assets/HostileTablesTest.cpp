// Tables written to hurt: each is refused, quickly and in little memory, with a
// message that names the file and the limit or the culprit, and quotes little;
// a table that keeps within every limit loads.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/scene/MovieClip.h"
#include "platform/scene/Symbols.h"

namespace zelvo::test {
namespace {

std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// s0 holds s1, which holds s2, ... : one long chain of definitions.
std::string chain(int length) {
    std::string t;
    for (int i = 0; i < length; ++i) {
        t += "symbol s" + std::to_string(i) + " 0 0 1 1\nframes 1 -\n";
        if (i + 1 < length) t += "child c s" + std::to_string(i + 1) + " 0 0\n";
    }
    return t;
}

// Each symbol holds the next one twice: few lines, a vast tree.
std::string fanOut(int levels) {
    std::string t;
    for (int i = 0; i < levels; ++i) {
        t += "symbol f" + std::to_string(i) + " 0 0 1 1\nframes 1 -\n";
        if (i + 1 < levels)
            t += "child a f" + std::to_string(i + 1) + " 0 0\nchild b f" + std::to_string(i + 1) + " 0 0\n";
    }
    return t;
}

std::string manyChains(int count, int frames) {
    std::string t;
    for (int i = 0; i < count; ++i)
        t += "symbol m" + std::to_string(i) + " 0 0 1 1\nframes 1-" + std::to_string(frames) + " -\n";
    return t;
}

struct Hostile {
    const char* name;
    std::string text;
    const char* mentions;
};

class HostileTables : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileTables, AreRefusedNamingTheFileAndTheLimit) {
    const auto start = std::chrono::steady_clock::now();
    auto loaded = SymbolLibrary::parse("somewhere", "symbols.txt", GetParam().text);
    EXPECT_EQ(loaded.library, nullptr);
    EXPECT_NE(loaded.error.find("somewhere/symbols.txt"), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find(GetParam().mentions), std::string::npos) << loaded.error;
    EXPECT_LT(loaded.error.size(), 400u) << "a message quotes only an excerpt";
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileTables,
    ::testing::Values(
        Hostile{"ScriptJumpingToItsOwnFrame", "symbol a 0 0 1 1\nframes 1-3 -\nscript 2 gotoAndStop 2\n",
                "symbol a: its frame scripts jump in a loop (2 -> 2)"},
        Hostile{"ScriptsJumpingInACircle",
                "symbol a 0 0 1 1\nframes 1-4 -\nscript 2 gotoAndStop 3\nscript 3 play; gotoAndStop 2\n",
                "jump in a loop (2 -> 3 -> 2)"},
        Hostile{"LongChainOfSymbols", chain(200000), "symbols (the limit)"},
        Hostile{"DeepChainOfSymbols", chain(2000), "deep (the limit)"},
        Hostile{"ChildrenFanningOut", fanOut(30), "clips with its children (the limit)"},
        Hostile{"TooManyChildren", "symbol a 0 0 1 1\nframes 1 -\nsymbol b 0 0 1 1\nframes 1 -\n" +
                                       repeat("child c a 0 0\n", 1001),
                "children (the limit)"},
        Hostile{"LongFrameRange", "symbol a 0 0 1 1\nframes 1-100000 -\n", "frames (the limit)"},
        Hostile{"LongFrameRangesInAll", manyChains(20, 9000), "frames in all (the limit)"},
        Hostile{"HugePicture", "symbol a 0 0 8192 8192\nframes 1 a.svg\n", "a picture may have"},
        Hostile{"HugePicturesInAll",
                "symbol a 0 0 4000 4000\nframes 1-5 a.svg\nsymbol b 0 0 4000 4000\nframes 1 b.svg\n"
                "symbol c 0 0 4000 4000\nframes 1 c.svg\nsymbol d 0 0 4000 4000\nframes 1 d.svg\n"
                "symbol e 0 0 4000 4000\nframes 1 e.svg\n",
                "pixels in all (the limit)"},
        Hostile{"VeryLongLine", "symbol a 0 0 1 1\n" + std::string(200000, 'x') + "\n", "a word longer than"},
        Hostile{"VeryLongAction", "symbol a 0 0 1 1\nframes 1 -\nscript 1 " + repeat("jump ", 40000) + "\n",
                "unknown script action"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HostileTables, TablesUpToTheLimitsLoad) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"one symbol at the limit of its frames", "symbol a 0 0 1 1\nframes 1-10000 -\n"},
        {"more frames in all than one symbol may have", manyChains(20, 600)},
        {"frames in all at their limit", manyChains(10, 10000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto loaded = SymbolLibrary::parse("somewhere", "symbols.txt", c.text);
        EXPECT_NE(loaded.library, nullptr) << loaded.error;
    }
}

TEST(FrameScripts, AJumpIsTakenAfterTheScriptsOfItsFrameAndRunsTheScriptsWhereItLands) {
    // Frame 1 jumps to 3 and then asks to play; frame 3 stops.
    auto loaded = SymbolLibrary::parse("here", "symbols.txt",
                                       "symbol a 0 0 1 1\nframes 1-4 -\nscript 1 gotoAndStop 3; play\n"
                                       "script 3 stop\nsymbol b 0 0 1 1\nframes 1-3 -\nscript 2 gotoAndStop 2\n"
                                       "script 3 stop\nsymbol ok 0 0 1 1\nframes 1-3 -\nscript 2 gotoAndStop 3\n");
    ASSERT_EQ(loaded.library, nullptr) << "b's frame 2 jumps to itself";
    loaded = SymbolLibrary::parse("here", "symbols.txt",
                                  "symbol a 0 0 1 1\nframes 1-4 -\nscript 1 gotoAndStop 3; play\nscript 3 stop\n");
    ASSERT_NE(loaded.library, nullptr) << loaded.error;
    auto clip = MovieClip::create(loaded.library, "a");
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_FALSE(clip->isPlaying()) << "frame 3's stop ran after frame 1's play";
}

}  // namespace
}  // namespace zelvo::test
