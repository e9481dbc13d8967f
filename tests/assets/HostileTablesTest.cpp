// Tables written to hurt: each is refused, quickly and in little memory, with a
// message that names the file and the limit or the culprit, and quotes little;
// a table that keeps within every limit loads.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/scene/MovieClip.h"
#include "platform/scene/Symbols.h"

namespace zelvo::test {
namespace {

// Gives an empty string when times is zero or less; the Instances case below counts on that,
// adding n - 10000 leaves, which is none at its limit.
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
        // The last symbol gets no child, so every name in the table is defined and the length or
        // depth is all there is to refuse. Each child is named before its own definition, which
        // the parser accepts: chain(32) loads in the Depth case.
        if (i + 1 < length) t += "child c s" + std::to_string(i + 1) + " 0 0\n";
    }
    return t;
}

// Each symbol holds the next one twice: few lines, a vast tree.
std::string fanOut(int levels) {
    std::string t;
    for (int i = 0; i < levels; ++i) {
        t += "symbol f" + std::to_string(i) + " 0 0 1 1\nframes 1 -\n";
        // Clips double at each level, so the tree holds 2^levels - 1 of them: fanOut(30) asks for
        // 1,073,741,823 clips with 30 symbols. Thirty levels stay within the 32 that may nest,
        // which leaves the count of clips as the limit that is broken.
        if (i + 1 < levels)
            t += "child a f" + std::to_string(i + 1) + " 0 0\nchild b f" + std::to_string(i + 1) + " 0 0\n";
    }
    return t;
}

// Gives count symbols of the same length and without children, to set the frames of one symbol
// against the frames in all: 20 x 9000 is 180,000, past the total of 100,000 while each symbol
// keeps within its own 10,000.
std::string manyChains(int count, int frames) {
    std::string t;
    for (int i = 0; i < count; ++i)
        t += "symbol m" + std::to_string(i) + " 0 0 1 1\nframes 1-" + std::to_string(frames) + " -\n";
    return t;
}

// Symbols of 10,000 frames, each frame's script jumping to the next; the last symbol's
// last frame jumps back to its first. Walked anew from every frame, 7 s a symbol.
std::string jumpsOnAndOn(int symbols) {
    std::string t;
    for (int s = 0; s < symbols; ++s) {
        t += "symbol j" + std::to_string(s) + " 0 0 1 1\nframes 1-10000 -\n";
        // Stops at frame 9999, so frame 10000 has no script yet and the jumps of each symbol come
        // to rest there.
        for (int f = 1; f < 10000; ++f) t += "script " + std::to_string(f) + " gotoAndStop " + std::to_string(f + 1) + "\n";
    }
    // A script line belongs to the symbol opened last, so this closes the circle in that one
    // alone: with three symbols, j0 and j1 pass and j2 is the one to be named.
    return t + "script 10000 gotoAndStop 1\n";
}

// A full-window veil, many times over in one creation: 9 x 999 of them.
std::string veils() {
    // One veil is 800 x 480, or 384,000 pixels, so the 999 in a group come to 383,616,000, far
    // past the 16,777,216 one creation may draw. The group is therefore at fault by itself and is
    // named instead of the symbol holding it. The other counts keep within their limits: 999
    // children, and 1 + 9 x 1000 = 9001 clips.
    std::string t = "symbol veil 0 0 800 480\nframes 1 veil.svg\nsymbol group 0 0 1 1\n" + repeat("child v veil 0 0\n", 999);
    return t + "symbol all 0 0 1 1\n" + repeat("child g group 0 0\n", 9);
}

// One refused table. The name becomes part of the test's name, so it may hold letters and digits
// but no spaces or dashes. The text is a std::string because many tables are built by the helpers
// above; mentions is a fragment the error must contain.
struct Hostile {
    const char* name;
    std::string text;
    const char* mentions;
};

