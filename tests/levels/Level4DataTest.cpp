// Level four's data checked against the geometry its piles are meant to have:
// every body is rebuilt from origin + polygon on an 800-pixel-wide stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "levels/Levels.h"
#include "support/StageBodies.h"

namespace {

using namespace zelvo;
using namespace zelvo::test;
using M = Measure;

constexpr int kFloor = Pile::kFloor;

const LevelData& data() { return level4Data(); }

TEST(Level4Data, SlotsCarryTheirSymbolAndOnlySlotThirteenIsFixed) {
    // Slots 4 to 7 are the five-sided pieces, 8 to 10 the posts, 11 and 12 the wide planks and 13
    // the fixed plank. The tables below write these numbers out, so a renumbering has to reach
    // them too.
    const SlotSymbol rows[] = {
        {"kotak1Sprite", true}, {"kotak1Sprite", true}, {"kotak1Sprite", true}, {"kotak4Sprite", true},
        {"kotak4Sprite", true}, {"kotak4Sprite", true}, {"kotak4Sprite", true}, {"kotak2Sprite", true},
        {"kotak2Sprite", true}, {"kotak2Sprite", true}, {"kotak6Sprite", true}, {"kotak6Sprite", true},
        {"kotak5Sprite", false},
    };
    expectSlotTable(data(), rows);
}

TEST(Level4Data, PolygonsAreThisLevelsShapes) {
    // The five-sided piece fills a 35 by 35 box, yet a level plank laid on it meets it at one
    // point, the tip at x 17.5. kotak3Sprite and badanSprite are larger here than in level three,
    // 57 and 55 wide, and the head extents expected in stages 1 and 4 have exactly those widths.
    const PolygonVertices rows[] = {
        {"kotak1Sprite", rect(35, 35)},
        {"kotak2Sprite", rect(35, 100)},
        {"kotak4Sprite", {{17.5, 0}, {35, 14.5}, {35, 35}, {0, 35}, {0, 14.5}}},
        {"kotak6Sprite", rect(150, 35)},
        {"kotak5Sprite", rect(120, 35)},
        {"kotak3Sprite", rect(57, 57)},
        {"TngKananSprite", rect(35, 46)},
        {"TngKiriSprite", rect(25, 35)},
        {"badanSprite", rect(55, 55)},
        {"kakiKananSprite", rect(28, 39)},
        {"kakiKiriSprite", rect(28, 39)},
    };
    expectPolygonVertices(data(), rows);
}

// Straight sides up to y 14.5, then two roof edges meeting at the tip.
TEST(Level4Data, FiveSidedPieceHasUprightSidesAndAMidwayTip) {
    auto v = data().polygonOf("kotak4Sprite");
    // Exact comparison works because 17.5, 14.5 and the whole numbers have exact binary values.
    // The search accepts a vertex at any position, so the order of the list does not matter here,
    // and an empty polygon fails the checks below.
    auto has = [&](double x, double y) {
        return std::any_of(v.begin(), v.end(), [&](const Point& p) { return p.x == x && p.y == y; });
    };
    EXPECT_TRUE(has(17.5, 0));
    // The shoulders share their x with the base corners at y 35, which is what makes the sides
    // upright.
    EXPECT_TRUE(has(0, 14.5));
    EXPECT_TRUE(has(35, 14.5));
    EXPECT_TRUE(has(0, 35));
    EXPECT_TRUE(has(35, 35));
}

TEST(Level4Data, StagesPlaceTheirSlotsWithMatchingAllowance) {
    // Stage 6 places all thirteen slots, hence 12 movable pieces. The head's left edge does not
    // always centre it: the 57-wide head of stage 1 runs from -28 to 29, with its middle at 0.5,
    // and the 25-wide head of stage 3 runs from -15 to 10, with its middle at -2.5.
    const StagePlacement rows[6] = {
        {5, {1, 2, 4, 5, 11, 13}, -28},
        {6, {1, 2, 3, 4, 5, 11, 13}, -17.5},
        {8, {1, 2, 4, 5, 8, 9, 10, 11, 13}, -15},
        {8, {1, 2, 4, 5, 6, 7, 8, 11, 13}, -25},
        {10, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 13}, -15},
        {12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, -15},
    };
    expectStagePlacements(data(), rows);
}

