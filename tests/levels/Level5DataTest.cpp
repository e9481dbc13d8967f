// Level five's data checked against the level's own tables: slots, polygons,
// every stage's creation order and extents, and the contacts of its piles.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/Levels.h"
#include "support/StageBodies.h"

namespace zelvo {
namespace {

using namespace zelvo::test;

const LevelData& level() { return level5Data(); }

TEST(Level5Data, SlotsCarryTheirSymbolAndOnlySlotElevenIsFixed) {
    const SlotSymbol expected[] = {
        {"kotak1Sprite", true}, {"kotak1Sprite", true}, {"kotak1Sprite", true},
        {"kotak1Sprite", true}, {"kotak4Sprite", true}, {"kotak4Sprite", true},
        {"kotak6Sprite", true}, {"kotak2Sprite", true}, {"kotak2Sprite", true},
        {"kotak2Sprite", true}, {"kotak5Sprite", false},
    };
    expectSlotTable(level(), expected);
}

TEST(Level5Data, PolygonsAreThisLevelsShapes) {
    const PolygonVertices expected[] = {
        {"kotak1Sprite", rect(35, 35)},
        {"kotak4Sprite", {{17.5, 0}, {35, 14.5}, {35, 35}, {0, 35}, {0, 14.5}}},
        {"kotak6Sprite", rect(150, 35)},
        {"kotak2Sprite", rect(35, 100)},
        {"kotak5Sprite", rect(120, 35)},
        {"kotak3Sprite", rect(57, 57)},
        {"TngKananSprite", rect(35, 45)},  // 45 high in this level, not 46
        {"TngKiriSprite", rect(25, 35)},
        {"badanSprite", rect(55, 55)},
        {"kakiKananSprite", rect(54, 54)},
        {"kakiKiriSprite", rect(54, 54)},
    };
    expectPolygonVertices(level(), expected);
}

TEST(Level5Data, StagesPlaceTheListedSlotsWithOneRemovalPerRemovableBlock) {
    const StagePlacement expected[6] = {
        {4, {1, 2, 7, 8, 11}},
        {6, {1, 2, 3, 4, 7, 8, 11}},
        {6, {1, 2, 5, 6, 7, 8, 11}},
        {8, {1, 2, 5, 6, 7, 8, 9, 10, 11}},
        {8, {1, 2, 3, 4, 7, 8, 9, 10, 11}},
        {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    expectStagePlacements(level(), expected);
}

const std::vector<StageRow> kTables[6] = {
    {
        {8, -15, 20, 330, 430},
        {7, -75, 75, 295, 330},
        {1, -75, -40, 260, 295},
        {2, 40, 75, 260, 295},
        {11, -60, 60, 225, 260},
        {kHead, -28, 29, 168, 225},
    },
    {
        {1, -60, -25, 395, 430},
        {2, 25, 60, 395, 430},
        {3, -60, -25, 360, 395},
        {4, 25, 60, 360, 395},
        {7, -75, 75, 325, 360},
        {8, -15, 20, 225, 325},
        {11, -60, 60, 190, 225},
        {kHead, -17.5, 17.5, 155, 200},
    },
    {
        {1, -75, -40, 395, 430},
        {2, 40, 75, 395, 430},
        {7, -75, 75, 360, 395},
        {6, -60, -25, 325, 360},
        {5, 25, 60, 325, 360},
        {11, -60, 60, 290, 325},
        {8, -15, 20, 190, 290},
        {kHead, -15, 10, 155, 190},
    },
    {
        {8, -75, -40, 330, 430},
        {9, -15, 20, 330, 430},
        {10, 40, 75, 330, 430},
        {7, -75, 75, 295, 330},
        {1, -60, -25, 260, 295},
        {2, 25, 60, 260, 295},
        {6, -60, -25, 225, 260},
        {5, 25, 60, 225, 260},
        {11, -60, 60, 190, 225},
        {kHead, -25, 30, 135, 190},
    },
    {
        {8, -15, 20, 330, 430},
        {7, -75, 75, 295, 330},
        {1, -75, -40, 260, 295},
        {2, 40, 75, 260, 295},
        {9, -15, 20, 195, 295},
        {11, -57, 63, 160, 195},
        {3, -55, -20, 125, 160},
        {4, 25, 60, 125, 160},
        {10, -15, 20, 60, 160},
        {kHead, -15, 39, 6, 60},
    },
    {
        {6, -60, -25, 395, 430},
        {5, 25, 60, 395, 430},
        {11, -60, 60, 360, 395},
        {8, -60, -25, 260, 360},
        {9, 25, 60, 260, 360},
        {7, -75, 75, 225, 260},
        {1, -75, -40, 190, 225},
        {2, 40, 75, 190, 225},
        {10, -15, 20, 125, 225},
        {3, -15, 20, 90, 125},
        {4, -15, 20, 55, 90},
        {kHead, -17, 37, 1, 55},
    },
};

TEST(Level5Data, BodiesAreCreatedInTableOrderCoveringTheTablesExtents) {
    expectBodiesFollowTables(level(), kTables);
}

// What each body's bottom edge lies on: order numbers, 0 the floor, and the
// length of the shared edge (0: a point, the apex of a five-sided block).
TEST(Level5Data, EveryBodyRestsExactlyOnWhatItsTableNames) {
    const std::vector<Contact> expected[6] = {
        {{1, 0, 35}, {2, 1, 35}, {3, 2, 35}, {4, 2, 35}, {5, 3, 20}, {5, 4, 20}, {6, 5, 57}},
        // The head piece (order 8) sinks into the fixed plank instead: see below.
        {{1, 0, 35}, {2, 0, 35}, {3, 1, 35}, {4, 2, 35}, {5, 3, 35}, {5, 4, 35}, {6, 5, 35},
         {7, 6, 35}},
        {{1, 0, 35}, {2, 0, 35}, {3, 1, 35}, {3, 2, 35}, {4, 3, 35}, {5, 3, 35}, {6, 4, 0},
         {6, 5, 0}, {7, 6, 35}, {8, 7, 25}},
        {{1, 0, 35}, {2, 0, 35}, {3, 0, 35}, {4, 1, 35}, {4, 2, 35}, {4, 3, 35}, {5, 4, 35},
         {6, 4, 35}, {7, 5, 35}, {8, 6, 35}, {9, 7, 0}, {9, 8, 0}, {10, 9, 55}},
        {{1, 0, 35}, {2, 1, 35}, {3, 2, 35}, {4, 2, 35}, {5, 2, 35}, {6, 5, 35}, {7, 6, 35},
         {8, 6, 35}, {9, 6, 35}, {10, 9, 35}},
        {{1, 0, 35}, {2, 0, 35}, {3, 1, 0}, {3, 2, 0}, {4, 3, 35}, {5, 3, 35}, {6, 4, 35},
         {6, 5, 35}, {7, 6, 35}, {8, 6, 35}, {9, 6, 35}, {10, 9, 35}, {11, 10, 35},
         {12, 11, 35}},
    };
    expectContacts(level(), expected);
}

TEST(Level5Data, OnlyStageTwosHeadPieceStartsInsideAnotherBodyAndNothingTouchesSideways) {
    expectOnlyTheseStartOverlaps(level(), {{2, kHead, 11}});
    // The right hand's lower 10 px lie in the plank over its whole width.
    const auto bodies = stageBodies(level(), 2);
    const Body& plank = bodyOfSlot(bodies, 11);
    const Body& hand = bodyOfSlot(bodies, kHead);
    EXPECT_EQ(overlap(plank.ySpan(), hand.ySpan()), 10);
    EXPECT_EQ(overlap(plank.xSpan(), hand.xSpan()), hand.right() - hand.left());
}
TEST(Level5Data, HeadPiecesStartWhereTheLevelSays) {
    const HeadStart expected[] = {
        {1, 168, 225, 205, 372}, {2, 155, 200, 230, 382.5}, {3, 155, 190, 240, 385},
        {4, 135, 190, 240, 375}, {5, 6, 60, 370, 385},      {6, 1, 55, 375, 383},
    };
    expectHeadStarts(level(), expected);
}

// Overhangs (how far the upper body's edges stand out past the lower's), side
// gaps and apexes, x as offsets from c.
TEST(Level5Data, PilesKeepTheirNearValuesGapsAndApexes) {
    using M = Measure;
    const Fact facts[] = {
        {2, M::InsetLeft, 11, 8, 45}, {2, M::InsetRight, 11, 8, 40},  // fixed plank on the post alone
        {3, M::InsetLeft, kHead, 8, 0}, {3, M::InsetRight, kHead, 8, -10},  // flush left, 10 px short on the right
        {5, M::InsetLeft, 11, 9, 42}, {5, M::InsetRight, 11, 9, 43},  // c - 57: centre c + 3 over the post's c + 2.5
        {5, M::InsetLeft, kHead, 10, 0}, {5, M::InsetRight, kHead, 10, 19},
        {6, M::InsetLeft, kHead, 4, 2}, {6, M::InsetRight, kHead, 4, 17},  // c - 17
        {1, M::InsetLeft, 1, 7, 0}, {1, M::InsetRight, 2, 7, 0},  // squares flush with the plank's ends
        {5, M::HGap, 3, 10, 5}, {5, M::HGap, 10, 4, 5},  // the narrowest side gaps
        {4, M::HGap, 8, 9, 25}, {4, M::HGap, 9, 10, 20},
        {3, M::TipX, 6, 0, -42.5}, {3, M::TipY, 6, 0, 325},
        {3, M::TipX, 5, 0, 42.5}, {3, M::TipY, 5, 0, 325},
        {4, M::TipX, 6, 0, -42.5}, {4, M::TipY, 6, 0, 225},
        {4, M::TipX, 5, 0, 42.5}, {4, M::TipY, 5, 0, 225},
        {6, M::TipX, 6, 0, -42.5}, {6, M::TipY, 6, 0, 395},
        {6, M::TipX, 5, 0, 42.5}, {6, M::TipY, 5, 0, 395},
    };
    expectFacts(level(), facts);
}

}  // namespace
}  // namespace zelvo
