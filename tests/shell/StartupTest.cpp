// The shell from its start to the level select.
#include <gtest/gtest.h>

#include "support/ShellRig.h"

namespace zelvo::test {
namespace {

TEST(Startup, TheHomeScreenComesOnTheHundredAndThirtyFifthTickOnce) {
    ShellRig r;
    ASSERT_EQ(r.shell->children().front(), r.shell->_introQo);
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
        EXPECT_DOUBLE_EQ(tiles[k]->x, 90 + 150.0 * static_cast<double>(k));
        EXPECT_DOUBLE_EQ(tiles[k]->y, 240);
        if (k >= 2) {
            EXPECT_EQ(tiles[k]->currentFrame(), static_cast<int>(k) - 1) << "tile " << k + 1;
        }
    }
    EXPECT_DOUBLE_EQ(r.shell->_btnRight->rotation, 180);
    EXPECT_DOUBLE_EQ(r.shell->_btnRight->x, 700);
    EXPECT_DOUBLE_EQ(r.shell->_btnLeft->y, 350);
}

struct QuitFrom {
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