class HostileTables : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileTables, AreRefusedNamingTheFileAndTheLimit) {
    // The parameters are built before the tests run, so the time measured is that of the parser
    // and not of making the large tables.
    const auto start = std::chrono::steady_clock::now();
    auto loaded = SymbolLibrary::parse("somewhere", "symbols.txt", GetParam().text);
    EXPECT_EQ(loaded.library, nullptr);
    EXPECT_NE(loaded.error.find("somewhere/symbols.txt"), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find(GetParam().mentions), std::string::npos) << loaded.error;
    // Some tables hold a single word or action of 200,000 characters, which a message quoting it
    // whole would repeat.
    EXPECT_LT(loaded.error.size(), 400u) << "a message quotes only an excerpt";
    // Looked at once parse has returned: it fails a slow parser but does not interrupt one that
    // never ends.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

// The fragments pin which rule answers when a table breaks several. chain(200000) is too deep as
// well as too long, and must be refused for its number of symbols; chain(2000) is within that
// number and is refused for its depth. In HugePicturesInAll each picture has 16,000,000 pixels,
// fewer than one may have; four make 64,000,000 and fit, and the fifth brings 80,000,000, past
// 67,108,864. The tables with huge pictures name files that no test here writes, so size has to be
// judged before a missing file is reported.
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
                "symbols.txt: the pictures of the folder somewhere would take more than 67108864 pixels in all "
                "(the limit)"},
        Hostile{"LongJumpingScripts", jumpsOnAndOn(3),
                "symbol j2: its frame scripts jump in a loop (1 -> 2 -> 3 -> 4 -> ... -> 9998 -> 9999 -> 10000 -> 1)"},
        Hostile{"ChildFarAway", "symbol a 0 0 1 1\nchild away b 1e300 0\nsymbol b 0 0 1 1\n",
                "symbols.txt:2: symbol a: child away lies beyond 100000 pixels (the limit)"},
        Hostile{"BoundsFarAway", "symbol a 0 -1e300 1 -1e300\n", "symbol a has bounds beyond 100000 pixels (the limit)"},
        Hostile{"VeilsInThousands", veils(), "symbol group: would draw more than 16777216 pixels with its children"},
        Hostile{"ChildDrawnBeyondTheLastFrame",
                "symbol a 0 0 1 1\nframes 1-4 -\nchild c b 0 0 3-5\nsymbol b 0 0 1 1\n",
                "symbol a: child c is drawn on frames beyond the last frame"},
        Hostile{"ChildDrawnOnlyBeyondTheLastFrame", "symbol a 0 0 1 1\nframes 1-4 -\nchild c b 0 0 7\nsymbol b 0 0 1 1\n",
                "symbol a: child c is drawn on frames beyond the last frame"},
        Hostile{"JumpBeyondTheLastFrame", "symbol a 0 0 1 1\nframes 1-3 -\nscript 2 gotoAndStop 9\n",
                "symbol a: script on frame 2 jumps to frame 9, beyond the last frame"},
        Hostile{"LabelGivenTwice", "symbol a 0 0 1 1\nframes 1-3 -\nlabel go 1\nlabel go 3\n",
                "symbols.txt:4: symbol a: label go is given twice"},
        Hostile{"VeryLongLine", "symbol a 0 0 1 1\n" + std::string(200000, 'x') + "\n", "a word longer than"},
        Hostile{"VeryLongAction", "symbol a 0 0 1 1\nframes 1 -\nscript 1 " + repeat("jump ", 40000) + "\n",
                "unknown script action"}),
    [](const auto& info) { return std::string(info.param.name); });

// The other side of the refusals: a parser that refused too much would pass those. 20 x 600 is
// 12,000 frames, more than one symbol may have but allowed in all; 10 x 10,000 meets both limits
// exactly.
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

// One looping symbol refuses the whole table, although a and ok beside it have jumps that come to
// rest. The second table holds a alone and loads, which shows that a was not the cause.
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
    // Creating the clip already runs the scripts of frame 1: nothing advances it here, yet it is
    // found on frame 3.
    auto clip = MovieClip::create(loaded.library, "a");
    EXPECT_EQ(clip->currentFrame(), 3);
    // Tells the two orders apart. Were the jump taken as soon as it is met, frame 3 would stop the
    // clip and the rest of frame 1's script would then set it playing again.
    EXPECT_FALSE(clip->isPlaying()) << "frame 3's stop ran after frame 1's play";
}


