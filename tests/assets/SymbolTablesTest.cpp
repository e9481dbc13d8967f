// The real symbol tables and pictures: each loads, and each holds what its
// module creates.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "levels/Levels.h"
#include "platform/scene/MovieClip.h"
#include "support/Rig.h"

namespace zelvo::test {
namespace {

// The order does not matter to the tests: each takes the folder's name from the level's own
// levelNumber and not from the place in this list.
const LevelData* const kLevels[] = {&level1Data(), &level2Data(), &level3Data(), &level4Data(),
                                    &level5Data(), &level6Data(), &level7Data()};

TEST(SymbolTables, EveryLevelsPicturesAreFitToPlay) {
    for (const LevelData* data : kLevels) {
        const std::string folder = "Zelvo" + std::to_string(data->levelNumber);
        SCOPED_TRACE(folder);
        // The folder must be called Zelvo and the level's number, as in Zelvo3 for level 3.
        auto lib = realSymbols(folder);
        EXPECT_EQ(Level::problems(*data, *lib), "");
        // Pictures of bodies start at the polygon's top-left corner and reach 1 px past it.
        for (const auto& p : data->polygons) {
            const Rect b = lib->find(std::string(p.symbol))->bounds;
            EXPECT_EQ(b.x0, -1) << p.symbol;
            EXPECT_EQ(b.y0, -1) << p.symbol;
        }
        // The same margin of 1 px on both sides: a floor from 0 to 2000 gives a picture from -1 to
        // 2001.
        const Rect floor = lib->find("boxSprite")->bounds;
        EXPECT_EQ(floor.x0, -1);
        EXPECT_EQ(floor.x1, 2001);
    }
}

// A player sees the scroll unroll for about half a second at 30 ticks a second,
// and the figure only once the paper is open under it.
TEST(SymbolTables, EveryScrollUnrollsBeforeItShowsItsFigure) {
    for (const LevelData* data : kLevels) {
        SCOPED_TRACE(data->levelNumber);
        auto scroll = MovieClip::create(realSymbols("Zelvo" + std::to_string(data->levelNumber)), "movScroll");
        ASSERT_NE(scroll, nullptr);
        // Starts at a label, so the scroll's table must define playScroll; the frames are counted
        // from where that label lies.
        scroll->gotoAndPlay("playScroll");
        EXPECT_FALSE(scroll->namedChild("movOgoh1")->visible) << "the figure waits for the paper";
        // Starts at 1 to count the frame the label lands on; after k advances it stands at k + 1.
        // The loop ends when the clip stops itself, and the cap of 100 ends it for a scroll that
        // never stops, which then fails the upper bound below.
        int frames = 1;
        for (; scroll->isPlaying() && frames < 100; ++frames) {
            scroll->advanceFrame();
            // The figure must exist on every frame, hidden or not, since code that looks it up by
            // name uses the result at once, as the last check here does.
            ASSERT_NE(scroll->namedChild("movOgoh1"), nullptr) << "frame " << scroll->currentFrame();
        }
        // At 30 ticks a second, 12 to 20 frames last 0.4 to 0.67 seconds.
        EXPECT_GE(frames, 12);
        EXPECT_LE(frames, 20);
        EXPECT_TRUE(scroll->namedChild("movOgoh1")->visible) << "the open scroll shows its figure";
    }
}

// Which of symbol a's children (b of one frame) are drawn on each of a's four frames.
std::vector<std::vector<bool>> childrenShown(const std::string& children) {
    // The children's lines go between the two symbols because a child line belongs to the symbol
    // above it; placed after b, they would put b inside itself.
    auto loaded = SymbolLibrary::parse("t", "symbols.txt",
                                       "symbol a 0 0 10 10\nframes 1-4 -\n" + children + "symbol b 0 0 5 5\nframes 1 -\n");
    EXPECT_NE(loaded.library, nullptr) << loaded.error;
    // EXPECT_NE does not leave the function, so this return keeps a refused table from being used.
    // The empty result then fails the caller's comparison.
    if (!loaded.library) return {};
    auto a = MovieClip::create(loaded.library, "a");
    std::vector<std::vector<bool>> shown;
    for (int f = 1; f <= 4; ++f) {
        a->gotoAndStop(f);
        shown.emplace_back();
        // One row for each frame, with one entry for each child in the clip's own order. A child
        // that did not exist on a frame would make the row shorter, where a hidden one gives
        // false.
        for (auto& child : a->children()) shown.back().push_back(child->visible);
    }
    return shown;
}

TEST(SymbolTables, AChildDrawnOnSomeFramesExistsOnAllOfThem) {
    // The rows for frames 1 and 2 are {false} and not {}: the child is there from the start and
    // becomes visible at frame 3.
    EXPECT_EQ(childrenShown("child c b 0 0 3-4\n"), (std::vector<std::vector<bool>>{{false}, {false}, {true}, {true}}));
}

TEST(SymbolTables, ChildrenOfOneNameKeepTheFramesEachIsDrawnOn) {
    // Both children stay in the list under the one name, and the visible one changes from the
    // first to the second at frame 3. Frames kept by name instead of by child would mix the two
    // ranges.
    EXPECT_EQ(childrenShown("child c b 0 0 1-2\nchild c b 0 0 3-4\n"),
              (std::vector<std::vector<bool>>{{true, false}, {true, false}, {false, true}, {false, true}}));
}

TEST(SymbolTables, TheShellHasItsAnimationsAndTiles) {
    auto lib = realSymbols("Shell");
    const SymbolDef* intro = lib->find("introQo");
    ASSERT_NE(intro, nullptr);
    EXPECT_GE(intro->totalFrames, 132);
    // Scripts are looked up by frame number, so the intro needs one on frame 132 itself; being
    // long enough is not sufficient.
    ASSERT_TRUE(intro->scripts.count(132));
    const SymbolDef* tiles = lib->find("LockedStage");
    ASSERT_NE(tiles, nullptr);
    EXPECT_GE(tiles->totalFrames, 20);
    const SymbolDef* main = lib->find("main");
    ASSERT_NE(main, nullptr);
    EXPECT_GE(main->totalFrames, 2);
    for (const char* s : {"BackgroundSp", "BgButton", "BtnPlay", "BtnQuit", "BtnLeft", "BtnZelvo1", "BtnZelvo2",
                          "mload", "Blur", "BtnOption", "BtnStageSelect", "BtnClose_01", "MessagePanel", "BtnOk"})
        EXPECT_NE(lib->find(s), nullptr) << s;
}

// Plain pointers are enough for the text here, as every table in the list is a literal.
struct BadTable {
    const char* name;
    const char* text;
    const char* mentions;
};

class BrokenTables : public ::testing::TestWithParam<BadTable> {};

// The message must hold both the culprit and the path of the table, because a fragment such as
// "frame 2" does not tell which folder to look in.
TEST_P(BrokenTables, AreRefusedWithAMessageNamingTheCulprit) {
    auto loaded = SymbolLibrary::parse("somewhere", "symbols.txt", GetParam().text);
    EXPECT_EQ(loaded.library, nullptr);
    EXPECT_NE(loaded.error.find(GetParam().mentions), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find("somewhere/symbols.txt"), std::string::npos) << loaded.error;
}

// Each table has one mistake, and the fragment picks out the word that identifies it. In
// GapInTheFrames the ranges 1 and 3 are both well formed, and the message must name the frame 2
// that neither covers. The symbol a holding itself is found by following children, not by reading
// one line.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTables,
    ::testing::Values(BadTable{"ShortSymbolLine", "symbol a 0 0 10\n", ":1:"},
                      BadTable{"FramesOutsideASymbol", "frames 1 -\n", "outside a symbol"},
                      BadTable{"MissingPicture", "symbol a 0 0 10 10\nframes 1 missing.svg\n", "somewhere/missing.svg"},
                      BadTable{"PictureOutsideTheFolder", "symbol a 0 0 10 10\nframes 1 ../x.svg\n", "plain file name"},
                      BadTable{"GapInTheFrames", "symbol a 0 0 10 10\nframes 1 -\nframes 3 -\n", "frame 2"},
                      BadTable{"ChildOfAnUnknownSymbol", "symbol a 0 0 10 10\nframes 1 -\nchild c nothere 0 0\n",
                               "nothere"},
                      BadTable{"SymbolContainingItself", "symbol a 0 0 10 10\nframes 1 -\nchild c a 0 0\n",
                               "contains itself"},
                      BadTable{"ChildFramesOutOfOrder",
                               "symbol a 0 0 10 10\nframes 1-3 -\nchild c b 0 0 3-2\nsymbol b 0 0 1 1\nframes 1 -\n",
                               "child needs"},
                      BadTable{"UnknownScript", "symbol a 0 0 10 10\nframes 1 -\nscript 1 explode\n", "explode"},
                      BadTable{"LabelBeyondTheLastFrame", "symbol a 0 0 10 10\nframes 1 -\nlabel x 4\n", "label x"},
                      BadTable{"SymbolDefinedTwice", "symbol a 0 0 10 10\nsymbol a 0 0 10 10\n", "defined twice"},
                      BadTable{"Include", "include other.txt\n", "other.txt"},
                      BadTable{"UnknownDirective", "symbol a 0 0 1 1\nwobble\n", "unknown directive"}),
    [](const ::testing::TestParamInfo<BadTable>& info) { return std::string(info.param.name); });

TEST(BrokenPictures, AnUnreadableSvgNamesTheFileAndTheSymbol) {
    const std::string dir = ::testing::TempDir() + "zelvo-bad-svg";
    std::filesystem::create_directories(dir);
    // The stream is a temporary, closed at the end of the statement, so the parser reads the whole
    // text. The tag is never closed, which makes it unreadable as XML.
    std::ofstream(dir + "/bad.svg") << "<svg this is not";
    auto loaded = SymbolLibrary::parse(dir, "symbols.txt", "symbol kotak1Sprite -1 -1 36 36\nframes 1 bad.svg\n");
    EXPECT_EQ(loaded.library, nullptr);
    EXPECT_NE(loaded.error.find("kotak1Sprite"), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find("bad.svg"), std::string::npos) << loaded.error;
}

// Runs each set of broken pictures through both ways of checking. Side by side, a later picture
// may be found broken first, yet the error must still name the first one in the table, so that the
// same table gives the same message.
TEST(BrokenPictures, AreFoundWhereverTheyLieAndTheFirstInTheTableIsNamed) {
    const std::string dir = ::testing::TempDir() + "zelvo-bad-svgs";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/good.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>";
    std::ofstream(dir + "/bad.svg") << "<svg this is not";
    // {6, 8} and {8, 6} make the same files, since the list is searched for each number; p6 is
    // expected of both because it comes first in the table.
    struct Case {
        std::vector<int> broken;  // of ten pictures p0 ... p9
        const char* named;        // "" when the table loads
    } cases[] = {{{}, ""}, {{6, 8}, "p6"}, {{8, 6}, "p6"}, {{9}, "p9"}, {{0, 1, 2, 3}, "p0"}};
    for (const Case& c : cases) {
        std::string table;
        for (int i = 0; i < 10; ++i) {
            const bool bad = std::find(c.broken.begin(), c.broken.end(), i) != c.broken.end();
            // Each symbol its own file, so no two pictures are one.
            const std::string file = "p" + std::to_string(i) + ".svg";
            // All ten files are written anew for each case. Without overwrite_existing the copy
            // would fail on the files the case before left behind.
            std::filesystem::copy_file(dir + (bad ? "/bad.svg" : "/good.svg"), dir + "/" + file,
                                       std::filesystem::copy_options::overwrite_existing);
            table += "symbol p" + std::to_string(i) + " 0 0 10 10\nframes 1 " + file + "\n";
        }
        for (auto checks : {SymbolLibrary::Checks::OneAfterAnother, SymbolLibrary::Checks::SideBySide}) {
            SCOPED_TRACE(std::string("expecting ") + (*c.named ? c.named : "a load") +
                         (checks == SymbolLibrary::Checks::SideBySide ? ", side by side" : ""));
            auto loaded = SymbolLibrary::parse(dir, "symbols.txt", table, checks);
            if (!*c.named) {
                EXPECT_TRUE(loaded.library) << loaded.error;
                continue;
            }
            EXPECT_EQ(loaded.library, nullptr);
            // The colon and space after the name make it match whole, at the place where the
            // message names the symbol at fault.
            EXPECT_NE(loaded.error.find(std::string("symbol ") + c.named + ": "), std::string::npos) << loaded.error;
        }
    }
}

TEST(BrokenPictures, ALevelMissingASymbolIsNamed) {
    // This table is sound by itself and loads. What a level needs is known to Level::problems
    // alone, so a missing symbol shows up there and not in the parser.
    auto plain = SymbolLibrary::parse("p", "symbols.txt", "symbol kotak1Sprite -1 -1 20 20\nframes 1 -\n");
    std::string why = Level::problems(level1Data(), *plain.library);
    EXPECT_NE(why.find("introBgSprite"), std::string::npos) << why;
}

TEST(BrokenPictures, ABodysPictureThatDoesNotCoverItsPolygonIsNamed) {
    // The long plank's polygon is 150 x 35; its picture reaches 1 px past it.
    const std::string fits = "symbol kotak4Sprite -1 -1 151 36\n";
    const struct {
        const char* what;
        const char* bounds;
    } cases[] = {
        {"too narrow", "symbol kotak4Sprite -1 -1 149 36\n"},
        {"too short", "symbol kotak4Sprite -1 -1 151 34\n"},
        {"starting right of the polygon", "symbol kotak4Sprite 1 -1 151 36\n"},
        {"starting below the polygon", "symbol kotak4Sprite -1 1 151 36\n"},
    };
    const std::string table = plainSymbolTable(level1Data());
    const std::size_t at = table.find(fits);
    // Stops here if the line is not found: replace would throw at npos, and there would be no
    // bounds to change.
    ASSERT_NE(at, std::string::npos);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Works on a copy, so each case changes one edge of the table as it was. A right edge of
        // 149 falls 1 px short of 150, and a bottom of 34 falls 1 px short of 35.
        const std::string changed = std::string(table).replace(at, fits.size(), c.bounds);
        const auto loaded = SymbolLibrary::parse("p", "symbols.txt", changed);
        ASSERT_NE(loaded.library, nullptr) << loaded.error;
        const std::string why = Level::problems(level1Data(), *loaded.library);
        EXPECT_NE(why.find("kotak4Sprite"), std::string::npos) << why;
        EXPECT_NE(why.find("150 x 35"), std::string::npos) << why;
    }
    // Without this the cases above could pass for a fault the plain table already had.
    EXPECT_EQ(Level::problems(level1Data(), *plainSymbols(level1Data())), "") << "as it fits";
}

}  // namespace
}  // namespace zelvo::test
