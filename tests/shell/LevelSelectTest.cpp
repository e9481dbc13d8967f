// The level select: the row of tiles scrolled by the arrows, clicks on the
// tiles, and the lantern that plays while a level loads.
#include <gtest/gtest.h>

#include <vector>

#include "support/ShellRig.h"

namespace zelvo::test {
namespace {

constexpr double kLeftArrowX = 100, kRightArrowX = 700, kArrowY = 350;

// The two ends keep a fixed distance of 3150, which is 21 gaps of 150 between 22 tiles. With the
// first tile at 90 the last stands at 3240, and with the last at 690 the first stands at -2460.
double first(ShellRig& r) { return r.shell->tiles().front()->x; }
double last(ShellRig& r) { return r.shell->tiles().back()->x; }

TEST(LevelSelect, HoldingTheRightArrowTakesFiftyOneStepsToTheEndAndTheLeftArrowBack) {
    ShellRig r;
    r.toLevelSelect();
    r.stage.pointerDown(kLeftArrowX, kArrowY);
    r.ticks(5);
    r.stage.pointerUp(kLeftArrowX, kArrowY);
    EXPECT_DOUBLE_EQ(first(r), 90) << "at the start the left arrow moves nothing";

    r.stage.pointerDown(kRightArrowX, kArrowY);
    // Each tick moves the row by 50: 3240 - 50 * 50 = 740. The next tick gives 690, where the row
    // stops, so the ten ticks after that change nothing.
    r.ticks(50);
    EXPECT_DOUBLE_EQ(last(r), 740);
    r.ticks();
    EXPECT_DOUBLE_EQ(last(r), 690);
    EXPECT_DOUBLE_EQ(first(r), -2460);
    r.ticks(10);
    EXPECT_DOUBLE_EQ(last(r), 690);
    r.stage.pointerUp(kRightArrowX, kArrowY);

    r.stage.pointerDown(kLeftArrowX, kArrowY);
    r.ticks(51);
    EXPECT_DOUBLE_EQ(first(r), 90);
    r.ticks(3);
    EXPECT_DOUBLE_EQ(first(r), 90);
    r.stage.pointerUp(kLeftArrowX, kArrowY);
}

TEST(LevelSelect, AReleaseOffTheArrowKeepsTheRowMovingUntilItsBound) {
    ShellRig r;
    r.toLevelSelect();
    r.stage.pointerDown(kRightArrowX, kArrowY);
    r.stage.pointerUp(400, 100);
    // The right arrow sets _left, named for the way the row moves. A release elsewhere does not
    // reach the arrow, so the flag stays set.
    EXPECT_TRUE(r.shell->_left);
    r.ticks(60);
    EXPECT_DOUBLE_EQ(last(r), 690);
    // The next press and release on that arrow clears it.
    r.stage.click(kRightArrowX, kArrowY);
    EXPECT_FALSE(r.shell->_left);
}

TEST(LevelSelect, BothFlagsSetCancelExceptAtTheLeftEnd) {
    ShellRig r;
    r.toLevelSelect();
    r.shell->_left = true;
    // Three steps take the first tile from 90 to -60. Away from both ends each move is allowed,
    // which the cancelling needs.
    r.ticks(3);
    r.shell->_right = true;
    const double before = first(r);
    r.ticks(4);
    EXPECT_DOUBLE_EQ(first(r), before) << "where both moves apply they cancel";

    r.shell->_right = false;
    r.ticks(60);
    ASSERT_DOUBLE_EQ(last(r), 690);
    r.shell->_right = true;
    r.ticks();
    // At 690 the left move is barred, so the right one acts alone and gives 740. From there both
    // are allowed again and cancel, so the row stays at 740 although both flags are still set.
    EXPECT_DOUBLE_EQ(last(r), 740) << "from the end only the right move applies, once";
    r.ticks(3);
    EXPECT_DOUBLE_EQ(last(r), 740);
}

TEST(LevelSelect, APressReleasedOverATileOpensNothing) {
    ShellRig r;
    r.toLevelSelect();
    const Point first = middleOnStage(r.stage, *r.shell->tiles()[0]);
    const Point second = middleOnStage(r.stage, *r.shell->tiles()[1]);
    const Point background = {400, 60};
    // The point must hit the bare background; if something else lay there, two of the four cases
    // would test another thing than they say.
    ASSERT_EQ(r.stage.topmostAt(background.x, background.y), r.shell->_backgroundSp.get());
    const Point cases[][2] = {{background, first}, {second, first}, {first, second}, {first, background}};
    for (const auto& [down, up] : cases) {
        r.stage.pointerDown(down.x, down.y);
        r.stage.pointerUp(up.x, up.y);
        r.ticks();
        // Before the first load there may be no loader at all, so the pointer is tested first.
        EXPECT_FALSE(r.shell->_myLoader && r.shell->_myLoader->loading()) << "pressed at " << down.x << ", " << down.y;
        EXPECT_EQ(r.shell->stageIn, 0);
    }
}

TEST(LevelSelect, WhileALevelLoadsTheLanternPlaysRoundFromItsLastFrameToItsFirst) {
    ShellRig r;
    r.toLevelSelect();
    r.clickOn(*r.shell->tiles()[0]);
    const MovieClip& lantern = *r.shell->_mload;
    const int frames = lantern.totalFrames();
    ASSERT_GT(frames, 1);
    // Ticks without completions: a load that has not yet come back.
    std::vector<int> seen = {lantern.currentFrame()};
    for (int t = 0; t < 2 * frames; ++t) {
        r.stage.tick();
        seen.push_back(lantern.currentFrame());
    }
    std::vector<int> expected;
    // The starting frame counts too, hence 2 * frames + 1 values. With three frames the list is 1,
    // 2, 3, 1, 2, 3, 1.
    for (int t = 0; t <= 2 * frames; ++t) expected.push_back(t % frames + 1);
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(r.waitForLoad());
}

TEST(LevelSelect, ClicksOnTheLockedTilesEightToTwentyTwoDoNothing) {
    ShellRig r;
    r.toLevelSelect();
    for (std::size_t k = 7; k < 22; ++k) {
        MovieClip& tile = *r.shell->tiles()[k];
        // Tile 8 starts at 90 + 7 * 150 = 1140, beyond the 800-wide stage, so without scrolling
        // the click would not land on it and the test would prove nothing.
        r.bringIntoView(tile);
        r.clickOn(tile);
        EXPECT_FALSE(r.shell->_myLoader->loading()) << "tile " << k + 1;
        EXPECT_EQ(r.shell->stageIn, 0) << "tile " << k + 1;
    }
}

}  // namespace
}  // namespace zelvo::test