// A folder of its own for tables that name pictures or include other tables.
std::string folder(const std::string& name) {
    // The process id keeps test runs side by side out of each other's folders. Within one run each
    // caller needs a name of its own, since a second call with the same name empties the folder.
    const std::string dir = ::testing::TempDir() + "zelvo-hostile-" + name + "-" + std::to_string(getpid());
    // Process ids come round again, so a folder left by an earlier run may still be here with its
    // files.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The temporary stream is destroyed at the end of the statement, so the text is flushed and the
// file closed before a parser reads it. A file already there is replaced.
void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Returns the bare name, ready to be put in a frames line. The drawing is 1 x 1 whatever the
// symbol's size: the pixel limits are reckoned from the bounds in the table, so the tests need no
// large pictures.
std::string picture(const std::string& dir, const std::string& name) {
    write(dir + "/" + name, "<svg xmlns='http://www.w3.org/2000/svg' width='1' height='1'/>");
    return name;
}

// A rule tested from both sides: table is called with limit and then with limit + 1, and may write
// the files its text names into dir.
struct Limit {
    const char* name;
    int limit;  // the table made for this loads; the one made for one more is refused
    std::function<std::string(const std::string& dir, int n)> table;
    const char* mentions;
};

class Limits : public ::testing::TestWithParam<Limit> {};

TEST_P(Limits, HoldAtTheirValueAndRefuseOnePast) {
    const Limit& l = GetParam();
    const std::string dir = folder(l.name);
    auto at = SymbolLibrary::parse(dir, "symbols.txt", l.table(dir, l.limit));
    EXPECT_NE(at.library, nullptr) << at.error;
    // The second table is made after the first is parsed, because both use one folder and the
    // second may overwrite files of the first.
    auto past = SymbolLibrary::parse(dir, "symbols.txt", l.table(dir, l.limit + 1));
    EXPECT_EQ(past.library, nullptr);
    // Asks for the folder and no file name, since the culprit may be an included table:
    // IncludeDepth names i5.txt.
    EXPECT_NE(past.error.find(dir + "/"), std::string::npos) << past.error;
    EXPECT_NE(past.error.find(l.mentions), std::string::npos) << past.error;
}

// A table of n symbols, each a picture w x h of its own file.
std::string picturesOf(const std::string& dir, const std::vector<std::pair<int, int>>& sizes) {
    std::string t;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const std::string name = "p" + std::to_string(i);
        // Symbols are named p0, p1, ... in the order of sizes. A child line added after the text
        // belongs to the last of them, which PixelsOfACreation uses to put p0 inside p1.
        t += "symbol " + name + " 0 0 " + std::to_string(sizes[i].first) + " " + std::to_string(sizes[i].second) +
             "\nframes 1 " + picture(dir, name + ".svg") + "\n";
    }
    return t;
}

