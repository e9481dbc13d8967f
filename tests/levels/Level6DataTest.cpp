// Level six's data checked against the level's own tables: slots, polygons,
// every stage's creation order and extents, and the contacts of its piles.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/Levels.h"
#include "support/StageBodies.h"

namespace zelvo {
namespace {

using namespace zelvo::test;

// Sits in the unnamed namespace, so this name stays private to the file and the other level tests
// can each define their own level() without a clash at link time.
const LevelData& level() { return level6Data(); }

TEST(Level6Data, SlotsCarryTheirSymbolAndOnlySlotElevenIsFixed) {
    // The position in the list is the slot number, counted from 1, so the last entry is slot 11.
    // Numbers don't carry over from level five: slot 8 is a long kotak6Sprite plank here and an
    // upright kotak2Sprite post there.
    const SlotSymbol expected[] = {
        {"kotak1Sprite", true}, {"kotak1Sprite", true}, {"kotak1Sprite", true},
        {"kotak1Sprite", true}, {"kotak4Sprite", true}, {"kotak4Sprite", true},
        {"kotak6Sprite", true}, {"kotak6Sprite", true}, {"kotak2Sprite", true},
        {"kotak2Sprite", true}, {"kotak5Sprite", false},
    };
    expectSlotTable(level(), expected);
}

TEST(Level6Data, PolygonsAreThisLevelsShapes) {
    // Vertices are in the shape's own coordinates, y downwards, so the triangle's point (17.5, 0)
    // is at its top. The six rows from kotak3Sprite on belong to no slot; taken in order, their
    // sizes match the head rows of stages 1 to 6 in kTables.
    const PolygonVertices expected[] = {
        {"kotak1Sprite", rect(35, 35)},
        {"kotak4Sprite", {{17.5, 0}, {35, 35}, {0, 35}}},  // the level's only triangle
        {"kotak6Sprite", rect(150, 35)},
        {"kotak2Sprite", rect(35, 100)},
        {"kotak5Sprite", rect(120, 35)},
        {"kotak3Sprite", rect(55, 55)},
        {"TngKananSprite", rect(35, 46)},
        {"TngKiriSprite", rect(35, 35)},
        {"badanSprite", rect(35, 35)},
        {"kakiKananSprite", rect(28, 39)},
        {"kakiKiriSprite", rect(28, 39)},
    };
    expectPolygonVertices(level(), expected);
}

TEST(Level6Data, StagesPlaceTheListedSlotsWithOneRemovalPerRemovableBlock) {
    // The first number is the stage's removals, which equals the listed slots without the fixed
    // slot 11: stage 3 lists seven and allows 6. Slots are listed in ascending order here, not in
    // creation order; stage 3 in fact creates slot 9 first.
    const StagePlacement expected[6] = {
        {4, {1, 2, 3, 4, 11}},
        {8, {1, 2, 3, 4, 5, 6, 7, 8, 11}},
        {6, {1, 5, 6, 7, 9, 10, 11}},
        {7, {1, 2, 5, 6, 7, 9, 10, 11}},
        {8, {1, 2, 5, 6, 7, 8, 9, 10, 11}},
        {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    expectStagePlacements(level(), expected);
}

// Columns are slot, left and right as offsets from c, then top and bottom in absolute y, with the
// floor at 430. A row's place in its stage, counted from 1, is the order number used by the
// contacts below. A body rests where its bottom equals the top of the one under it, so changing a
// height moves every row it carries, along with the contacts, head starts and facts that depend on
// it.
const std::vector<StageRow> kTables[6] = {
    {
        {1, -15, 20, 395, 430},
        {11, -60, 60, 360, 395},
        {2, -15, 20, 325, 360},
        {3, -15, 20, 290, 325},
        {4, -15, 20, 255, 290},
        {kHead, -20, 35, 200, 255},
    },
    {
        {1, -75, -40, 395, 430},
        {2, 38, 73, 395, 430},
        {7, -75, 75, 360, 395},
        {3, -75, -40, 325, 360},
        {4, 38, 73, 325, 360},
        {8, -75, 75, 290, 325},
        {5, -60, -25, 255, 290},
        {6, 25, 60, 255, 290},
        {11, -60, 60, 220, 255},
        {kHead, -17.5, 17.5, 174, 220},
    },
    {
        {9, -15, 20, 330, 430},
        {7, -75, 75, 295, 330},
        {5, -75, -40, 260, 295},
        {6, 40, 75, 260, 295},
        {1, -15, 20, 260, 295},
        {11, -60, 60, 225, 260},
        {10, -15, 20, 125, 225},
        {kHead, -15, 20, 90, 125},
    },
    {
        {9, -15, 20, 330, 430},
        {7, -75, 75, 295, 330},
        {1, -15, 20, 260, 295},
        {2, -15, 20, 225, 260},
        {11, -60, 60, 190, 225},
        {10, -15, 20, 90, 190},
        {5, -60, -25, 155, 190},
        {6, 25, 60, 155, 190},
        {kHead, -15, 20, 55, 90},
    },
    {
        {11, -60, 60, 395, 430},
        {1, -15, 20, 360, 395},
        {2, -15, 20, 325, 360},
        {7, -75, 75, 290, 325},
        {9, -75, -40, 190, 290},
        {10, 40, 75, 190, 290},
        {8, -75, 75, 155, 190},
        {5, -75, -40, 120, 155},
        {6, 40, 75, 120, 155},
        {kHead, -15, 13, 116, 155},
    },
    {
        {1, -15, 20, 395, 430},
        {2, -15, 20, 360, 395},
        {11, -60, 60, 325, 360},
        {9, -60, -25, 225, 325},
        {10, 25, 60, 225, 325},
        {7, -75, 75, 190, 225},
        {3, -15, 20, 155, 190},
        {4, -15, 20, 120, 155},
        {8, -75, 75, 85, 120},
        {5, -75, -40, 50, 85},
        {6, 40, 75, 50, 85},
        {kHead, -15, 13, 46, 85},
    },
};

TEST(Level6Data, BodiesAreCreatedInTableOrderCoveringTheTablesExtents) {
    expectBodiesFollowTables(level(), kTables);
}

// What each body's bottom edge lies on: order numbers, 0 the floor, and the
// length of the shared edge (0: a point, a triangle's apex). Edge contacts run
// the full width of the narrower body.
TEST(Level6Data, EveryBodyRestsExactlyOnWhatItsTableNames) {
    // Each entry is upper order, lower order, shared length. These are row positions, not slots:
    // in stage 2, {9, 7, 0} is the fixed plank, row 9, on the apex of slot 5, row 7. In stage 5
    // the head piece, row 10, stands between the two triangles directly on the long plank, row 7,
    // over its own width of 28.
    const std::vector<Contact> expected[6] = {
        {{1, 0, 35}, {2, 1, 35}, {3, 2, 35}, {4, 3, 35}, {5, 4, 35}, {6, 5, 35}},
        {{1, 0, 35}, {2, 0, 35}, {3, 1, 35}, {3, 2, 35}, {4, 3, 35}, {5, 3, 35}, {6, 4, 35},
         {6, 5, 35}, {7, 6, 35}, {8, 6, 35}, {9, 7, 0}, {9, 8, 0}, {10, 9, 35}},
        {{1, 0, 35}, {2, 1, 35}, {3, 2, 35}, {4, 2, 35}, {5, 2, 35}, {6, 3, 0}, {6, 4, 0},
         {6, 5, 35}, {7, 6, 35}, {8, 7, 35}},
        {{1, 0, 35}, {2, 1, 35}, {3, 2, 35}, {4, 3, 35}, {5, 4, 35}, {6, 5, 35}, {7, 5, 35},
         {8, 5, 35}, {9, 6, 35}},
        {{1, 0, 120}, {2, 1, 35}, {3, 2, 35}, {4, 3, 35}, {5, 4, 35}, {6, 4, 35}, {7, 5, 35},
         {7, 6, 35}, {8, 7, 35}, {9, 7, 35}, {10, 7, 28}},
        // The fixed plank (order 3) lies on the one square of slot 2 only.
        {{1, 0, 35}, {2, 1, 35}, {3, 2, 35}, {4, 3, 35}, {5, 3, 35}, {6, 4, 35}, {6, 5, 35},
         {7, 6, 35}, {8, 7, 35}, {9, 8, 35}, {10, 9, 35}, {11, 9, 35}, {12, 9, 28}},
    };
    expectContacts(level(), expected);
}

// The empty list excuses no pair at all, unlike level five, where one head piece is named as
// starting inside the plank.
TEST(Level6Data, NoBodyStartsInsideOrBesideAnother) { expectOnlyTheseStartOverlaps(level(), {}); }
TEST(Level6Data, HeadPiecesStartWhereTheLevelSays) {
    // Columns are stage, top, bottom, height of the bottom above the floor, and left edge in
    // absolute x. For stage 1 the bottom is 255, so the height is 430 - 255 = 175, and the left
    // edge is 400 - 20 = 380.
    const HeadStart expected[] = {
        {1, 200, 255, 175, 380}, {2, 174, 220, 210, 382.5}, {3, 90, 125, 305, 385},
        {4, 55, 90, 340, 385},   {5, 116, 155, 275, 385},   {6, 46, 85, 345, 385},
    };
    // y grows downwards, so the highest point is the smallest top, and the large start value gives
    // way to the first body seen. The scan finds only a value, not its owner; row six of the table
    // above ties 46 to the head piece. The next highest are stage 6's triangles at 50.
    double highestTop = 1e9;
    for (int s = 1; s <= 6; ++s)
        for (const auto& b : stageBodies(level(), s)) highestTop = std::min(highestTop, b.top());
    EXPECT_EQ(highestTop, 46) << "stage 6's head piece starts highest";

    expectHeadStarts(level(), expected);
}

// Overhangs (how far the upper body's edges stand out past the lower's), side
// gaps and apexes, x as offsets from c.
TEST(Level6Data, PilesKeepTheirNearValuesGapsAndApexes) {
    using M = Measure;
    // These rows name slots, not order numbers. An inset is measured outwards from the lower
    // body's edge: in stage 1 the plank spans -60 to 60 and the square -15 to 20, giving 45 and
    // 40, uneven because the square's centre is at c + 2.5. HGap takes the left body first. The
    // tip rows use one body, so their second slot is 0: slot 5 in stage 2 starts at -60, which
    // puts its tip at -60 + 17.5 = -42.5.
    const Fact facts[] = {
        {1, M::InsetLeft, 11, 1, 45}, {1, M::InsetRight, 11, 1, 40},
        {1, M::InsetLeft, kHead, 4, 5}, {1, M::InsetRight, kHead, 4, 15},  // head at c - 20
        {3, M::InsetLeft, 7, 9, 60}, {3, M::InsetRight, 7, 9, 55},
        {4, M::InsetLeft, 7, 9, 60}, {4, M::InsetRight, 7, 9, 55},
        {5, M::InsetLeft, 7, 2, 60}, {5, M::InsetRight, 7, 2, 55},
        {6, M::InsetLeft, 8, 4, 60}, {6, M::InsetRight, 8, 4, 55},
        {4, M::InsetLeft, 11, 2, 45}, {4, M::InsetRight, 11, 2, 40},
        {6, M::InsetLeft, 11, 2, 45}, {6, M::InsetRight, 11, 2, 40},
        {5, M::InsetLeft, 8, 9, 0}, {5, M::InsetRight, 8, 10, 0},  // flush with both posts' outer edges
        {6, M::InsetLeft, 7, 9, 15}, {6, M::InsetRight, 7, 10, 15},
        {2, M::InsetLeft, 7, 1, 0}, {2, M::InsetRight, 7, 2, 2},  // right-hand squares at c + 38
        {2, M::InsetLeft, 8, 3, 0}, {2, M::InsetRight, 8, 4, 2},
        {2, M::InsetLeft, 11, 5, 0}, {2, M::InsetRight, 11, 6, 0},
        {3, M::InsetLeft, 5, 7, 0}, {3, M::InsetRight, 6, 7, 0},
        {5, M::InsetLeft, 5, 8, 0}, {5, M::InsetRight, 6, 8, 0},
        {6, M::InsetLeft, 5, 8, 0}, {6, M::InsetRight, 6, 8, 0},
        {4, M::InsetLeft, 5, 11, 0}, {4, M::InsetRight, 6, 11, 0},
        {6, M::InsetLeft, 9, 11, 0}, {6, M::InsetRight, 10, 11, 0},
        {3, M::HGap, 5, 1, 25}, {3, M::HGap, 1, 6, 20}, {4, M::HGap, 5, 10, 10},
        {4, M::HGap, 10, 6, 5}, {5, M::HGap, 9, 10, 80}, {6, M::HGap, 9, 10, 50},
        {2, M::TipX, 5, 0, -42.5}, {2, M::TipY, 5, 0, 255},
        {2, M::TipX, 6, 0, 42.5}, {2, M::TipY, 6, 0, 255},
        {3, M::TipX, 5, 0, -57.5}, {3, M::TipY, 5, 0, 260},
        {3, M::TipX, 6, 0, 57.5}, {3, M::TipY, 6, 0, 260},
    };
    expectFacts(level(), facts);
}

}  // namespace
}  // namespace zelvo
