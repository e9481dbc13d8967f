// What sets the seven levels apart, in one table: where each puts its screen
// furniture at 800 x 480 and how its record reads, and the debug line of the
// loss counter that levels two to seven write on every tick of a stage.
#include <gtest/gtest.h>

#include <ostream>

#include "levels/Levels.h"
#include "support/Shortcuts.h"

namespace zelvo::test {
namespace {

// Checks the levels against a table of expected coordinates and against the lines they write to
// the rig's trace. The position tests take one row of the table each and click through from the
// title menu to the ending, comparing pictures as each screen comes up. The trace tests cut the
// trace up tick by tick and follow much the same route with a reset and losses added. The order of
// the clicks matters, since a button can be clicked only while its screen is up.
std::string levelName(const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); }

struct Place {
    double x, y;
};

struct LevelPlaces {
    int level;
    bool originsFromCentre;  // its tables give origin x as offsets from the centre
    Place removalsLabel;   // sisaBoxSprite
    Place removalsText;    // the removals-left text field
    Place reset;
    Place galleryScroll;   // title menu
    Place revealedScroll;
    Place nextStageButton;
    Place nextButton;      // stage 6
    const char* menuButton;
    Place menuButtonAt;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace;
// without it a failing row would be printed as raw bytes.
void PrintTo(const LevelPlaces& p, std::ostream* os) { *os << "level " << p.level; }

const LevelPlaces kPlaces[] = {
    {1, false, {650, 15}, {655, 5}, {720.95, 455.95}, {420, 0}, {240, 0}, {400, 430}, {400, 430}, "BtnBack", {700, 50}},
    {2, false, {670, 15}, {670, 5}, {720.95, 455.95}, {420, 10}, {250, 0}, {400, 430}, {400, 430}, "BtnBack", {700, 50}},
    {3, true, {660, 15}, {660, 5}, {720, 455.95}, {420, 60}, {235, 0}, {390, 430}, {400, 430}, "BtnBack", {700, 50}},
    {4, true, {660, 15}, {660, 5}, {720, 455.95}, {420, 60}, {235, 0}, {390, 430}, {400, 430}, "BtnMenu", {700, 50}},
    {5, true, {660, 15}, {660, 5}, {720, 455.95}, {420, 60}, {235, 0}, {390, 430}, {400, 430}, "BtnMenu", {700, 50}},
    {6, true, {660, 15}, {660, 5}, {720, 455.95}, {420, 60}, {235, 0}, {390, 430}, {400, 430}, "BtnBack", {700, 50}},
    {7, true, {660, 15}, {660, 5}, {720, 455.95}, {420, 60}, {235, 0}, {390, 430}, {400, 430}, "BtnBack", {700, 50}},
};

// A macro, so that a failure is reported at the caller's line. The do/while makes it one
// statement, which the unbraced if/else in the stage loop needs. The object is evaluated twice, so
// pass nothing with side effects.
#define EXPECT_AT(object, place)                    \
    do {                                            \
        EXPECT_DOUBLE_EQ((object).x, (place).x);    \
        EXPECT_DOUBLE_EQ((object).y, (place).y);    \
    } while (0)

class LevelScreenPositions : public ::testing::TestWithParam<LevelPlaces> {};

TEST_P(LevelScreenPositions, TheRecordNamesItsLevelAndHowItsOriginsAreMeasured) {
    const LevelData& d = levelData(GetParam().level);
    EXPECT_EQ(d.levelNumber, GetParam().level);  // it names the level's asset folder
    EXPECT_EQ(d.originXFromCentre, GetParam().originsFromCentre);
}

// The whole level played through, each stage won at once.
TEST_P(LevelScreenPositions, EveryScreenPutsItsPicturesWhereTheLevelSays) {
    const LevelPlaces& p = GetParam();
    Rig r(levelData(p.level));
    r.clickOn(*r.level->_galeryBtn);
    EXPECT_AT(*r.level->_scrImage, p.galleryScroll);
    r.clickOn(*r.level->_closeBtn);
    r.clickOn(*r.level->_startBtn);
    // Each pass begins with stage s in play and ends with the step out of it, so the sixth pass
    // leaves the level at its ending.
    for (int s = 1; s <= 6; ++s) {
        SCOPED_TRACE("stage " + std::to_string(s));
        EXPECT_AT(*r.level->running._sisaBox, p.removalsLabel);
        EXPECT_AT(*r.level->running._textField, p.removalsText);
        EXPECT_AT(*r.level->running._btnReset, p.reset);
        EXPECT_AT(*r.level->running._textField2, (Place{120, 5}));  // alike in every level
        revealNow(r);
        EXPECT_AT(*r.level->running._scrImage, p.revealedScroll);
        // Stages 1 to 5 go on by _stage2Btn, the last by _nextBtn, and the two can stand in
        // different places: level 3 expects x 390 for the first and 400 for the second.
        if (s <= 5)
            EXPECT_AT(*r.level->running._stage2Btn, p.nextStageButton);
        else
            EXPECT_AT(*r.level->running._nextBtn, p.nextButton);
        clickForward(r);
    }
    ASSERT_EQ(r.level->state(), LevelState::Ending);
    EXPECT_EQ(r.level->_menuBtn->symbolName(), p.menuButton);
    EXPECT_AT(*r.level->_menuBtn, p.menuButtonAt);
    r.clickOn(*r.level->_menuBtn);
    EXPECT_EQ(r.level->state(), LevelState::TitleMenu);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelScreenPositions, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<LevelPlaces>& i) {
                             return "Level" + std::to_string(i.param.level);
                         });

// The debug lines written by each tick of a stretch.
struct Lines {
    // A tick that wrote nothing still has its own empty entry, so index t is tick t + 1.
    std::vector<std::vector<std::string>> perTick;

