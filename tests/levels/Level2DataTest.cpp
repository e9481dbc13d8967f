// Level two's tables against the facts its piles are designed around,
// including the few-pixel start overlaps that some stages rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "levels/Levels.h"
#include "support/StageBodies.h"

namespace {

using zelvo::LevelData;
using zelvo::test::Body;
using zelvo::test::bodyOfSlotOrThrow;
using zelvo::test::expectPolygonVertices;
using zelvo::test::expectSlotTable;
using zelvo::test::expectStagePlacements;
using zelvo::test::kFloorTop;
using zelvo::test::kHead;
using zelvo::test::overlap;
using zelvo::test::Pile;
using zelvo::test::PolygonVertices;
using zelvo::test::rect;
using zelvo::test::SlotSymbol;
using zelvo::test::stageBodies;
using zelvo::test::StagePlacement;

constexpr double kEps = 1e-9;
constexpr int kFloor = Pile::kFloor;  // what a body on the floor rests on

const LevelData& level() { return zelvo::level2Data(); }

// Blocks in creation order, then the head piece; every level-two polygon is a
// rectangle, so a body is its bounding box.
std::vector<Body> boxes(int stage) { return stageBodies(level(), stage); }

const Body& find(const std::vector<Body>& all, int slot) { return bodyOfSlotOrThrow(all, slot); }

// ---------------------------------------------------------------------------

TEST(Level2Data, SlotsCarryTheirSymbolAndOnlySlotElevenIsFixed) {
    const SlotSymbol rows[] = {
        {"kotak1Sprite", true}, {"kotak1Sprite", true}, {"kotak1Sprite", true}, {"kotak1Sprite", true},
        {"kotak2Sprite", true}, {"kotak2Sprite", true}, {"kotak3Sprite", true}, {"kotak3Sprite", true},
        {"kotak4Sprite", true}, {"kotak4Sprite", true}, {"kotak5Sprite", false}, {"kotak6Sprite", true},
        {"kotak6Sprite", true}, {"kotak6Sprite", true}, {"kotak6Sprite", true},
    };
    expectSlotTable(level(), rows);
}

TEST(Level2Data, PolygonsAreThisLevelsRectangles) {
    const PolygonVertices rows[] = {
        {"kotak1Sprite", rect(35, 35)},   {"kotak2Sprite", rect(35, 35)},  {"kotak4Sprite", rect(150, 35)},
        {"kotak5Sprite", rect(120, 35)},  {"kotak6Sprite", rect(35, 100)}, {"kotak3Sprite", rect(35, 35)},
        {"TngKananSprite", rect(35, 46)}, {"TngKiriSprite", rect(25, 35)}, {"badanSprite", rect(40, 28)},
        {"kakiKananSprite", rect(28, 39)}, {"kakiKiriSprite", rect(28, 39)},
    };
    expectPolygonVertices(level(), rows);
}

TEST(Level2Data, StagesPlaceTheirSlotsOnceWithOneFixedPlank) {
    const StagePlacement rows[6] = {
        {6, {1, 2, 3, 4, 5, 9, 11}, 360, 220},
        {8, {1, 2, 3, 4, 10, 11, 12, 13, 14}, 410, 119},
        {8, {1, 2, 3, 9, 10, 11, 12, 13, 14}, 410, 120},
        {8, {1, 2, 9, 10, 11, 12, 13, 14, 15}, 395, 148},
        {8, {1, 2, 9, 10, 11, 12, 13, 14, 15}, 392, 94},
        {9, {1, 2, 3, 4, 9, 11, 12, 13, 14, 15}, 392, 59},
    };
    expectStagePlacements(level(), rows);
}

// Creation order is drawing order, so it matters even where the piles
// would stand the same in another order.
TEST(Level2Data, CreationOrder) {
    const std::vector<std::vector<int>> expected = {
        {1, 2, 3, 4, 9, 5, 11},
        {1, 12, 13, 2, 14, 10, 3, 4, 11},
        {1, 2, 10, 12, 13, 14, 9, 3, 11},
        {12, 13, 9, 1, 2, 11, 14, 15, 10},
        {9, 12, 13, 11, 14, 15, 1, 2, 10},
        {1, 2, 3, 4, 9, 12, 13, 11, 14, 15},
    };
    for (int stage = 1; stage <= 6; ++stage) {
        std::vector<int> slots;
        for (const auto& p : level().stages[stage - 1].placements) slots.push_back(p.slot);
        EXPECT_EQ(slots, expected[stage - 1]) << "stage " << stage;
    }
}

// Column positions the descriptions name outright.
TEST(Level2Data, NamedColumnPositions) {
    struct Case { int stage; int slot; double x; };
    const Case cases[] = {
        {1, 1, 305}, {1, 2, 305}, {1, 3, 418}, {1, 4, 418},
        {3, 12, 355}, {3, 14, 413}, {3, 13, 470},
        {6, 1, 380}, {6, 2, 405}, {6, 3, 380}, {6, 4, 405},
    };
    for (const auto& c : cases) {
        const auto all = boxes(c.stage);
        EXPECT_DOUBLE_EQ(find(all, c.slot).left(), c.x) << "stage " << c.stage << " slot " << c.slot;
    }
}

// Exactly these pairs start overlapping, over exactly these rectangles; every
// other pair of bodies starts apart or edge to edge.
TEST(Level2Data, StartOverlapsAreExactlyTheIntendedOnes) {
    struct Overlap { int a, b; double x0, x1, y0, y1; };
    const std::vector<std::pair<int, std::vector<Overlap>>> cases = {
        {1, {{11, 5, 360, 395, 290, 300}}},
        {2, {{10, 12, 355, 390, 295, 300}, {10, 2, 470, 505, 295, 300},
             {10, 3, 410, 445, 265, 270}}},
        {3, {}},
        {4, {{kHead, 14, 395, 400, 148, 176}}},
        {5, {{kHead, 10, 392, 420, 125, 133}}},
        {6, {{1, 2, 405, 415, 395, 430}, {3, 4, 405, 415, 360, 395},
             {kHead, 14, 392, 415, 90, 98}}},
    };
    std::set<std::tuple<int, int, int>> want;
    for (const auto& [stage, expected] : cases) {
        SCOPED_TRACE(stage);
        const auto all = boxes(stage);
        for (const auto& o : expected) {
            SCOPED_TRACE(testing::Message() << o.a << " vs " << o.b);
            want.insert({stage, std::min(o.a, o.b), std::max(o.a, o.b)});
            const Body& a = find(all, o.a);
            const Body& b = find(all, o.b);
            EXPECT_DOUBLE_EQ(std::max(a.left(), b.left()), o.x0);
            EXPECT_DOUBLE_EQ(std::min(a.right(), b.right()), o.x1);
            EXPECT_DOUBLE_EQ(std::max(a.top(), b.top()), o.y0);
            EXPECT_DOUBLE_EQ(std::min(a.bottom(), b.bottom()), o.y1);
        }
    }
    zelvo::test::expectOnlyTheseStartOverlaps(level(), want);
}

// What the piles' descriptions say stands on what, edge to edge.
TEST(Level2Data, BodiesRestOnWhatTheDescriptionsSay) {
    struct Case { int stage; int slot; std::set<int> on; };
    const Case cases[] = {
        {1, 1, {kFloor}}, {1, 3, {kFloor}}, {1, 2, {1}}, {1, 4, {3}}, {1, 9, {2, 4}}, {1, 5, {9}},
        {2, 1, {kFloor}}, {2, 12, {1}}, {2, 14, {kFloor}}, {2, 13, {kFloor}}, {2, 2, {13}},
        {2, 4, {3}}, {2, 11, {4}}, {2, kHead, {11}},
        {3, 1, {kFloor}}, {3, 2, {kFloor}}, {3, 10, {1, 2}}, {3, 12, {10}}, {3, 13, {10}},
        {3, 14, {10}}, {3, 9, {12, 13, 14}}, {3, 3, {9}}, {3, 11, {3}}, {3, kHead, {11}},
        {4, 11, {2}}, {4, 14, {11}}, {4, 15, {11}}, {4, 10, {14, 15}}, {4, kHead, {}},
        {5, 15, {11}}, {5, 10, {15}},
        {6, 1, {kFloor}}, {6, 2, {kFloor}}, {6, 14, {11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " slot " << c.slot);
        EXPECT_EQ(Pile(level(), c.stage).supporters(c.slot), c.on);
    }
}

// Stage 3 starts fully stacked: every body lies on something.
TEST(Level2Data, StageThreeHasNoLooseBody) {
    const Pile pile(level(), 3);
    for (const auto& b : pile.bodies()) EXPECT_FALSE(pile.supporters(b.slot).empty()) << "slot " << b.slot;
}

// The clearances the piles leave on purpose: gap = b's near edge - a's far edge.
TEST(Level2Data, IntendedClearances) {
    struct Case { int stage; int a, b; bool vertical; double gap; };
    const Case cases[] = {
        {1, kHead, 11, true, 10},   // head 10 px above the fixed plank
        {2, 10, 14, true, 30},      // the plank does not reach the middle post
        {4, kHead, 11, true, 14},   // head hangs 14 px above the fixed plank...
        {4, kHead, 15, false, 10},  // ...and 10 px clear of the right post
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << ": " << c.a << " / " << c.b);
        const auto all = boxes(c.stage);
        const Body& a = find(all, c.a);
        const Body& b = find(all, c.b);
        EXPECT_DOUBLE_EQ(c.vertical ? b.top() - a.bottom() : b.left() - a.right(), c.gap);
        EXPECT_GT(c.vertical ? overlap(a.xSpan(), b.xSpan()) : overlap(a.ySpan(), b.ySpan()), 0)
            << "the two bodies should face each other across the gap";
    }
}

TEST(Level2Data, StageOneHeadTouchesNothing) {
    const auto all = boxes(1);
    const Body& head = all.back();
    EXPECT_LT(head.bottom(), kFloorTop);
    for (const auto& b : all) {
        if (&b == &head) continue;
        EXPECT_LT(zelvo::test::penetration(head, b), -kEps) << "slot " << b.slot;
    }
}

}  // namespace