// Extents, tips, gaps and near values as the piles are described.
TEST(Level4Data, PilesHaveTheDescribedGeometry) {
    const int H = kHead;
    // InsetLeft and InsetRight tell how far b's edge lies inside a's: in stage 1 plank 11 ends at
    // 75 and piece 5 at 74, so the right inset is 1. Heights add up from the floor at 430. In
    // stage 6 three 35-pixel squares reach 325 while the posts beside them stop at 330, so plank
    // 11 clears the posts by 5. Changing the height of one shape therefore moves whatever is
    // stacked on it, and those rows with it.
    const Fact facts[] = {
        // Stage 1
        {1, M::Bottom, 1, 0, 430}, {1, M::Mid, 1, 0, 0}, {1, M::Mid, 2, 0, 0},
        {1, M::Left, 11, 0, -75}, {1, M::Right, 11, 0, 75},
        {1, M::Top, 11, 0, 325}, {1, M::Bottom, 11, 0, 360}, {1, M::Mid, 11, 0, 0},
        {1, M::Left, 4, 0, -75}, {1, M::Right, 4, 0, -40},
        {1, M::Left, 5, 0, 39}, {1, M::Right, 5, 0, 74},
        {1, M::InsetLeft, 11, 4, 0}, {1, M::InsetRight, 11, 5, 1}, {1, M::HGap, 4, 5, 79},
        {1, M::Left, 13, 0, -60}, {1, M::Right, 13, 0, 60},
        {1, M::Top, 13, 0, 255}, {1, M::Bottom, 13, 0, 290},
        {1, M::TipX, 4, 0, -57.5}, {1, M::TipX, 5, 0, 56.5},
        {1, M::TipFromLeft, 13, 4, 2.5}, {1, M::TipFromRight, 13, 5, 3.5},
        {1, M::Left, H, 0, -28}, {1, M::Right, H, 0, 29}, {1, M::Mid, H, 0, 0.5},
        {1, M::Bottom, H, 0, 255}, {1, M::InsetLeft, 13, H, 32}, {1, M::InsetRight, 13, H, 31},
        // Stage 2
        {2, M::Left, 4, 0, -75}, {2, M::Right, 4, 0, -40},
        {2, M::Left, 5, 0, 39}, {2, M::Right, 5, 0, 74},
        {2, M::Bottom, 4, 0, 430}, {2, M::Bottom, 5, 0, 430},
        {2, M::Top, 11, 0, 360}, {2, M::Bottom, 11, 0, 395},
        {2, M::TipX, 4, 0, -57.5}, {2, M::TipX, 5, 0, 56.5},
        {2, M::Mid, 1, 0, 0}, {2, M::Mid, 2, 0, 0},
        {2, M::Top, 13, 0, 255}, {2, M::Bottom, 13, 0, 290}, {2, M::Mid, 13, 0, 0},
        {2, M::Mid, 3, 0, 0}, {2, M::Left, H, 0, -17.5}, {2, M::Right, H, 0, 17.5},
        {2, M::Bottom, H, 0, 220}, {2, M::VGap, H, 13, 35},
        // Stage 3
        {3, M::Left, 8, 0, -74}, {3, M::Right, 8, 0, -39},
        {3, M::Left, 9, 0, -15}, {3, M::Right, 9, 0, 20},
        {3, M::Left, 10, 0, 39.8}, {3, M::Right, 10, 0, 74.8},
        {3, M::Bottom, 8, 0, 430}, {3, M::Bottom, 9, 0, 430}, {3, M::Bottom, 10, 0, 430},
        {3, M::HGap, 8, 9, 24}, {3, M::HGap, 9, 10, 19.8},
        {3, M::Left, 11, 0, -75}, {3, M::Right, 11, 0, 75},
        {3, M::Top, 11, 0, 295}, {3, M::Bottom, 11, 0, 330},
        {3, M::InsetLeft, 11, 8, 1}, {3, M::InsetRight, 11, 10, 0.2},
        {3, M::Left, 1, 0, -15}, {3, M::Right, 1, 0, 20}, {3, M::Left, 2, 0, -15},
        {3, M::Top, 13, 0, 190}, {3, M::Bottom, 13, 0, 225},
        {3, M::Left, 4, 0, -60}, {3, M::Right, 4, 0, -25},
        {3, M::Left, 5, 0, 24}, {3, M::Right, 5, 0, 59},
        {3, M::Left, H, 0, -15}, {3, M::Right, H, 0, 10}, {3, M::Bottom, H, 0, 190},
        {3, M::HGap, 4, H, 10}, {3, M::HGap, H, 5, 14},
        // Stage 4
        {4, M::Bottom, 1, 0, 430}, {4, M::Mid, 2, 0, 0},
        {4, M::Left, 11, 0, -75}, {4, M::Right, 11, 0, 75},
        {4, M::Top, 11, 0, 325}, {4, M::Bottom, 11, 0, 360}, {4, M::Mid, 11, 0, 0},
        {4, M::InsetLeft, 11, 4, 0}, {4, M::InsetRight, 11, 5, 1},
        {4, M::Left, 8, 0, -17.5}, {4, M::Right, 8, 0, 17.5},
        {4, M::HGap, 4, 8, 22.5}, {4, M::HGap, 8, 5, 21.5},
        {4, M::Left, 13, 0, -60}, {4, M::Right, 13, 0, 60}, {4, M::Mid, 13, 0, 0},
        {4, M::Top, 13, 0, 190}, {4, M::Bottom, 13, 0, 225},
        {4, M::VGap, 13, 4, 65}, {4, M::VGap, 13, 5, 65},
        {4, M::TipFromLeft, 13, 4, 2.5}, {4, M::TipFromRight, 13, 5, 3.5},  // both under it
        {4, M::Left, 6, 0, -60}, {4, M::Right, 6, 0, -25},
        {4, M::Left, 7, 0, 24}, {4, M::Right, 7, 0, 59},
        {4, M::InsetLeft, 13, 6, 0}, {4, M::InsetRight, 13, 7, 1},
        {4, M::Left, H, 0, -25}, {4, M::Right, H, 0, 30}, {4, M::Bottom, H, 0, 190},
        {4, M::HGap, 6, H, 0}, {4, M::HGap, H, 7, -6},  // touches 6, 6 pixels into 7
        // Stage 5
        {5, M::Left, 1, 0, -74}, {5, M::Right, 1, 0, -39},
        {5, M::Left, 2, 0, 39}, {5, M::Right, 2, 0, 74},
        {5, M::Bottom, 1, 0, 430}, {5, M::Bottom, 2, 0, 430},
        {5, M::Left, 4, 0, -75}, {5, M::Right, 4, 0, -40},
        {5, M::Left, 5, 0, 39}, {5, M::Right, 5, 0, 74}, {5, M::InsetLeft, 4, 1, 1},
        {5, M::Left, 11, 0, -75}, {5, M::Right, 11, 0, 75},
        {5, M::Top, 11, 0, 325}, {5, M::Bottom, 11, 0, 360},
        {5, M::TipX, 4, 0, -57.5}, {5, M::TipX, 5, 0, 56.5},
        {5, M::Left, 8, 0, -55}, {5, M::Right, 8, 0, -20},
        {5, M::Left, 9, 0, -15}, {5, M::Right, 9, 0, 20},
        {5, M::Left, 10, 0, 25}, {5, M::Right, 10, 0, 60},
        {5, M::HGap, 8, 9, 5}, {5, M::HGap, 9, 10, 5},
        {5, M::Left, 6, 0, -55}, {5, M::Right, 6, 0, -20},
        {5, M::Left, 7, 0, 25}, {5, M::Right, 7, 0, 60},
        {5, M::TipX, 6, 0, -37.5}, {5, M::TipX, 7, 0, 42.5},
        {5, M::Left, 13, 0, -60}, {5, M::Right, 13, 0, 60},
        {5, M::Top, 13, 0, 155}, {5, M::Bottom, 13, 0, 190}, {5, M::VGap, 13, 9, 35},
        {5, M::Left, H, 0, -15}, {5, M::Right, H, 0, 13}, {5, M::Bottom, H, 0, 155},
        // Stage 6
        {6, M::Left, 8, 0, -74}, {6, M::Right, 8, 0, -39},
        {6, M::Left, 9, 0, 38.9}, {6, M::Right, 9, 0, 73.9},
        {6, M::Bottom, 8, 0, 430}, {6, M::Bottom, 9, 0, 430}, {6, M::Bottom, 1, 0, 430},
        {6, M::Left, 1, 0, -17.5}, {6, M::Right, 1, 0, 17.5}, {6, M::Top, 3, 0, 325},
        {6, M::HGap, 8, 1, 21.5}, {6, M::HGap, 1, 9, 21.4},
        {6, M::Left, 11, 0, -75}, {6, M::Right, 11, 0, 75}, {6, M::Mid, 11, 0, 0},
        {6, M::Top, 11, 0, 290}, {6, M::Bottom, 11, 0, 325},
        {6, M::VGap, 11, 8, 5}, {6, M::VGap, 11, 9, 5},
        {6, M::InsetLeft, 11, 8, 1}, {6, M::InsetRight, 11, 9, 1.1},
        {6, M::InsetLeft, 11, 4, 0}, {6, M::InsetRight, 11, 5, 1},
        {6, M::Left, 12, 0, -75}, {6, M::Right, 12, 0, 75},
        {6, M::Top, 12, 0, 220}, {6, M::Bottom, 12, 0, 255},
        {6, M::TipX, 4, 0, -57.5}, {6, M::TipX, 5, 0, 56.5},
        {6, M::Left, 6, 0, -60}, {6, M::Right, 6, 0, -25},
        {6, M::Left, 10, 0, -15}, {6, M::Right, 10, 0, 20},
        {6, M::Left, 7, 0, 24}, {6, M::Right, 7, 0, 59},
        {6, M::HGap, 6, 10, 10}, {6, M::HGap, 10, 7, 4},
        {6, M::Left, 13, 0, -60}, {6, M::Right, 13, 0, 60}, {6, M::Mid, 13, 0, 0},
        {6, M::Top, 13, 0, 85}, {6, M::Bottom, 13, 0, 120}, {6, M::Mid, 10, 0, 2.5},
        {6, M::VGap, 13, 6, 65}, {6, M::VGap, 13, 7, 65},
        {6, M::Left, H, 0, -15}, {6, M::Right, H, 0, 13}, {6, M::Bottom, H, 0, 85},
    };
    // The gaps under the fixed plank show which pieces carry it. In stage 4 post 8 holds its
    // bottom at 225 while the tips of 4 and 5 stop at 290, leaving 65; in stage 5 it lies on the
    // tips of 6 and 7, 35 above post 9. The -6 in stage 4 is the head's right edge at 30 against
    // piece 7's left edge at 24.
    expectFacts(data(), facts);
}

