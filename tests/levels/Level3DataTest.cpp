// Level three's data checked against the geometry its piles are meant to have:
// every body is rebuilt from origin + polygon on an 800-pixel-wide stage.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "levels/Levels.h"
#include "support/StageBodies.h"

namespace {

using namespace zelvo;
using namespace zelvo::test;
using M = Measure;

constexpr int kFloor = Pile::kFloor;
// Slot number of the fixed plank; it must follow the false row of the slot table if slots are
// renumbered.
constexpr int kFixedSlot = 19;

const LevelData& data() { return level3Data(); }

TEST(Level3Data, SlotsCarryTheirSymbolAndOnlySlotNineteenIsFixed) {
    // Rows run in slot order from slot 1, so inserting one in the middle shifts the slot numbers
    // that the later tables use.
    const SlotSymbol rows[] = {
        {"kotak1Sprite", true}, {"kotak1Sprite", true}, {"kotak1Sprite", true}, {"kotak1Sprite", true},
        {"kotak1Sprite", true}, {"kotak1Sprite", true}, {"kotak2Sprite", true}, {"kotak2Sprite", true},
        {"kotak2Sprite", true}, {"kotak2Sprite", true}, {"kotak2Sprite", true}, {"kotak4Sprite", true},
        {"kotak4Sprite", true}, {"kotak4Sprite", true}, {"kotak4Sprite", true}, {"kotak6Sprite", true},
        {"kotak6Sprite", true}, {"kotak6Sprite", true}, {"kotak5Sprite", false},
    };
    expectSlotTable(data(), rows);
}

TEST(Level3Data, PolygonsAreThisLevelsShapes) {
    // Vertices are relative to a piece's own origin with y growing downwards, so the triangle
    // points up from a base at y 26. Shapes belong to the level, not to the symbol: kotak2Sprite
    // is a 35 by 100 post here and a 35 by 35 square in level one.
    const PolygonVertices rows[] = {
        {"kotak1Sprite", rect(35, 35)},
        {"kotak2Sprite", rect(35, 100)},
        {"kotak4Sprite", {{17.5, 0}, {35, 26}, {0, 26}}},
        {"kotak6Sprite", rect(150, 35)},
        {"kotak5Sprite", rect(120, 35)},
        {"kotak3Sprite", rect(35, 35)},
        {"TngKananSprite", rect(35, 46)},
        {"TngKiriSprite", rect(25, 35)},
        {"badanSprite", rect(35, 28)},
        {"kakiKananSprite", rect(28, 39)},
        {"kakiKiriSprite", rect(28, 39)},
    };
    expectPolygonVertices(data(), rows);
}

TEST(Level3Data, TriangleTipIsItsTopVertexMidway) {
    auto v = data().polygonOf("kotak4Sprite");
    // Counted because the loop checks x only at y 0: a polygon with no vertex there would pass
    // unnoticed, and a flat top with two would not be a tip.
    int tops = 0;
    for (const Point& p : v)
        if (p.y == 0) {
            ++tops;
            EXPECT_EQ(p.x, 17.5);
        }
    EXPECT_EQ(tops, 1);
}

TEST(Level3Data, StagesPlaceTheirSlotsWithMatchingAllowance) {
    // The first number is one less than the slots listed, since the fixed plank does not count:
    // stage 1 lists six and has 5. The last is the head piece's left edge from the stage centre,
    // so a 35-wide head at -17.5 is centred, and stage 6's 28-wide one at -15 ends at 13.
    const StagePlacement rows[6] = {
        {5, {1, 2, 12, 13, 16, 19}, -17.5},
        {9, {1, 2, 3, 12, 13, 14, 15, 16, 17, 19}, -17.5},
        {8, {1, 2, 7, 8, 12, 13, 16, 17, 19}, -17.5},
        {10, {1, 2, 7, 8, 12, 13, 14, 15, 16, 17, 19}, -17.5},
        {11, {1, 2, 7, 8, 9, 10, 11, 12, 13, 16, 17, 19}, -17.5},
        {12, {1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16, 19}, -15},
    };
    expectStagePlacements(data(), rows);
}

TEST(Level3Data, Stage5CreatesTopTierPost11Third) {
    // Both indexes start at zero, so this is the third piece created in stage 5. The table above
    // lists slots in ascending order and does not show creation order.
    EXPECT_EQ(data().stages[4].placements[2].slot, 11);
    Pile p(data(), 5);
    // Both edges meet at y 99: the post is 100 high and stands on plank 17, whose top is at 199.
    EXPECT_EQ(p.top(11), p.bottom(kFixedSlot));  // it carries the fixed plank
}

// Extents, tips, gaps and near values as the piles are described.
TEST(Level3Data, PilesHaveTheDescribedGeometry) {
    const int H = kHead;
    // Rows hold stage, measure, piece a, piece b and expected value. Measures of one piece put a
    // filler 0 in the b column, which does not mean the head piece there. Left, Right, Mid and
    // TipX are offsets from the stage centre; Top, Bottom and TipY are screen heights that grow
    // downwards to the floor at 430. In stage 1 two squares reach up to 360, the wide plank 325,
    // the 26-pixel triangles 299 and the fixed plank 264.
    const Fact facts[] = {
        // Stage 1
        {1, M::Left, 1, 0, -17.5}, {1, M::Right, 1, 0, 17.5}, {1, M::Bottom, 1, 0, 430},
        {1, M::Left, 2, 0, -17.5}, {1, M::Right, 2, 0, 17.5},
        {1, M::Left, 16, 0, -75}, {1, M::Right, 16, 0, 75},
        {1, M::Left, 12, 0, -75}, {1, M::Right, 13, 0, 73},
        {1, M::TipX, 12, 0, -57.5}, {1, M::TipX, 13, 0, 55.5},
        {1, M::TipY, 12, 0, 299}, {1, M::TipY, 13, 0, 299},
        {1, M::Left, 19, 0, -60}, {1, M::Right, 19, 0, 60},
        {1, M::Top, 19, 0, 264}, {1, M::Bottom, 19, 0, 299},
        {1, M::TipFromLeft, 19, 12, 2.5}, {1, M::TipFromRight, 19, 13, 4.5},
        {1, M::Mid, H, 0, 0}, {1, M::Bottom, H, 0, 264},
        // Stage 2
        {2, M::Left, 1, 0, -75}, {2, M::Right, 2, 0, 73},
        {2, M::TipX, 12, 0, -57.5}, {2, M::TipX, 13, 0, 55.5},
        {2, M::TipY, 12, 0, 369}, {2, M::TipY, 13, 0, 369},
        {2, M::Mid, 3, 0, 0}, {2, M::Mid, 17, 0, 0},
        {2, M::Left, 14, 0, -65}, {2, M::Right, 14, 0, -30},
        {2, M::Left, 15, 0, 28}, {2, M::Right, 15, 0, 63},
        {2, M::TipX, 14, 0, -47.5}, {2, M::TipX, 15, 0, 45.5},
        {2, M::TipY, 14, 0, 238}, {2, M::TipY, 15, 0, 238},
        {2, M::TipFromLeft, 19, 14, 12.5}, {2, M::TipFromRight, 19, 15, 14.5},
        {2, M::Mid, H, 0, 0}, {2, M::Bottom, H, 0, 203},
        // Stage 3
        {3, M::Top, 7, 0, 330}, {3, M::Bottom, 7, 0, 430},
        {3, M::Top, 8, 0, 330}, {3, M::Bottom, 8, 0, 430},
        {3, M::Left, 7, 0, -75}, {3, M::Right, 8, 0, 73},
        {3, M::Mid, 1, 0, 0}, {3, M::Mid, 2, 0, 0}, {3, M::Mid, 17, 0, 0},
        {3, M::TipX, 12, 0, -47.5}, {3, M::TipX, 13, 0, 45.5},
        {3, M::TipY, 12, 0, 164}, {3, M::TipY, 13, 0, 164},
        {3, M::Top, 19, 0, 138}, {3, M::Bottom, 19, 0, 173},
        {3, M::VGap, 19, 12, -9}, {3, M::VGap, 19, 13, -9},
        {3, M::Left, H, 0, -17.5}, {3, M::Right, H, 0, 7.5},
        {3, M::Mid, H, 0, -5}, {3, M::Bottom, H, 0, 138},
        // Stage 4
        {4, M::TipX, 12, 0, -57.5}, {4, M::TipX, 13, 0, 55.5},
        {4, M::TipY, 12, 0, 404}, {4, M::TipY, 13, 0, 404},
        {4, M::Left, 16, 0, -75}, {4, M::Right, 16, 0, 75},
        {4, M::Left, 7, 0, -75}, {4, M::Right, 8, 0, 73},
        {4, M::Left, 1, 0, -60}, {4, M::Right, 1, 0, -25},
        {4, M::Left, 2, 0, 23}, {4, M::Right, 2, 0, 58},
        {4, M::Left, 19, 0, -60}, {4, M::Right, 19, 0, 60}, {4, M::Top, 19, 0, 164},
        {4, M::Left, 14, 0, -60}, {4, M::Right, 15, 0, 58},
        {4, M::Bottom, H, 0, 157}, {4, M::VGap, H, 19, 7},
        {4, M::HGap, 14, H, 7.5}, {4, M::HGap, H, 15, 5.5}, {4, M::Mid, H, 0, 0},
        // Stage 5
        {5, M::Bottom, 7, 0, 430}, {5, M::Bottom, 8, 0, 430},
        {5, M::TipX, 12, 0, -57.5}, {5, M::TipX, 13, 0, 55.5},
        {5, M::TipY, 12, 0, 304}, {5, M::TipY, 13, 0, 304},
        {5, M::Left, 1, 0, -75}, {5, M::Right, 2, 0, 73},
        {5, M::Left, 9, 0, -60}, {5, M::Right, 9, 0, -25},
        {5, M::Left, 11, 0, -15}, {5, M::Right, 11, 0, 20},
        {5, M::Left, 10, 0, 23}, {5, M::Right, 10, 0, 58},
        {5, M::HGap, 9, 11, 10}, {5, M::HGap, 11, 10, 3},
        {5, M::Left, 19, 0, -60}, {5, M::Right, 19, 0, 60},
        {5, M::Top, 19, 0, 64}, {5, M::Bottom, 19, 0, 99},
        {5, M::Left, H, 0, -17.5}, {5, M::Right, H, 0, 10.5}, {5, M::Bottom, H, 0, 64},
        // Stage 6
        {6, M::Bottom, 1, 0, 430}, {6, M::Bottom, 2, 0, 430},
        {6, M::Left, 1, 0, -75}, {6, M::Right, 2, 0, 73},
        {6, M::TipX, 12, 0, -57.5}, {6, M::TipX, 13, 0, 55.5},
        {6, M::TipY, 12, 0, 264}, {6, M::TipY, 13, 0, 264},
        {6, M::Left, 19, 0, -60}, {6, M::Right, 19, 0, 60}, {6, M::Top, 19, 0, 229},
        {6, M::TipFromLeft, 19, 12, 2.5}, {6, M::TipFromRight, 19, 13, 4.5},
        {6, M::Left, 14, 0, -60}, {6, M::Right, 15, 0, 58},
        {6, M::Left, 7, 0, -15}, {6, M::Right, 7, 0, 20},
        {6, M::Top, 7, 0, 129}, {6, M::Bottom, 7, 0, 229},
        {6, M::HGap, 14, 7, 10}, {6, M::HGap, 7, 15, 3},
        {6, M::Left, H, 0, -15}, {6, M::Right, H, 0, 13}, {6, M::VGap, H, 19, 100},
    };
    // A negative gap is an overlap: in stage 3 the fixed plank's bottom is at 173 and the tips are
    // at 164, giving -9. TipFromLeft and TipFromRight measure inwards from the plank's ends, so a
    // tip at -57.5 under a plank starting at -60 gives 2.5, and positive values on both sides put
    // both tips under the plank.
    expectFacts(data(), facts);
}

// What each body rests on at set-up (-1 the floor, 0 the head piece).
TEST(Level3Data, EachBodyRestsOnWhatItShould) {
    const int F = kFloor, H = kHead;
    // A row names a stage, a piece and what lies directly under it, edge to edge. An empty set
    // therefore covers two cases: a piece hanging clear, like the stage 4 head, and one sunk into
    // what is below, like the stage 3 plank. That plank still supports the head, which meets its
    // top at 138.
    const Support rows[] = {
        {1, 1, {F}}, {1, 2, {1}}, {1, 16, {2}}, {1, 12, {16}}, {1, 13, {16}},
        {1, 19, {12, 13}}, {1, H, {19}},
        {2, 1, {F}}, {2, 2, {F}}, {2, 12, {1}}, {2, 13, {2}}, {2, 16, {12, 13}},
        {2, 3, {16}}, {2, 17, {3}}, {2, 14, {17}}, {2, 15, {17}}, {2, 19, {14, 15}}, {2, H, {19}},
        {3, 7, {F}}, {3, 8, {F}}, {3, 16, {7, 8}}, {3, 1, {16}}, {3, 2, {1}}, {3, 17, {2}},
        {3, 12, {17}}, {3, 13, {17}}, {3, 19, {}}, {3, H, {19}},  // 19 starts sunk into the tips
        {4, 12, {F}}, {4, 13, {F}}, {4, 16, {12, 13}}, {4, 7, {16}}, {4, 8, {16}},
        {4, 17, {7, 8}}, {4, 1, {17}}, {4, 2, {17}}, {4, 19, {1, 2}}, {4, 14, {19}},
        {4, 15, {19}}, {4, H, {}},  // the head piece starts 7 pixels up
        {5, 7, {F}}, {5, 8, {F}}, {5, 12, {7}}, {5, 13, {8}}, {5, 16, {12, 13}},
        {5, 1, {16}}, {5, 2, {16}}, {5, 17, {1, 2}}, {5, 9, {17}}, {5, 11, {17}},
        {5, 10, {17}}, {5, 19, {9, 10, 11}}, {5, H, {19}},
        {6, 1, {F}}, {6, 2, {F}}, {6, 3, {1}}, {6, 4, {2}}, {6, 16, {3, 4}}, {6, 5, {16}},
        {6, 6, {16}}, {6, 12, {5}}, {6, 13, {6}}, {6, 19, {12, 13}}, {6, 14, {19}},
        {6, 15, {19}}, {6, 7, {19}}, {6, H, {7}},
    };
    expectSupports(data(), rows);
}

TEST(Level3Data, OnlyStage3PlankStartsOverlappingItsTips) {
    // Triples are stage, lower slot, higher slot. Both come from plank 19 sinking 9 pixels into
    // tips 12 and 13, so raising the plank by that much would leave this set out of date.
    expectOnlyTheseStartOverlaps(data(), {{3, 12, 19}, {3, 13, 19}});
}

// Centre of mass of a carried load, as an offset from c, to the stated rounding.
TEST(Level3Data, LoadsBalanceAboutTheCentre) {
    const int H = kHead;
    // A row holds a stage, the carried pieces, the expected offset and the allowed error.
    // Weighting by area reproduces the values: in stage 3 the plank has 4200 at 0 and the 25 by 35
    // head 875 at -5, so -4375 / 5075 gives -0.86. The wider error of 0.05 goes with offsets given
    // to one decimal.
    const Load rows[] = {
        {1, {16, 12, 13, 19, H}, -0.08, 0.005},
        {2, {17, 14, 15, 19, H}, -0.08, 0.005},
        {3, {17, 12, 13, 19, H}, -0.47, 0.005},
        {3, {19, H}, -0.86, 0.005},
        {4, {16, 7, 8, 17, 1, 2, 19, 14, 15, H}, -0.4, 0.05},
        {5, {16, 1, 2, 17, 9, 10, 11, 19, H}, -0.2, 0.05},
        {6, {19, 14, 15, 7, H}, 0.7, 0.05},
    };
    expectLoads(data(), rows);
}

}  // namespace
