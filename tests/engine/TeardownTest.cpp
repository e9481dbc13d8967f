// Leaving a running stage: Reset, Try Again and the step to the next stage, and
// what every one of them leaves behind on the display, in the world and on the tick.
#include <gtest/gtest.h>

#include "levels/Levels.h"
#include "support/KeptWins.h"
#include "support/Shortcuts.h"

namespace zelvo::test {
namespace {

// The position is a copy, so a list taken before a restart can still be compared after it. The
// pointer is good for as long as that set-up lasts, since a teardown destroys the bodies.
struct Origin {
    b2Body* body;
    b2Vec2 at;
};

// Every body of the running stage with where it stands now.
std::vector<Origin> bodies(const Rig& r) {
    // Blocks come in slot order and the head piece last, so two lists of the same stage can be
    // compared entry by entry. The floor is not among them: stage 1 of level one gives 8 entries
    // while the world holds 9 bodies. A stage has to be running, as _posStage - 1 picks the head
    // piece.
    std::vector<Origin> out;
    for (const auto& slot : r.level->running._box)
        if (slot.present) out.push_back({slot.body, slot.body->GetPosition()});
    b2Body* head = r.level->running._headBody[static_cast<std::size_t>(r.level->running._posStage - 1)];
    out.push_back({head, head->GetPosition()});
    return out;
}

std::vector<bool> presence(const Rig& r) {
    std::vector<bool> out;
    for (const auto& slot : r.level->running._box) out.push_back(slot.present);
    return out;
}

// True for a button or scroll still waiting for its moment. Reset is hidden at x 5000 instead, so
// this is false for it even when it is out of view.
bool parked(const DisplayObject& button) { return button.x == kParked && button.y == kParked; }

// The scroll and the forward button have not come: no reveal.
void expectNoReveal(const Rig& r) {
    // Stages 1 to 5 move on by _stage2Btn and stage 6 by _nextBtn; the other one is not on
    // display, so the stage number picks which to read.
    const auto& forward = r.level->running._posStage <= 5 ? r.level->running._stage2Btn : r.level->running._nextBtn;
    EXPECT_TRUE(parked(*r.level->running._scrImage));
    EXPECT_TRUE(parked(*forward));
    EXPECT_NE(r.level->state(), LevelState::Revealed);
}

// The ticks from a win to its reveal, the win's own tick counted.
int ticksFromWinToReveal(Rig& r) {
    // winNow runs the winning tick itself, so the count starts at 1; a reveal on the 50th tick
    // takes 49 rounds of the loop. The limit of 200 ends the wait for a reveal that does not come,
    // and that or a loss on the way gives -1.
    winNow(r);
    int n = 1;
    while (r.level->state() == LevelState::WonPending && n < 200) {
        r.ticks();
        ++n;
    }
    return r.level->state() == LevelState::Revealed ? n : -1;
}

TEST(Teardown, ResetDuringPlayStartsTheStageAgainFromItsStartLayout) {
    Rig r(level1Data());
    r.clickOn(*r.level->_startBtn);
    const auto start = bodies(r);
    const auto flags = presence(r);
    // Pictures lie at the origin until the first tick, so it has to come before a click meant for
    // a block. The 20 ticks between the clicks outlast the cool-down of 15.
    r.ticks();
    r.clickSlot(2);
    r.ticks(20);
    r.clickSlot(12);
    r.ticks(40);
    // Copies of the pointers keep the old picture and button alive past the teardown, so that
    // their parent can still be read.
    const auto oldHead = r.level->running._headSprite[0];
    const auto oldReset = r.level->running._btnReset;
    r.clickOn(*r.level->running._btnReset);
    EXPECT_EQ(r.level->state(), LevelState::Playing);
    EXPECT_EQ(r.level->running._posStage, 1);
    EXPECT_EQ(r.level->running._jumlahBox, 6);
    EXPECT_EQ(r.level->running._gameOverTime, 15);
    EXPECT_EQ(r.level->running._goalTimer, 100);
    EXPECT_EQ(presence(r), flags);
    const auto again = bodies(r);
    ASSERT_EQ(again.size(), start.size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_FLOAT_EQ(again[i].at.x, start[i].at.x) << "body " << i;
        EXPECT_FLOAT_EQ(again[i].at.y, start[i].at.y) << "body " << i;
    }
    EXPECT_NE(r.level->running._headSprite[0], oldHead) << "new pictures";
    EXPECT_EQ(oldHead->parent(), nullptr);
    EXPECT_EQ(oldReset->parent(), nullptr);
    EXPECT_EQ(r.level->world()->bodyCount(), 9) << "seven blocks, the head piece and the floor";
    // The texts are written by the tick and not by the set-up, so one tick has to pass before they
    // are read.
    r.ticks();
    EXPECT_EQ(r.level->running._textField->text, "6");
    EXPECT_EQ(r.level->running._textField2->text, "1");
}

TEST(Teardown, ResetDuringTheRevealDelayCancelsThePendingReveal) {
    Rig r(level1Data());
    r.clickOn(*r.level->_startBtn);
    winNow(r);
    ASSERT_DOUBLE_EQ(r.level->running._btnReset->x, 720.95) << "Reset is in view while the reveal is pending";
    r.clickOn(*r.level->running._btnReset);
    EXPECT_EQ(r.level->state(), LevelState::Playing);
    EXPECT_EQ(r.level->running._jumlahBox, 6);
    // More than twice the delay of 50 ticks: a countdown carried over from the win would have run
    // out by now.
    r.ticks(120);
    expectNoReveal(r);
    EXPECT_EQ(r.level->state(), LevelState::Playing);
}

TEST(Teardown, TryAgainAfterALossInTheRevealDelayStartsTheStageWithNoReveal) {
    Rig r(level1Data());
    r.clickOn(*r.level->_startBtn);
    winNow(r);
    loseNow(r);
    ASSERT_TRUE(parked(*r.level->running._stage2Btn)) << "the loss came before the reveal";
    r.clickOn(*r.level->running._tryAgainBtn);
    EXPECT_EQ(r.level->state(), LevelState::Playing);
    EXPECT_EQ(r.level->running._posStage, 1);
    r.ticks(120);
    expectNoReveal(r);
    EXPECT_EQ(ticksFromWinToReveal(r), kRevealDelay) << "the next win waits the whole delay";
}

TEST(Teardown, TryAgainAfterALossThatFollowedTheRevealStartsTheSameStage) {
    Rig r(level1Data());
    r.enterStage(3);
    revealNow(r);
    loseNow(r);
    ASSERT_EQ(r.level->state(), LevelState::Lost);
    ASSERT_FALSE(parked(*r.level->running._stage2Btn)) << "the forward button stays in view after the loss";
    r.clickOn(*r.level->running._tryAgainBtn);
    EXPECT_EQ(r.level->running._posStage, 3) << "the same stage, not the next";
    EXPECT_EQ(r.level->state(), LevelState::Playing);
    EXPECT_EQ(r.countOnDisplay("buttonStage2"), 1);
    EXPECT_TRUE(parked(*r.level->running._stage2Btn)) << "the new attempt's button waits for its own reveal";
    EXPECT_TRUE(parked(*r.level->running._scrImage));
    EXPECT_EQ(ticksFromWinToReveal(r), kRevealDelay);
}

TEST(Teardown, TheNextStageButtonAfterALossThatFollowedTheRevealStartsAFreshStage) {
    Rig r(level1Data());
    r.clickOn(*r.level->_startBtn);
    revealNow(r);
    loseNow(r);
    // The forward button works from a lost stage too. What follows checks that neither the loss
    // nor the old allowance of 6 comes along to stage 2, whose own is 7.
    clickForward(r);
    EXPECT_EQ(r.level->running._posStage, 2);
    EXPECT_EQ(r.level->state(), LevelState::Playing) << "not lost";
    EXPECT_EQ(r.level->running._jumlahBox, 7);
    r.ticks();
    r.clickSlot(8);
    EXPECT_FALSE(r.level->conBox(8)) << "its blocks can be removed";
    r.ticks(30);
    loseNow(r);
    EXPECT_EQ(r.level->state(), LevelState::Lost) << "and it can be lost";
}

TEST(Teardown, TheNextStageButtonPressedTwiceAdvancesOneStage) {
    Rig r(level1Data());
    r.clickOn(*r.level->_startBtn);
    revealNow(r);
    // Read before the first click, because that click replaces the button: _stage2Btn is stage 2's
    // from then on, and parked. The second click lands where the old one stood.
    const double bx = r.level->running._stage2Btn->x, by = r.level->running._stage2Btn->y;
    r.stage.click(bx, by);
    r.stage.click(bx, by);
    EXPECT_EQ(r.level->running._posStage, 2);
    r.level->startStage2();  // the handler once more, as a button left behind would call it
    EXPECT_EQ(r.level->running._posStage, 2);
    EXPECT_EQ(r.level->state(), LevelState::Playing);
    EXPECT_EQ(r.countOnDisplay("buttonStage2"), 1);
    EXPECT_TRUE(parked(*r.level->running._stage2Btn)) << "stage 2's own button waits for its reveal";
}

TEST(Teardown, StageFiveLeadsToStageSixWhoseForwardButtonIsNext) {
    Rig r(level1Data());
    r.enterStage(5);
    revealNow(r);
    clickForward(r);
    ASSERT_EQ(r.level->running._posStage, 6);
    EXPECT_EQ(r.countOnDisplay("BtnNext"), 1);
    EXPECT_EQ(r.countOnDisplay("buttonStage2"), 0);
    ASSERT_TRUE(r.level->running._nextBtn);
    EXPECT_TRUE(parked(*r.level->running._nextBtn));
    revealNow(r);
    EXPECT_DOUBLE_EQ(r.level->running._nextBtn->x, 400);
    EXPECT_DOUBLE_EQ(r.level->running._nextBtn->y, 430);
    // Stage 6 is revealed at this point, so a missing reveal cannot be what stops the step.
    r.level->startStage2();
    EXPECT_EQ(r.level->running._posStage, 6) << "there is no stage 7";
    r.clickOn(*r.level->running._nextBtn);
    EXPECT_EQ(r.level->state(), LevelState::Ending);
}

// The ways out of a stage won by its timer.
enum class After { ResetInTheRevealDelay, TryAgainAfterALoss, NextStageAfterTheReveal };

class AfterAWinByTheTimer : public ::testing::TestWithParam<After> {};

TEST_P(AfterAWinByTheTimer, TheStageSetUpNextWaitsAHundredClearTicksAgain) {
    Rig r(level1Data());
    r.clickOn(*r.level->_startBtn);
    winNow(r);
    ASSERT_LE(r.level->running._goalTimer, 0) << "the timer ran out";
    switch (GetParam()) {
        case After::ResetInTheRevealDelay: r.clickOn(*r.level->running._btnReset); break;
        case After::TryAgainAfterALoss:
            loseNow(r);
            r.clickOn(*r.level->running._tryAgainBtn);
            break;
        case After::NextStageAfterTheReveal:
            // The win's tick is already part of the delay, so the reveal comes one tick before
            // this limit; without the limit a reveal that did not come would hang the test.
            for (int t = 0; t < kRevealDelay && r.level->state() == LevelState::WonPending; ++t) r.ticks();
            ASSERT_EQ(r.level->state(), LevelState::Revealed);
            clickForward(r);
            break;
    }
    ASSERT_EQ(r.level->state(), LevelState::Playing);
    EXPECT_EQ(r.level->running._goalTimer, 100);
    // The first tick finds the head picture over the floor's at the origin, so it is not a clear
    // tick and leaves the timer at 100. The 99 and the 1 below then add up to exactly the full
    // count.
    r.ticks();
    r.level->running._jumlahBox = 0;  // as after the last removal
    holdHeadAt(r, 365, 100, 99);
    EXPECT_TRUE(r.level->running._gameRun) << "99 clear ticks are not enough";
    holdHeadAt(r, 365, 100, 1);
    EXPECT_FALSE(r.level->running._gameRun) << "the 100th wins";
}

INSTANTIATE_TEST_SUITE_P(Level1, AfterAWinByTheTimer,
                         ::testing::Values(After::ResetInTheRevealDelay, After::TryAgainAfterALoss,
                                           After::NextStageAfterTheReveal),
                         [](const ::testing::TestParamInfo<After>& i) {
                             switch (i.param) {
                                 case After::ResetInTheRevealDelay: return "ResetInTheRevealDelay";
                                 case After::TryAgainAfterALoss: return "TryAgainAfterALoss";
                                 case After::NextStageAfterTheReveal: return "NextStageAfterTheReveal";
                             }
                             return "";
                         });

// After a restart or a step: one of each button, all of the new stage, Reset in
// view and the others parked; one tick handler, and the world steps 1/30 s a tick.
void expectOneOfEachButtonAndOneStep(Rig& r, const std::string& after) {
    SCOPED_TRACE(after);
    Level& l = *r.level;
    const bool last = l.running._posStage == 6;
    const auto& forward = last ? l.running._nextBtn : l.running._stage2Btn;
    EXPECT_EQ(r.countOnDisplay("buttonTryAgain"), 1);
    EXPECT_EQ(r.countOnDisplay(last ? "BtnNext" : "buttonStage2"), 1);
    EXPECT_EQ(r.countOnDisplay(last ? "buttonStage2" : "BtnNext"), 0);
    EXPECT_EQ(r.countOnDisplay("BtnResetSprite"), 1);
    // The counts above show one of each on display; this shows that it is the one the running
    // stage points to and not one left from before.
    EXPECT_TRUE(l.holds(l.running._tryAgainBtn.get()) && l.holds(forward.get()) && l.holds(l.running._btnReset.get()));
    EXPECT_TRUE(parked(*l.running._tryAgainBtn));
    EXPECT_TRUE(parked(*forward));
    EXPECT_DOUBLE_EQ(l.running._btnReset->x, l.data().screenPositions.btnResetX);
    EXPECT_DOUBLE_EQ(l.running._btnReset->y, 455.95);
    EXPECT_EQ(r.stage.tickHandlerCount(), 1u);

    // A body far from the pile falls freely for one tick: one step gives it g times the step.
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(-80, -80);
    b2Body* probe = l.world()->createBody(def);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    probe->CreateFixture(&box, 1);
    r.ticks();
    // From rest, one step of 1/30 s gives 9.8 / 30, about 0.327 m/s. A second tick handler
    // stepping the same world would give about 0.653.
    EXPECT_NEAR(probe->GetLinearVelocity().y, 9.8 * kStepSeconds, 1e-4);
    // The helper runs many times on one level: a probe left here would be an extra body in the
    // world and could touch the next one, which starts at the same point.
    l.world()->destroyBody(probe);
}

TEST(Teardown, AfterAnyRunOfRestartsAndStepsOneOfEachButtonAndOneTickHandler) {
    Rig r(level1Data());
    r.clickOn(*r.level->_startBtn);
    expectOneOfEachButtonAndOneStep(r, "Start");
    r.clickOn(*r.level->running._btnReset);
    expectOneOfEachButtonAndOneStep(r, "Reset");
    r.clickOn(*r.level->running._btnReset);
    expectOneOfEachButtonAndOneStep(r, "Reset again at once");
    loseNow(r);
    r.clickOn(*r.level->running._tryAgainBtn);
    expectOneOfEachButtonAndOneStep(r, "Try Again");
    winNow(r);
    r.clickOn(*r.level->running._btnReset);
    expectOneOfEachButtonAndOneStep(r, "Reset in the reveal delay");
    revealNow(r);
    loseNow(r);
    r.clickOn(*r.level->running._tryAgainBtn);
    expectOneOfEachButtonAndOneStep(r, "Try Again after the reveal");
    for (int n = 2; n <= 6; ++n) {
        revealNow(r);
        // Stages 3 and 5 are entered from a stage lost after its reveal, and 2, 4 and 6 straight
        // from a won one.
        if (n % 2) loseNow(r);
        clickForward(r);
        ASSERT_EQ(r.level->running._posStage, n);
        expectOneOfEachButtonAndOneStep(r, "step to stage " + std::to_string(n));
    }
    r.clickOn(*r.level->running._btnReset);
    expectOneOfEachButtonAndOneStep(r, "Reset in stage 6");
    revealNow(r);
    loseNow(r);
    r.clickOn(*r.level->running._tryAgainBtn);
    expectOneOfEachButtonAndOneStep(r, "Try Again in stage 6");
}

// The kept winning orders of level one's first and last stages.
const std::vector<Click>& kWinStage1 = keptWin(1, 1).clicks;
// Both references are bound before the first test runs, so keptWin has to work during static
// initialisation.
const std::vector<Click>& kWinStage6 = keptWin(1, 6).clicks;

TEST(Teardown, AStageWithEveryRemovableBlockGoneLeavesThePlankTheHeadAndTheFloorToTearDown) {
    Rig r(level1Data());
    r.clickOn(*r.level->_startBtn);
    ASSERT_TRUE(play(r, kWinStage1).revealed);
    // What is left is slot 16, the one block of the stage that cannot be removed, with the head
    // piece and the floor.
    EXPECT_EQ(r.level->world()->bodyCount(), 3);
    const auto plank = r.level->running._box[15].sprite;
    clickForward(r);
    EXPECT_EQ(plank->parent(), nullptr);
    EXPECT_EQ(r.level->world()->bodyCount(), 8 + 2) << "only stage 2's own bodies";

    Rig six(level1Data());
    six.enterStage(6);
    ASSERT_TRUE(play(six, kWinStage6).revealed);
    EXPECT_EQ(six.level->world()->bodyCount(), 3);
    // Next in stage 6 sets up no new stage, so the world is empty afterwards, floor included,
    // where the step from stage 1 put in 8 blocks and 2 more bodies.
    clickForward(six);
    EXPECT_EQ(six.level->world()->bodyCount(), 0);
    for (int k = 1; k <= 20; ++k) EXPECT_FALSE(six.level->conBox(k)) << "slot " << k;
}

TEST(Teardown, TryAgainAfterEveryRemovalRebuildsTheWholeStage) {
    Rig r(level1Data());
    r.clickOn(*r.level->_startBtn);
    ASSERT_TRUE(play(r, kWinStage1).revealed);
    loseNow(r);
    r.clickOn(*r.level->running._tryAgainBtn);
    // The win took away six blocks and left the plank; all 7 are back, and so is the allowance of
    // 6.
    EXPECT_EQ(r.level->world()->bodyCount(), 7 + 2);
    EXPECT_EQ(r.level->running._jumlahBox, 6);
}

}  // namespace
}  // namespace zelvo::test