// What each body rests on at set-up (-1 the floor, 0 the head piece).
TEST(Level4Data, EachBodyRestsOnWhatItShould) {
    const int F = kFloor, H = kHead;
    // Contact at a tip counts as support, so a plank can rest on 4 and 5. Pieces that stop short
    // are left out: in stage 6 plank 11 lists square 3 but not posts 8 and 9, which end 5 pixels
    // below it. The stage 4 head runs into piece 7 from the side, so its support is still the
    // plank that both stand on.
    const Support rows[] = {
        {1, 1, {F}}, {1, 2, {1}}, {1, 11, {2}}, {1, 4, {11}}, {1, 5, {11}},
        {1, 13, {4, 5}}, {1, H, {13}},
        {2, 4, {F}}, {2, 5, {F}}, {2, 11, {4, 5}}, {2, 1, {11}}, {2, 2, {1}},
        {2, 13, {2}}, {2, 3, {13}}, {2, H, {3}},
        {3, 8, {F}}, {3, 9, {F}}, {3, 10, {F}}, {3, 11, {8, 9, 10}}, {3, 1, {11}},
        {3, 2, {1}}, {3, 13, {2}}, {3, 4, {13}}, {3, 5, {13}}, {3, H, {13}},
        {4, 1, {F}}, {4, 2, {1}}, {4, 11, {2}}, {4, 4, {11}}, {4, 8, {11}}, {4, 5, {11}},
        {4, 13, {8}}, {4, 6, {13}}, {4, 7, {13}}, {4, H, {13}},
        {5, 1, {F}}, {5, 2, {F}}, {5, 4, {1}}, {5, 5, {2}}, {5, 11, {4, 5}},
        {5, 8, {11}}, {5, 9, {11}}, {5, 10, {11}}, {5, 6, {8}}, {5, 7, {10}},
        {5, 13, {6, 7}}, {5, H, {13}},
        {6, 8, {F}}, {6, 9, {F}}, {6, 1, {F}}, {6, 2, {1}}, {6, 3, {2}}, {6, 11, {3}},
        {6, 4, {11}}, {6, 5, {11}}, {6, 12, {4, 5}}, {6, 6, {12}}, {6, 10, {12}},
        {6, 7, {12}}, {6, 13, {10}}, {6, H, {13}},
    };
    expectSupports(data(), rows);
}