    std::vector<std::string> all() const {
        std::vector<std::string> out;
        for (const auto& t : perTick) out.insert(out.end(), t.begin(), t.end());
        return out;
    }
};

Lines ticks(Rig& r, int n) {
    Lines out;
    for (int i = 0; i < n; ++i) {
        // Whatever lies past this mark after the tick was written by that tick: if the trace grows
        // from 7 entries to 8, the entry at index 7 is copied.
        const std::size_t before = r.trace.size();
        r.ticks();
        out.perTick.emplace_back(r.trace.begin() + static_cast<long>(before), r.trace.end());
    }
    return out;
}

// One line on every tick; the first reads 15 and, the piece staying clear, 14 after it.
void expectFreshStageLines(const Lines& lines, const std::string& entered) {
    SCOPED_TRACE(entered);
    for (std::size_t t = 0; t < lines.perTick.size(); ++t) {
        // Fatal because the next line indexes the entry; it ends only this helper, and the calling
        // test goes on.
        ASSERT_EQ(lines.perTick[t].size(), 1u) << "tick " << t + 1;
        EXPECT_EQ(lines.perTick[t][0], t == 0 ? "15" : "14") << "tick " << t + 1;
    }
}

class LossCounterLine : public ::testing::TestWithParam<int> {};

TEST_P(LossCounterLine, ReadsFifteenOnTheFirstTickOfEveryStageAndNeverLeavesOneToFifteen) {
    Rig r(levelData(GetParam()));
    std::vector<std::string> written;
    // Stores the lines for the range check at the end and hands them back, so a call can stand
    // inside another check.
    auto keep = [&](const Lines& l) {
        for (const auto& s : l.all()) written.push_back(s);
        return l;
    };

    EXPECT_TRUE(ticks(r, 10).all().empty()) << "the title menu writes nothing";
    r.clickOn(*r.level->_galeryBtn);
    EXPECT_TRUE(ticks(r, 10).all().empty()) << "nor does its gallery";
    r.clickOn(*r.level->_closeBtn);

    r.clickOn(*r.level->_startBtn);
    expectFreshStageLines(keep(ticks(r, 20)), "Start");
    r.clickOn(*r.level->running._btnReset);
    expectFreshStageLines(keep(ticks(r, 5)), "Reset");

    // Lost beyond the band, where the counter falls by two a tick and the loss
    // comes round again every fifteen ticks.
    const std::size_t before = r.trace.size();
    // loseNow runs its own ticks, outside the helper above, so its lines are counted and copied
    // from the trace by hand.
    const int lossTicks = loseNow(r);
    EXPECT_EQ(r.trace.size() - before, static_cast<std::size_t>(lossTicks));
    for (std::size_t i = before; i < r.trace.size(); ++i) written.push_back(r.trace[i]);
    const Lines afterLoss = keep(ticks(r, 40));
    for (const auto& t : afterLoss.perTick) EXPECT_EQ(t.size(), 1u) << "a lost stage goes on writing";
    r.clickOn(*r.level->running._tryAgainBtn);
    expectFreshStageLines(keep(ticks(r, 5)), "Try Again");

    // Lost on the floor inside the band: from then on the floor test is still, and every line reads 15.
    for (int t = 0; t < 20 && !r.level->running._gameOver; ++t) holdHeadAt(r, 600, 425, 1);
    ASSERT_TRUE(r.level->running._gameOver);
    const std::size_t lost = r.trace.size();
    holdHeadAt(r, 600, 425, 20);
    ASSERT_EQ(r.trace.size() - lost, 20u);
    for (std::size_t i = lost; i < r.trace.size(); ++i) EXPECT_EQ(r.trace[i], "15") << "tick " << i - lost + 1;
    r.clickOn(*r.level->running._tryAgainBtn);

    // Each pass wins stage s - 1 and steps to stage s, where the counter must start again from 15.
    for (int s = 2; s <= 6; ++s) {
        const std::size_t start = r.trace.size();
        revealNow(r);
        for (std::size_t i = start; i < r.trace.size(); ++i) written.push_back(r.trace[i]);
        const std::size_t atClick = r.trace.size();
        clickForward(r);
        EXPECT_EQ(r.trace.size(), atClick) << "the step itself writes nothing";
        expectFreshStageLines(keep(ticks(r, 3)), "step to stage " + std::to_string(s));
    }
    revealNow(r);
    clickForward(r);
    ASSERT_EQ(r.level->state(), LevelState::Ending);
    EXPECT_TRUE(ticks(r, 10).all().empty()) << "the ending writes nothing";
    r.clickOn(*r.level->_menuBtn);
    EXPECT_TRUE(ticks(r, 10).all().empty()) << "nor the title menu after it";

    for (const std::string& line : written) {
        // An empty line needs its own check, because find_first_not_of would find nothing wrong
        // with it.
        ASSERT_FALSE(line.empty());
        // Digits alone, so a minus sign fails too and std::stoi below has a number to read.
        ASSERT_EQ(line.find_first_not_of("0123456789"), std::string::npos) << '"' << line << '"';
        const int n = std::stoi(line);
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 15);
    }
}

// The end of Range is left out: levels 2 to 7.
INSTANTIATE_TEST_SUITE_P(LevelsTwoToSeven, LossCounterLine, ::testing::Range(2, 8), levelName);

// Goes through the same kinds of event as the other levels, from Start through Reset, a loss and
// Try Again to the next stage, and the trace must still be empty at the end.
TEST(LossCounterLine, LevelOneWritesNone) {
    Rig r(level1Data());
    r.clickOn(*r.level->_startBtn);
    r.ticks(20);
    r.clickOn(*r.level->running._btnReset);
    r.ticks(5);
    loseNow(r);
    r.ticks(20);
    r.clickOn(*r.level->running._tryAgainBtn);
    revealNow(r);
    clickForward(r);
    r.ticks(5);
    EXPECT_EQ(r.trace, std::vector<std::string>{});
}

}  // namespace
}  // namespace zelvo::test
