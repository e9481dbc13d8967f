// The shell from its start to the level select, and back to it from a level.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "support/ShellRig.h"

namespace zelvo::test {
namespace {

// Drives the shell through ShellRig by ticks and clicks and checks what it then shows. Each test
// builds its own rig, so none depends on another's clicks. The shell's children are read bottom to
// top, so their order proves what covers what. To compare two visits to the level select,
// display() copies the children into plain Shown values, which stay as they were while the shell
// goes on. The quitting test runs once per QuitFrom row, which says how far to go before Quit is
// clicked.
TEST(Startup, TheHomeScreenComesOnTheHundredAndThirtyFifthTickOnce) {
    ShellRig r;
    ASSERT_EQ(r.shell->children().front(), r.shell->_introQo);
    // 134 ticks must not be enough and one more must be: 134 + 1 = 135, so a home screen that
    // comes early fails as a late one does.
    r.ticks(134);
    EXPECT_EQ(r.shell->_btnPlay, nullptr);
    r.ticks();
    ASSERT_NE(r.shell->_btnPlay, nullptr);
    EXPECT_DOUBLE_EQ(r.shell->_btnPlay->x, 400);
    EXPECT_DOUBLE_EQ(r.shell->_btnPlay->y, 255);
    EXPECT_DOUBLE_EQ(r.shell->_btnQuit->y, 340);
    EXPECT_DOUBLE_EQ(r.shell->_bgButton->y, 290);
    EXPECT_DOUBLE_EQ(r.shell->_backgroundSp->x, 399.6);
    std::vector<std::string> order;
    for (const auto& c : r.shell->children()) order.push_back(dynamic_cast<const MovieClip&>(*c).symbolName());
    EXPECT_EQ(order, (std::vector<std::string>{"introQo", "BackgroundSp", "BgButton", "BtnPlay", "BtnQuit"}))
        << "bottom to top";
    const auto count = r.shell->numChildren();
    r.ticks(300);
    EXPECT_EQ(r.shell->numChildren(), count) << "the home screen is built once";
    EXPECT_EQ(r.stage.tickHandlerCount(), 0u) << "introListener is no longer registered";
}

TEST(Startup, TheIntroStopsItselfOnFrame132AndTheShellTimelineOnFrame2) {
    ShellRig r;
    r.ticks(200);
    EXPECT_EQ(r.shell->_introQo->currentFrame(), 132);
    // The frame alone would not do: a clip still running could be passing it by chance.
    EXPECT_FALSE(r.shell->_introQo->isPlaying());
    EXPECT_EQ(r.shell->currentFrame(), 2);
    EXPECT_FALSE(r.shell->isPlaying());
}

TEST(Startup, PlayLeavesTheBackgroundUnderTheLevelSelectAndTheIntroAtTheBottom) {
    ShellRig r;
    r.toLevelSelect();
    EXPECT_FALSE(r.shell->holds(r.shell->_btnPlay.get()));
    EXPECT_FALSE(r.shell->holds(r.shell->_bgButton.get()));
    ASSERT_TRUE(r.shell->holds(r.shell->_backgroundSp.get()));
    EXPECT_EQ(r.shell->children()[0], r.shell->_introQo);
    EXPECT_EQ(r.shell->children()[1], r.shell->_backgroundSp);
    const auto tiles = r.shell->tiles();
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        // Tiles stand 150 apart from 90: k = 0, 1, 2 give x = 90, 240, 390.
        EXPECT_DOUBLE_EQ(tiles[k]->x, 90 + 150.0 * static_cast<double>(k));
        EXPECT_DOUBLE_EQ(tiles[k]->y, 240);
        if (k >= 2) {
            // From the third tile on, the frame is the tile's number less two: k = 2 expects frame
            // 1, k = 3 frame 2.
            EXPECT_EQ(tiles[k]->currentFrame(), static_cast<int>(k) - 1) << "tile " << k + 1;
        }
    }
    EXPECT_DOUBLE_EQ(r.shell->_btnRight->rotation, 180);
    EXPECT_DOUBLE_EQ(r.shell->_btnRight->x, 700);
    EXPECT_DOUBLE_EQ(r.shell->_btnLeft->y, 350);
}

struct Shown {
    std::string what;
    double x, y, rotation;
    int frame;
    // Doubles are compared exactly, so a clip put back even slightly off its place counts as
    // different.
    bool operator==(const Shown&) const = default;
};

// GoogleTest prints the rows of a failed comparison with this; it must stay in the namespace of
// Shown to be found.
std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << s.what << " (" << s.x << ", " << s.y << ") turned " << s.rotation << ", frame " << s.frame;
}

// The shell's display, bottom to top.
std::vector<Shown> display(const main& shell) {
    std::vector<Shown> out;
    for (const auto& c : shell.children()) {
        const auto* clip = dynamic_cast<const MovieClip*>(c.get());
        out.push_back({clip ? clip->symbolName() : "(not a picture)", c->x, c->y, c->rotation,
                       clip ? clip->currentFrame() : 0});
    }
    return out;
}

TEST(Startup, StageSelectBringsBackTheLevelSelectAsPlayFirstShowedIt) {
    ShellRig r;
    r.toLevelSelect();
    r.ticks();
    const auto first = display(*r.shell);
    ASSERT_GE(first.size(), 2u);
    ASSERT_EQ(first[1].what, "BackgroundSp") << "directly above the intro";
    r.openLevel(1);
    r.playThenStageSelect();
    EXPECT_EQ(display(*r.shell), first);
    for (const MovieClip* left : {r.shell->_btnOption.get(), r.shell->_btnBack.get(), r.shell->_btnClose.get()})
        EXPECT_FALSE(left && r.shell->holds(left)) << "no button of the level or its overlay stays";
}

struct QuitFrom {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* screen;
    int ticks;
    bool levelSelect;
    bool overlay;
};

class Quitting : public ::testing::TestWithParam<QuitFrom> {};

TEST_P(Quitting, EndsTheApplicationWithCodeZero) {
    ShellRig r;
    r.ticks(GetParam().ticks);
    if (GetParam().levelSelect) r.clickOn(*r.shell->_btnPlay);
    if (GetParam().overlay) {
        r.openLevel(1);
        r.clickOn(*r.shell->_btnOption);
    }
    // Whether a code is set is asked before its value is read, which keeps "not ended" apart from
    // "ended with 0".
    ASSERT_FALSE(r.stage.exitCode());
    r.clickOn(*r.shell->_btnQuit);
    ASSERT_TRUE(r.stage.exitCode());
    EXPECT_EQ(*r.stage.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, Quitting,
                         ::testing::Values(QuitFrom{"home", kIntroTicks, false, false}, QuitFrom{"select", kIntroTicks, true, false},
                                           QuitFrom{"overlay", kIntroTicks, true, true}),
                         [](const auto& info) { return std::string(info.param.screen); });

}  // namespace
}  // namespace zelvo::test
