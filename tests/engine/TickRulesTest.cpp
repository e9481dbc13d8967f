// The rules of a tick, played on level one with ticks and clicks.
#include <gtest/gtest.h>

#include "levels/Levels.h"
#include "support/Shortcuts.h"

namespace zelvo::test {
namespace {

MovieClip& head(Rig& r) { return headPicture(r); }

TEST(TickRules, FirstTickSeesEveryPictureAtTheOriginAndCountsOneOverlap) {
    Rig r(level1Data());
    r.clickOn(*r.level->_startBtn);
    EXPECT_EQ(head(r).x, 0);
    EXPECT_EQ(r.level->running._floorSprite->x, 0);
    EXPECT_EQ(r.level->running._textField->text, "");
    r.ticks();
    // At (0, 0) the head picture overlaps the floor's, which takes one off the 15. The same tick
    // then moves both pictures to their bodies, so the overlap does not repeat.
    EXPECT_EQ(r.level->running._gameOverTime, 14);
    EXPECT_EQ(r.level->running._textField->text, "6");
    EXPECT_EQ(r.level->running._textField2->text, "1");
    EXPECT_NEAR(r.level->running._floorSprite->x, -400, 1e-3);
    EXPECT_NEAR(head(r).x, 365, 0.5);
    r.ticks(20);
    EXPECT_EQ(r.level->running._gameOverTime, 14) << "a piece clear of the floor costs nothing";
}

TEST(TickRules, NoStageMeansOnlyTheStepAndTheCoolDown) {
    Rig r(level1Data());
    r.level->_klik = true;
    r.level->_reload = 2;
    // Called by hand, since no tick handler is registered before Start. Two calls bring _reload
    // from 2 to 0, which ends the cool-down and sets the count back to 15.
    r.level->newFrameListener();
    r.level->newFrameListener();
    EXPECT_FALSE(r.level->_klik);
    EXPECT_EQ(r.level->_reload, 15);
    EXPECT_EQ(r.level->state(), LevelState::TitleMenu);
    EXPECT_EQ(r.stage.tickHandlerCount(), 0u) << "newFrameListener is no longer registered";
}

struct BandCase {
    const char* name;
    double x;
    bool inside;
};

class BandEdges : public ::testing::TestWithParam<BandCase> {};

// The band runs from -50 to 690 with both edges inside it. At y 100 the piece is clear of the
// floor, so whatever the tick costs comes from the band.
TEST_P(BandEdges, OnlyBeyondTheEdgesCosts) {
    Rig r(level1Data());
    r.clickOn(*r.level->_startBtn);
    r.ticks();  // tick 1 counts the overlap at (0, 0)
    const int before = r.level->running._gameOverTime;
    holdHeadAt(r, GetParam().x, 100, 1);
    EXPECT_EQ(r.level->running._gameOverTime, before - (GetParam().inside ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(Level1, BandEdges,
                         ::testing::Values(BandCase{"LeftEdge", -50, true}, BandCase{"RightEdge", 690, true},
                                           BandCase{"JustLeftOfIt", -50.5, false},
                                           BandCase{"JustRightOfIt", 690.5, false},
                                           BandCase{"Middle", 365, true}),
                         [](const ::testing::TestParamInfo<BandCase>& i) { return std::string(i.param.name); });

TEST(TickRules, OnTheFloorOutsideTheBandTakesTwoAndLosesOnTheSeventhTick) {
    Rig r(level1Data());
    r.clickOn(*r.level->_startBtn);
    r.ticks();  // first tick: pictures at (0, 0), one off
    ASSERT_EQ(r.level->running._gameOverTime, 14);
    // Each tick takes one for the floor and one for the band: from 14 to 12, 10 and so on, down to
    // 2 after the sixth. In the seventh the floor leaves 1 and the band brings it to 0, which
    // loses.
    for (int i = 1; i <= 7; ++i) {
        holdHeadAt(r, 700, 400, 1);
        if (i < 7) {
            EXPECT_EQ(r.level->running._gameOverTime, 14 - 2 * i);
            EXPECT_FALSE(r.level->running._gameOver);
        }
    }
    EXPECT_TRUE(r.level->running._gameOver);
    EXPECT_EQ(r.level->running._gameOverTime, 15) << "the band test brought it to 0: the loss reset it";
    EXPECT_DOUBLE_EQ(r.level->running._tryAgainBtn->x, 400);
    EXPECT_DOUBLE_EQ(r.level->running._tryAgainBtn->y, 240);
    EXPECT_DOUBLE_EQ(r.level->running._btnReset->x, 5000);
}

TEST(TickRules, FromAnOddCounterTheFloorLosesAndTheBandTakesTheFreshCounterToFourteen) {
    Rig r(level1Data());
    r.clickOn(*r.level->_startBtn);
    r.ticks();
    // The floor is tested before the band. Here the floor takes the 1 to 0, the loss sets the
    // counter to 15, and the band test of the same tick takes one more, which leaves 14.
    r.level->running._gameOverTime = 1;
    holdHeadAt(r, 700, 400, 1);
    EXPECT_TRUE(r.level->running._gameOver);
    EXPECT_EQ(r.level->running._gameOverTime, 14);
}

TEST(TickRules, OverlapTicksAddUpOverTheStage) {
    Rig r(level1Data());
    r.clickOn(*r.level->_startBtn);
    r.ticks();
    // The counter goes from 14 to 4, stays at 4 through five clear ticks, then reaches 1 and at
    // last 0. Clear ticks give nothing back.
    holdHeadAt(r, 365, 400, 10);
    holdHeadAt(r, 365, 100, 5);
    EXPECT_EQ(r.level->running._gameOverTime, 4);
    holdHeadAt(r, 365, 400, 3);
    EXPECT_FALSE(r.level->running._gameOver);
    holdHeadAt(r, 365, 400, 1);
    EXPECT_TRUE(r.level->running._gameOver);
    EXPECT_EQ(r.level->state(), LevelState::Lost);
}

TEST(TickRules, TimerWinCountsClearTicksThatNeedNotFollowEachOther) {
    Rig r(level1Data());
    r.clickOn(*r.level->_startBtn);
    r.ticks();
    r.level->running._jumlahBox = 0;  // as after the last removal
    // Sixty clear ticks take the timer from 100 to 40, and five on the floor leave it there
    // instead of starting it again. Then 39 bring it to 1 and the last one to 0.
    holdHeadAt(r, 365, 100, 60);
    holdHeadAt(r, 365, 400, 5);
    EXPECT_EQ(r.level->running._goalTimer, 40);
    holdHeadAt(r, 365, 100, 39);
    EXPECT_TRUE(r.level->running._gameRun);
    holdHeadAt(r, 365, 100, 1);
    EXPECT_FALSE(r.level->running._gameRun);
    EXPECT_TRUE(r.level->running._goalTanda);
    EXPECT_EQ(r.level->running._goal, 49) << "the reveal counts the win's own tick";
}

TEST(TickRules, RevealComesOnTheFiftiethTickCountingTheWin) {
    Rig r(level1Data());
    r.clickOn(*r.level->_startBtn);
    r.ticks();
    r.level->running._jumlahBox = 0;
    // Leaves one clear tick to go, so the next call is the win. With it, 48 more ticks make 49,
    // one short of the reveal.
    r.level->running._goalTimer = 1;
    holdHeadAt(r, 365, 100, 1);  // the win
    ASSERT_EQ(r.level->state(), LevelState::WonPending);
    holdHeadAt(r, 365, 100, 48);
    EXPECT_EQ(r.level->state(), LevelState::WonPending);
    EXPECT_DOUBLE_EQ(r.level->running._scrImage->x, -1000);
    holdHeadAt(r, 365, 100, 1);
    EXPECT_EQ(r.level->state(), LevelState::Revealed);
    EXPECT_DOUBLE_EQ(r.level->running._scrImage->x, 240);
    EXPECT_DOUBLE_EQ(r.level->running._scrImage->y, 0);
    EXPECT_DOUBLE_EQ(r.level->running._stage2Btn->x, 400);
    EXPECT_DOUBLE_EQ(r.level->running._stage2Btn->y, 430);
    EXPECT_DOUBLE_EQ(r.level->running._btnReset->x, 5000);
}

TEST(TickRules, ALossBeforeTheRevealCancelsIt) {
    Rig r(level1Data());
    r.clickOn(*r.level->_startBtn);
    r.ticks();
    r.level->running._jumlahBox = 0;
    r.level->running._goalTimer = 1;
    holdHeadAt(r, 365, 100, 1);
    // Fourteen ticks on the floor use up the counter, which the first tick left at 14. By then 15
    // of the 50 ticks to the reveal are gone, so the 100 that follow would be more than enough to
    // bring it.
    holdHeadAt(r, 365, 400, 14);
    ASSERT_TRUE(r.level->running._gameOver);
    holdHeadAt(r, 365, 100, 100);
    EXPECT_DOUBLE_EQ(r.level->running._scrImage->x, -1000);
    EXPECT_DOUBLE_EQ(r.level->running._stage2Btn->x, -1000);
}

TEST(TickRules, ALossAfterTheRevealLeavesTryAgainAndTheForwardButtonInView) {
    Rig r(level1Data());
    r.clickOn(*r.level->_startBtn);
    r.ticks();
    r.level->running._jumlahBox = 0;
    r.level->running._goalTimer = 1;
    holdHeadAt(r, 365, 100, 50);
    ASSERT_EQ(r.level->state(), LevelState::Revealed);
    holdHeadAt(r, 365, 400, 14);
    EXPECT_EQ(r.level->state(), LevelState::Lost);
    EXPECT_DOUBLE_EQ(r.level->running._tryAgainBtn->x, 400);
    EXPECT_DOUBLE_EQ(r.level->running._stage2Btn->x, 400);
    // Outside the band the loss repeats every 15 ticks and changes nothing more.
    holdHeadAt(r, 800, 100, 45);
    // 45 is three times 15, so the count ends just after a loss has set it back to 15; one tick
    // more would show 14.
    EXPECT_EQ(r.level->running._gameOverTime, 15);
    EXPECT_DOUBLE_EQ(r.level->running._stage2Btn->x, 400);
}

TEST(TickRules, RestWinNeedsTheHeadAsleepAndClear) {
    Rig r(level1Data());
    r.clickOn(*r.level->_startBtn);
    r.ticks();
    r.level->running._jumlahBox = 0;
    holdHeadAt(r, 365, 100, 1);
    EXPECT_TRUE(r.level->running._gameRun) << "a head piece just moved is awake";
    // Asleep on the floor, away from the pile that could wake it.
    holdHeadAt(r, 600, 420, 1);
    headBody(r)->SetAwake(false);
    r.ticks();
    ASSERT_FALSE(headBody(r)->IsAwake());
    EXPECT_TRUE(r.level->running._gameRun) << "asleep, but its picture overlaps the floor's";
    // Placing the piece wakes it, so it is put to sleep after that and before the tick under test.
    // This clear tick and the one at the start take the timer to 98; the winning tick takes
    // nothing.
    holdHeadAt(r, 365, 100, 1);
    headBody(r)->SetAwake(false);
    r.ticks();
    EXPECT_FALSE(r.level->running._gameRun);
    EXPECT_TRUE(r.level->running._goalTanda);
    EXPECT_EQ(r.level->running._goalTimer, 98) << "two clear ticks before it; none in the rest win's own tick";
}

TEST(TickRules, TheBandTestReadsThePictureWhereTheLastTickPutItNotTheBody) {
    Rig r(level1Data());
    r.clickOn(*r.level->_startBtn);
    r.ticks();
    const int before = r.level->running._gameOverTime;
    // Puts the picture at px and the body at bx, both clear of the floor.
    auto split = [&](double px, double bx) {
        // The tick reads the picture first and moves it to the body afterwards, so both are set
        // before each tick. With no speed and no gravity the body stays where it was put.
        head(r).x = px;
        head(r).y = 100;
        headBody(r)->SetTransform(toMetres(bx, 100), 0);
        headBody(r)->SetLinearVelocity({0, 0});
        headBody(r)->SetGravityScale(0);
        r.ticks();
    };
    split(365, 800);
    EXPECT_EQ(r.level->running._gameOverTime, before) << "the picture stood inside the band";
    split(800, 365);
    EXPECT_EQ(r.level->running._gameOverTime, before - 1) << "the picture stood outside the band";
}

struct RevealCase {
    int stage;
    const char* label;
};

class EveryReveal : public ::testing::TestWithParam<RevealCase> {};

TEST_P(EveryReveal, PlaysTheScrollAndStopsTheFigureAtItsStagesLabel) {
    Rig r(level1Data());
    r.enterStage(GetParam().stage);
    revealNow(r);
    ASSERT_EQ(r.level->state(), LevelState::Revealed);
    MovieClip& scroll = *r.level->running._scrImage;
    EXPECT_EQ(scroll.currentFrame(), scroll.symbol().frameOf("playScroll"));
    EXPECT_TRUE(scroll.isPlaying());
    // The scroll and the figure inside it have their own playheads: three ticks move the scroll
    // three frames, while the figure, stopped at its label, stays.
    MovieClip& figure = *scroll.namedChild("movOgoh1");
    EXPECT_EQ(figure.currentLabel(), GetParam().label);
    EXPECT_FALSE(figure.isPlaying());
    r.ticks(3);
    EXPECT_EQ(scroll.currentFrame(), scroll.symbol().frameOf("playScroll") + 3) << "the scroll plays on";
    EXPECT_EQ(figure.currentLabel(), GetParam().label) << "while its figure stays";
}

// A stage shows the label of the one it leads to, so stage 1 stops at lv2; stage 6 leads to no
// further stage and stops at full.
INSTANTIATE_TEST_SUITE_P(Level1, EveryReveal,
                         ::testing::Values(RevealCase{1, "lv2"}, RevealCase{2, "lv3"}, RevealCase{3, "lv4"},
                                           RevealCase{4, "lv5"}, RevealCase{5, "lv6"}, RevealCase{6, "full"}),
                         [](const ::testing::TestParamInfo<RevealCase>& i) {
                             return "Stage" + std::to_string(i.param.stage);
                         });

}  // namespace
}  // namespace zelvo::test