// Each table must stay within the other limits, or another message would come first. PicturePixels
// goes from 4096 x 4096 = 16,777,216 to 4096 x 4097 = 16,781,312, with sides well under 8192.
// Instances spreads its clips over symbols of about 100 children, far from the 1000 allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, Limits,
    ::testing::Values(
        Limit{"Symbols", 10000,
              [](auto&, int n) {
                  std::string t;
                  for (int i = 0; i < n; ++i) t += "symbol s" + std::to_string(i) + " 0 0 1 1\n";
                  return t;
              },
              "more than 10000 symbols (the limit)"},
        Limit{"FramesOfASymbol", 10000,
              [](auto&, int n) { return "symbol a 0 0 1 1\nframes 1-" + std::to_string(n) + " -\n"; },
              "symbol a has more than 10000 frames (the limit)"},
        Limit{"FramesInAll", 100000,
              [](auto&, int n) {
                  // Split into symbols of 10,000 frames, so that no symbol breaks its own limit.
                  // At 100,000 there are ten and no remainder; at 100,001 a symbol r with the
                  // range 1-1 is added.
                  return manyChains(n / 10000, 10000) +
                         (n % 10000 ? "symbol r 0 0 1 1\nframes 1-" + std::to_string(n % 10000) + " -\n" : "");
              },
              "more than 100000 frames in all (the limit)"},
        Limit{"Children", 1000,
              [](auto&, int n) { return "symbol a 0 0 1 1\nsymbol b 0 0 1 1\n" + repeat("child c a 0 0\n", n); },
              "symbol b has more than 1000 children (the limit)"},
        Limit{"Depth", 32, [](auto&, int n) { return chain(n); }, "symbol s0: nests symbols more than 32 deep"},
        // 1 + 99 x (1 + 100) clips, and a leaf for each one more.
        Limit{"Instances", 10000,
              [](auto&, int n) { return "symbol leaf 0 0 1 1\nsymbol m 0 0 1 1\n" + repeat("child l leaf 0 0\n", 100) +
                                        "symbol r 0 0 1 1\n" + repeat("child m m 0 0\n", 99) +
                                        repeat("child l leaf 0 0\n", n - 10000); },
              "symbol r: would create more than 10000 clips"},
        Limit{"Word", 200, [](auto&, int n) { return "symbol " + std::string(n, 'w') + " 0 0 1 1\n"; },
              "a word longer than 200 characters"},
        Limit{"PictureSide", 8192, [](auto&, int n) { return "symbol a 0 0 " + std::to_string(n) + " 1\n"; },
              "symbol a has impossible bounds"},
        Limit{"PicturePixels", 4096, [](auto& dir, int n) { return picturesOf(dir, {{4096, n}}); },
              "symbol p0: p0.svg would take 16781312 pixels, more than the 16777216 a picture may have"},
        // 64 Mi pixels: three of 4096 x 4096, one of 4096 x 4095 and one of n x 1.
        Limit{"PixelsInAll", 4096,
              [](auto& dir, int n) {
                  // 3 x 16,777,216 + 16,773,120 is 67,104,768, which leaves room for exactly 4096
                  // pixels: n = 4096 fills it and n = 4097 is one too many.
                  return picturesOf(dir, {{4096, 4096}, {4096, 4096}, {4096, 4096}, {4096, 4095}, {n, 1}});
              },
              "symbols.txt: the pictures of the folder"},
        // A picture of 4096 x 4095 holding one of n x 1: 16 Mi pixels at n = 4096.
        Limit{"PixelsOfACreation", 4096,
              [](auto& dir, int n) { return picturesOf(dir, {{n, 1}, {4096, 4095}}) + "child c p0 0 0\n"; },
              "symbol p1: would draw more than 16777216 pixels with its children (the limit)"},
        Limit{"ChildPosition", 100000,
              [](auto&, int n) { return "symbol a 0 0 1 1\nchild c b 0 -" + std::to_string(n) + "\nsymbol b 0 0 1 1\n"; },
              "symbols.txt:2: symbol a: child c lies beyond 100000 pixels (the limit)"},
        Limit{"Bounds", 100000,
              [](auto&, int n) { return "symbol a " + std::to_string(n) + " 0 " + std::to_string(n) + " 1\n"; },
              "symbols.txt:1: symbol a has bounds beyond 100000 pixels (the limit)"},
        // symbols.txt includes i1.txt, which includes i2.txt, ... down to in.txt.
        Limit{"IncludeDepth", 5,
              [](auto& dir, int n) {
                  // With n = 5, i5.txt holds the symbol. With n = 6 it is rewritten to include
                  // i6.txt, and that line is the one refused. The table handed to parse does not
                  // count as a level.
                  for (int i = 1; i <= n; ++i)
                      write(dir + "/i" + std::to_string(i) + ".txt",
                            i < n ? "include i" + std::to_string(i + 1) + ".txt\n" : "symbol s 0 0 1 1\n");
                  return std::string("include i1.txt\n");
              },
              "/i5.txt:1: include of i6.txt nests tables more than 5 deep (the limit)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Includes, ALoopAndATableIncludedTwiceAreToldApart) {
    const std::string dir = folder("includes");
    write(dir + "/a.txt", "include b.txt\n");
    // Defines nothing, so including it twice cannot be refused for a symbol defined twice.
    write(dir + "/b.txt", "# nothing but this\n");
    write(dir + "/c.txt", "include d.txt\n");
    write(dir + "/d.txt", "include c.txt\n");
    const struct {
        const char* table;
        const char* mentions;
    } cases[] = {
        {"include symbols.txt\n", "symbols.txt:1: include of symbols.txt loops"},
        {"include c.txt\n", "d.txt:1: include of c.txt loops"},
        {"include a.txt\ninclude b.txt\n", "symbols.txt:2: b.txt is included twice"},
    };
    for (const auto& c : cases) {
        auto loaded = SymbolLibrary::parse(dir, "symbols.txt", c.table);
        EXPECT_EQ(loaded.library, nullptr) << c.table;
        EXPECT_NE(loaded.error.find(c.mentions), std::string::npos) << loaded.error;
    }
}

// A folder, a pipe or nothing where a table should be is named as such, at once.
TEST(TableFiles, ThatAreNotRegularFilesAreNamedAsSuchAtOnce) {
    const std::string dir = folder("not-a-file");
    const struct {
        const char* name;
        // Called twice for each kind, once for the main table and once for an included one.
        std::function<void(const std::string&)> make;
        const char* why;
    } kinds[] = {
        {"folder", [](const std::string& p) { std::filesystem::create_directory(p); }, "is not a regular file"},
        {"pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "is not a regular file"},
        {"nothing", [](const std::string&) {}, "is missing"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        const std::string shell = dir + "/" + k.name;
        std::filesystem::create_directories(shell);
        // Opening a pipe to read normally waits for a writer, and none comes here; the loader must
        // find out what the path is before it opens it, or the test would hang.
        k.make(shell + "/symbols.txt");
        auto loaded = SymbolLibrary::load(shell);
        EXPECT_EQ(loaded.library, nullptr);
        EXPECT_EQ(loaded.error, shell + "/symbols.txt: the symbol table " + k.why);
        k.make(shell + "/sub.txt");
        loaded = SymbolLibrary::parse(shell, "symbols.txt", "# first\ninclude sub.txt\n");
        EXPECT_EQ(loaded.error, shell + "/symbols.txt:2: cannot read sub.txt: it " + k.why);
    }
}

// Jumps that come to rest, walked from every frame anew, would take the square of their number.
TEST(FrameScripts, TheLoopCheckStepsOnEachFrameOnce) {
    std::string chain = "symbol chain 0 0 1 1\nframes 1-10000 -\n", funnel = "symbol funnel 0 0 1 1\nframes 1-10000 -\n";
    for (int f = 1; f < 10000; ++f) {
        chain += "script " + std::to_string(f) + " gotoAndStop " + std::to_string(f + 1) + "\n";
        // The first half all jump into the second, which runs on to its end.
        funnel += "script " + std::to_string(f) + " gotoAndStop " + std::to_string(f < 5000 ? 5000 : f + 1) + "\n";
    }
    auto loaded = SymbolLibrary::parse("here", "symbols.txt", chain + funnel);
    ASSERT_NE(loaded.library, nullptr) << loaded.error;
    for (const char* symbol : {"chain", "funnel"}) {
        // Counted afresh for each symbol, so the bound is the symbol's own 10,000 frames.
        long walked = 0;
        EXPECT_EQ(scriptLoop(*loaded.library->find(symbol), &walked), "") << symbol;
        EXPECT_LE(walked, 10000) << symbol;
    }
}

}  // namespace
}  // namespace zelvo::test