TEST(Level4Data, OnlyStage4HeadStartsOverlappingPiece7AndBesidePiece6) {
    // The first set holds overlapping pairs, the second pairs that touch side by side. Both come
    // from the 55-wide head of stage 4, which starts at -25, where piece 6 ends, and reaches 30,
    // past the start of piece 7 at 24. Moving it left by one pixel would turn the contact with 6
    // into an overlap as well.
    expectOnlyTheseStartOverlaps(data(), {{4, kHead, 7}}, {{4, kHead, 6}});
}

// Centre of mass of a carried load, as an offset from c, to the stated rounding.
TEST(Level4Data, LoadsBalanceAboutTheCentre) {
    const int H = kHead;
    // Areas again serve as weights. In stage 4 the plank has 4200 at 0, pieces 6 and 7 have 971.25
    // each at -42.5 and 41.5, and the head has 3025 at 2.5, so 6591.25 / 9167.5 gives 0.72. Stage
    // 2 is symmetric and can use the tight tolerance. Stage 1's 0 is a rounded value: the load
    // comes to about 0.045, just inside its 0.05, so a small shift of a piece there can fail this
    // row.
    const Load rows[] = {
        {1, {11, 4, 5, 13, H}, 0, 0.05},
        {2, {13, 3, H}, 0, Pile::kTolerance},
        {3, {13, 4, 5, H}, -0.45, 0.005},
        {4, {13, 6, 7, H}, 0.72, 0.005},
        {5, {13, H}, -0.21, 0.005},
        {6, {13, H}, -0.21, 0.005},
    };
    expectLoads(data(), rows);
}

}  // namespace
