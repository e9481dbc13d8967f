// What a stage's set-up leaves before its first tick, in every stage of every
// level, each reached from the stage before it.
#include <gtest/gtest.h>

#include <set>

#include "levels/Levels.h"
#include "support/Rig.h"

namespace zelvo::test {
namespace {

// A zero allowance and an empty set are markers, not expected values, so a true allowance of 0
// could not be written out by hand: the check would fall back to the table.
struct StageCase {
    int level;
    int stage;
    int allowance;          // 0: the level's own table
    std::set<int> placed;   // empty: the level's own table
};

// Levels one and two written out by hand; the others taken from their own tables.
std::vector<StageCase> everyStage() {
    // Numbers written here test the tables as well as the set-up: a wrong slot in the table of
    // level one or two fails its case. For levels three to seven the expectation comes from the
    // table that the set-up is given, so those cases show that the table is followed, not that it
    // is right.
    std::vector<StageCase> all = {
        {1, 1, 6, {1, 2, 12, 13, 16, 17, 18}},
        {1, 2, 7, {1, 2, 3, 7, 8, 12, 13, 16}},
        {1, 3, 7, {1, 2, 3, 12, 13, 14, 15, 16}},
        {1, 4, 8, {12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {1, 5, 12, {1, 2, 3, 4, 5, 7, 8, 9, 12, 13, 16, 17, 18}},
        {1, 6, 9, {1, 2, 3, 12, 13, 14, 15, 16, 17, 18}},
        {2, 1, 6, {1, 2, 3, 4, 5, 9, 11}},
        {2, 2, 8, {1, 2, 3, 4, 10, 11, 12, 13, 14}},
        {2, 3, 8, {1, 2, 3, 9, 10, 11, 12, 13, 14}},
        {2, 4, 8, {1, 2, 9, 10, 11, 12, 13, 14, 15}},
        {2, 5, 8, {1, 2, 9, 10, 11, 12, 13, 14, 15}},
        {2, 6, 9, {1, 2, 3, 4, 9, 11, 12, 13, 14, 15}},
    };
    for (int l = 3; l <= 7; ++l)
        for (int s = 1; s <= 6; ++s) all.push_back({l, s, 0, {}});
    return all;
}

std::string caseName(const ::testing::TestParamInfo<StageCase>& info) {
    return "Level" + std::to_string(info.param.level) + "Stage" + std::to_string(info.param.stage);
}

// Both text fields come out as the same "(text)", so a list of these names cannot show which of
// the two lies lower. The test compares pointers for that.
std::string shownAs(const DisplayObject& o) {
    if (const auto* clip = dynamic_cast<const MovieClip*>(&o)) return clip->symbolName();
    return dynamic_cast<const TextField*>(&o) ? "(text)" : "(other)";
}

class EverySetUp : public ::testing::TestWithParam<StageCase> {};

// No tick may come between enterStage and these checks: as TickRulesTest shows on level one, the
// first tick moves the pictures off the origin, fills in the texts and takes one off the count of
// 15.
TEST_P(EverySetUp, LeavesTheAllowanceTheFlagsTheDrawingOrderAndPicturesAtTheOrigin) {
    const StageCase& c = GetParam();
    const LevelData& data = levelData(c.level);
    const StageLayout& layout = data.stages[static_cast<std::size_t>(c.stage - 1)];
    Rig r(data);
    r.enterStage(c.stage);
    Level& l = *r.level;

    std::set<int> placed = c.placed;
    if (placed.empty())
        for (const BoxPlacement& p : layout.placements) placed.insert(p.slot);
    EXPECT_EQ(l.running._jumlahBox, c.allowance ? c.allowance : layout.allowance);
    EXPECT_EQ(l.running._posStage, c.stage);
    EXPECT_EQ(l.state(), LevelState::Playing);
    EXPECT_EQ(l.running._gameOverTime, 15);
    EXPECT_EQ(l.running._goalTimer, 100);
    // Slots count from 1 and _box from 0, so slot 17 is _box[16], while conBox takes the slot
    // number itself. Flag, body and picture have to agree: a slot left out has neither of the two
    // pointers.
    for (int k = 1; k <= static_cast<int>(data.slots.size()); ++k) {
        const bool in = placed.contains(k);
        EXPECT_EQ(l.conBox(k), in) << "slot " << k;
        EXPECT_EQ(l.running._box[k - 1].body != nullptr, in) << "slot " << k;
        EXPECT_EQ(l.running._box[k - 1].sprite != nullptr, in) << "slot " << k;
    }

    // Bottom to top.
    const bool last = c.stage == 6;
    std::vector<std::string> order = {"BgSprite", "conSprite", "textLevelSprite", "sisaBoxSprite",
                                      "(text)",   "(text)",    "boxSprite"};
    // Blocks are drawn in the order of the placement list, not by slot number, so the list is
    // walked here and not the sorted set.
    for (const BoxPlacement& p : layout.placements) order.emplace_back(data.slots[p.slot - 1].symbol);
    order.emplace_back(kHeadSymbols[static_cast<std::size_t>(c.stage - 1)]);
    for (const char* s : {"movScroll", "daunSprite", "buttonTryAgain", last ? "BtnNext" : "buttonStage2",
                          "BtnResetSprite"})
        order.emplace_back(s);
    std::vector<std::string> shown;
    for (const auto& child : l.children()) shown.push_back(shownAs(*child));
    // Stops the test on a mismatch, because the lines below index children 4, 5 and 7 onwards:
    // seven fixed children come first, then one picture for each placement.
    ASSERT_EQ(shown, order);
    EXPECT_EQ(l.children()[4].get(), l.running._textField.get()) << "removals left under the stage number";
    EXPECT_EQ(l.children()[5].get(), l.running._textField2.get());
    // Blocks can share a symbol, which the names above would not tell apart, so each picture is
    // matched by pointer to the slot that owns it.
    for (std::size_t i = 0; i < layout.placements.size(); ++i)
        EXPECT_EQ(l.children()[7 + i], l.running._box[static_cast<std::size_t>(layout.placements[i].slot - 1)].sprite)
            << "placement " << i + 1;

    // Pictures of bodies wait at the origin, unturned, for the first tick; the texts are empty.
    std::vector<const DisplayObject*> bodyPictures = {l.running._floorSprite.get(),
                                                      l.running._headSprite[static_cast<std::size_t>(c.stage - 1)].get()};
    for (int k : placed) bodyPictures.push_back(l.running._box[static_cast<std::size_t>(k - 1)].sprite.get());
    for (const DisplayObject* p : bodyPictures) {
        EXPECT_EQ(p->x, 0) << shownAs(*p);
        EXPECT_EQ(p->y, 0) << shownAs(*p);
        EXPECT_EQ(p->rotation, 0) << shownAs(*p);
    }
    EXPECT_EQ(l.running._textField->text, "");
    EXPECT_EQ(l.running._textField2->text, "");

    // Bodies stand at their origins: the blocks, the head piece and the floor, and nothing else.
    const double centre = data.originXFromCentre ? 400 : 0;
    // An origin is a plain stage coordinate, or an offset from the centre at 400: -17.5 then
    // stands at 382.5. The tolerance allows for the way through metres in floats and back.
    for (const BoxPlacement& p : layout.placements) {
        const b2Vec2 at = l.running._box[static_cast<std::size_t>(p.slot - 1)].body->GetPosition();
        EXPECT_NEAR(toPixels(at.x), centre + p.originX, 1e-3) << "slot " << p.slot;
        EXPECT_NEAR(toPixels(at.y), p.originY, 1e-3) << "slot " << p.slot;
    }
    const b2Vec2 head = l.running._headBody[static_cast<std::size_t>(c.stage - 1)]->GetPosition();
    EXPECT_NEAR(toPixels(head.x), centre + layout.headOriginX, 1e-3);
    EXPECT_NEAR(toPixels(head.y), layout.headOriginY, 1e-3);
    EXPECT_EQ(l.world()->bodyCount(), static_cast<int>(layout.placements.size()) + 2);
    // Any stages passed through on the way here were torn down; a handler left by one of them
    // would make this 2 or more.
    EXPECT_EQ(r.stage.tickHandlerCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, EverySetUp, ::testing::ValuesIn(everyStage()), caseName);

TEST(StageSetup, LevelTwoNeverCreatesSlotsSixSevenAndEight) {
    for (int s = 1; s <= 6; ++s) {
        Rig r(level2Data());
        r.enterStage(s);
        for (int k : {6, 7, 8}) {
            EXPECT_FALSE(r.level->conBox(k)) << "stage " << s << " slot " << k;
            EXPECT_EQ(r.level->running._box[static_cast<std::size_t>(k - 1)].sprite, nullptr);
        }
        // Slot 6 would show a post like slot 5 (stage 1 only); 7 and 8 the first head piece.
        EXPECT_EQ(r.countOnDisplay("kotak2Sprite"), s == 1 ? 1 : 0) << "stage " << s;
        // The one in stage 1 is the head piece itself. Slots 7 and 8, if they were created there,
        // would bring the count to 3.
        EXPECT_EQ(r.countOnDisplay("kotak3Sprite"), s == 1 ? 1 : 0) << "stage " << s;
    }
}

// Every origin given as an offset of -17.5 from the centre, in levels three to seven.
TEST(StageSetup, AnOffsetOfMinusSeventeenAndAHalfFromTheCentreStandsAt382AndAHalf) {
    int seen = 0;
    for (int level = 3; level <= 7; ++level) {
        const LevelData& data = levelData(level);
        ASSERT_TRUE(data.originXFromCentre);
        for (int s = 1; s <= 6; ++s) {
            Rig r(data);
            r.enterStage(s);
            const StageLayout& layout = data.stages[static_cast<std::size_t>(s - 1)];
            for (const BoxPlacement& p : layout.placements)
                if (p.originX == -17.5) {
                    ++seen;
                    EXPECT_FLOAT_EQ(toPixels(r.level->running._box[static_cast<std::size_t>(p.slot - 1)].body->GetPosition().x),
                                    382.5)
                        << "level " << level << " stage " << s << " slot " << p.slot;
                }
            if (layout.headOriginX == -17.5) {
                ++seen;
                EXPECT_FLOAT_EQ(toPixels(r.level->running._headBody[static_cast<std::size_t>(s - 1)]->GetPosition().x), 382.5)
                    << "level " << level << " stage " << s << " head piece";
            }
        }
    }
    // Without this the test would pass with nothing checked if no origin in the tables were -17.5.
    EXPECT_GT(seen, 0);
}

// Level::create is called directly, without a Rig, so that the stage can be 1000 wide: the centre
// moves to 500, and an offset of -17.5 would stand at 482.5.
TEST(StageSetup, CentreOffsetsFollowTheScreenWidthAndAbsoluteOriginsDoNot) {
    Stage wide(1000, 480);
    auto three = Level::create(level3Data(), plainSymbols(level3Data()), &wide);
    wide.click(150, 260);  // Start
    ASSERT_EQ(three->state(), LevelState::Playing);
    const BoxPlacement& first = level3Data().stages[0].placements[0];
    EXPECT_FLOAT_EQ(toPixels(three->running._box[static_cast<std::size_t>(first.slot - 1)].body->GetPosition().x),
                    500 + first.originX);
    // One level at a time: this one leaves the stage and is released before level one is created,
    // so the second click at the Start position meets level one alone.
    wide.removeChild(three.get());
    three.reset();

    auto one = Level::create(level1Data(), plainSymbols(level1Data()), &wide);
    wide.click(150, 260);
    ASSERT_EQ(one->state(), LevelState::Playing);
    EXPECT_FLOAT_EQ(toPixels(one->running._box[16].body->GetPosition().x), 355) << "slot 17 of level one";
    EXPECT_FLOAT_EQ(toPixels(one->running._floor->GetPosition().x), -400) << "the floor is absolute in every level";
}

}  // namespace
}  // namespace zelvo::test
