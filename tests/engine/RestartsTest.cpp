// Restarts and steps in levels three and four: a teardown takes away exactly
// the blocks that still stand, whatever was clicked away before.
#include <gtest/gtest.h>

#include <set>

#include "levels/Levels.h"
#include "support/Shortcuts.h"

namespace zelvo::test {
namespace {

std::set<int> presentSlots(const Rig& r) {
    std::set<int> out;
    for (std::size_t k = 0; k < r.level->running._box.size(); ++k)
        if (r.level->running._box[k].present) out.insert(static_cast<int>(k) + 1);
    return out;
}

// Clicks each block away as a player would, waiting out the cool-down between clicks.
void clickAway(Rig& r, const std::vector<int>& slots) {
    for (int k : slots) {
        while (r.level->_klik) r.ticks();
        r.clickSlot(k);
        ASSERT_FALSE(r.level->conBox(k)) << "slot " << k;
    }
}

// Every removable block gone at once, however the pile would fall: what is
// tested here is what the teardown finds, not the play that led to it.
void takeAllAway(Rig& r, const std::vector<int>& slots) {
    for (int k : slots) {
        r.level->_klik = false;
        r.level->removeBox(k);
    }
    r.level->_klik = false;
}

std::vector<int> removablePlaced(const Rig& r) {
    std::vector<int> out;
    for (int k : presentSlots(r))
        if (r.level->data().slots[static_cast<std::size_t>(k - 1)].removable) out.push_back(k);
    return out;
}

enum class Leave { Reset, TryAgain, NextStage };

struct Case {
    const char* name;
    int level;
    int stage;
    std::vector<int> clickedAway;  // empty: none; {-1}: every removable block
    bool won;
    Leave leave;
    std::set<int> standingBefore;  // blocks still standing when the stage is left
    std::set<int> flagsAfter;      // presence flags of the stage set up next
};

class Restarts : public ::testing::TestWithParam<Case> {};

TEST_P(Restarts, DestroyWhatStandsAndSetTheNextStageUpWhole) {
    const Case& c = GetParam();
    Rig r(c.level == 3 ? level3Data() : level4Data());
    r.enterStage(c.stage);
    r.ticks();
    if (c.clickedAway == std::vector<int>{-1}) takeAllAway(r, removablePlaced(r));
    else clickAway(r, c.clickedAway);
    if (c.won) revealNow(r);
    if (c.leave == Leave::TryAgain) loseNow(r);
    EXPECT_EQ(presentSlots(r), c.standingBefore);
    // Every body of the stage: the blocks still standing, the head piece and the floor.
    EXPECT_EQ(r.level->world()->bodyCount(), static_cast<int>(c.standingBefore.size()) + 2);

    switch (c.leave) {
        case Leave::Reset: r.clickOn(*r.level->running._btnReset); break;
        case Leave::TryAgain: r.clickOn(*r.level->running._tryAgainBtn); break;
        case Leave::NextStage: clickForward(r); break;
    }
    const int next = c.stage + (c.leave == Leave::NextStage ? 1 : 0);
    EXPECT_EQ(r.level->running._posStage, next);
    EXPECT_EQ(presentSlots(r), c.flagsAfter);
    EXPECT_EQ(r.level->world()->bodyCount(), static_cast<int>(c.flagsAfter.size()) + 2)
        << "nothing of the old stage is left in the world";
    EXPECT_FALSE(r.level->holds(r.level->running._nextBtn.get()) && next <= 5);
}

INSTANTIATE_TEST_SUITE_P(
    LevelsThreeAndFour, Restarts,
    ::testing::Values(
        Case{"L3Stage1AfterSlots1And16", 3, 1, {1, 16}, false, Leave::Reset, {2, 12, 13, 19}, {1, 2, 12, 13, 16, 19}},
        Case{"L3Stage2WithSlots15And19Standing", 3, 2, {}, false, Leave::Reset,
             {1, 2, 3, 12, 13, 14, 15, 16, 17, 19}, {1, 2, 3, 12, 13, 14, 15, 16, 17, 19}},
        Case{"L3StepFromWonStage5", 3, 5, {-1}, true, Leave::NextStage, {19},
             {1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16, 19}},
        Case{"L3TryAgainAfterStage6Reveal", 3, 6, {-1}, true, Leave::TryAgain, {19},
             {1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16, 19}},
        Case{"L4Stage1BeforeAnyRemoval", 4, 1, {}, false, Leave::Reset, {1, 2, 4, 5, 11, 13}, {1, 2, 4, 5, 11, 13}},
        Case{"L4Stage6BeforeAnyRemoval", 4, 6, {}, false, Leave::Reset,
             {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        Case{"L4StepFromWonStage1", 4, 1, {-1}, true, Leave::NextStage, {13}, {1, 2, 3, 4, 5, 11, 13}},
        Case{"L4StepFromWonStage5", 4, 5, {-1}, true, Leave::NextStage, {13},
             {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Restarts, AResetInAWonStageBeforeItsRevealTakesOnlyThePlankOfItsBlocks) {
    Rig r(level4Data());
    r.enterStage(3);
    r.ticks();
    takeAllAway(r, removablePlaced(r));
    winNow(r);
    ASSERT_EQ(r.level->state(), LevelState::WonPending);
    EXPECT_EQ(presentSlots(r), std::set<int>{13});
    r.clickOn(*r.level->running._btnReset);
    EXPECT_EQ(r.level->state(), LevelState::Playing);
    EXPECT_EQ(r.level->world()->bodyCount(), static_cast<int>(presentSlots(r).size()) + 2);
}

TEST(Restarts, SlotEighteenOfLevelThreeNeverStands) {
    Rig r(level3Data());
    r.clickOn(*r.level->_startBtn);
    for (int s = 1; s <= 6; ++s) {
        EXPECT_FALSE(r.level->conBox(18)) << "stage " << s;
        r.clickOn(*r.level->running._btnReset);
        EXPECT_FALSE(r.level->conBox(18)) << "stage " << s << " after Reset";
        if (s < 6) {
            revealNow(r);
            clickForward(r);
        }
    }
}

}  // namespace
}  // namespace zelvo::test
