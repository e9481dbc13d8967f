// Level one's tables against the piles they are designed to build: what rests
// on what, the spans the piles are described by, and the few start overlaps
// that three stages rely on.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "levels/Levels.h"
#include "support/StageBodies.h"

namespace zelvo::test {
namespace {

using M = Measure;
constexpr int F = Pile::kFloor;
constexpr int H = kHead;

const LevelData& level() { return level1Data(); }

TEST(Level1Data, SlotsCarryTheirSymbolAndSlotsElevenAndSixteenAreFixed) {
    const SlotSymbol rows[] = {
        {"kotak1Sprite", true},  {"kotak1Sprite", true}, {"kotak1Sprite", true}, {"kotak1Sprite", true},
        {"kotak1Sprite", true},  {"kotak1Sprite", true}, {"kotak2Sprite", true}, {"kotak2Sprite", true},
        {"kotak2Sprite", true},  {"kotak2Sprite", true}, {"kotak2Sprite", false}, {"kotak4Sprite", true},
        {"kotak4Sprite", true},  {"kotak4Sprite", true}, {"kotak4Sprite", true}, {"kotak5Sprite", false},
        {"kotak6Sprite", true},  {"kotak6Sprite", true}, {"kotak6Sprite", true}, {"kotak6Sprite", true},
    };
    expectSlotTable(level(), rows);
}

TEST(Level1Data, PolygonsAreThisLevelsRectangles) {
    const PolygonVertices rows[] = {
        {"kotak1Sprite", rect(35, 35)},    {"kotak2Sprite", rect(35, 35)},   {"kotak4Sprite", rect(150, 35)},
        {"kotak5Sprite", rect(120, 35)},   {"kotak6Sprite", rect(35, 100)},  {"kotak3Sprite", rect(35, 35)},
        {"TngKananSprite", rect(35, 46)},  {"TngKiriSprite", rect(25, 35)},  {"badanSprite", rect(40, 28)},
        {"kakiKananSprite", rect(28, 39)}, {"kakiKiriSprite", rect(28, 39)},
    };
    expectPolygonVertices(level(), rows);
}

TEST(Level1Data, StagesPlaceTheirSlotsOnceWithTheFixedPlank) {
    const StagePlacement rows[6] = {
        {6, {1, 2, 12, 13, 16, 17, 18}, 365, 155},
        {7, {1, 2, 3, 7, 8, 12, 13, 16}, 390, 115},
        {7, {1, 2, 3, 12, 13, 14, 15, 16}, 410, 150},
        {8, {12, 13, 14, 15, 16, 17, 18, 19, 20}, 405, 55},
        {12, {1, 2, 3, 4, 5, 7, 8, 9, 12, 13, 16, 17, 18}, 392, 94},
        {9, {1, 2, 3, 12, 13, 14, 15, 16, 17, 18}, 392, 155},
    };
    expectStagePlacements(level(), rows);
}

// Creation order is drawing order.
TEST(Level1Data, CreationOrder) {
    const std::vector<std::vector<int>> expected = {
        {17, 18, 12, 13, 1, 2, 16},
        {1, 2, 3, 12, 7, 13, 8, 16},
        {12, 13, 14, 15, 1, 2, 3, 16},
        {17, 18, 12, 13, 14, 15, 19, 20, 16},
        {1, 12, 2, 3, 4, 5, 7, 8, 13, 9, 17, 18, 16},
        {1, 2, 3, 17, 18, 12, 13, 14, 15, 16},
    };
    for (int stage = 1; stage <= 6; ++stage) {
        std::vector<int> slots;
        for (const auto& p : level().stages[stage - 1].placements) slots.push_back(p.slot);
        EXPECT_EQ(slots, expected[stage - 1]) << "stage " << stage;
    }
}

// Every body of every stage, on what its top-down description puts it on. The
// head pieces that start inside the fixed plank, and the planks of stage 6 that
// start 5 px above or inside the ones below, rest on nothing yet.
TEST(Level1Data, BodiesRestOnWhatTheDescriptionsSay) {
    const Support rows[] = {
        {1, 17, {F}}, {1, 18, {F}}, {1, 12, {17, 18}}, {1, 13, {12}}, {1, 1, {13}}, {1, 2, {13}},
        {1, 16, {1, 2}}, {1, H, {16}},
        {2, 1, {F}}, {2, 2, {1}}, {2, 3, {2}}, {2, 12, {3}}, {2, 7, {12}}, {2, 13, {7}}, {2, 8, {13}},
        {2, 16, {8}}, {2, H, {}},
        {3, 12, {F}}, {3, 13, {12}}, {3, 14, {12}}, {3, 15, {13, 14}}, {3, 1, {15}}, {3, 2, {1}}, {3, 3, {2}},
        {3, 16, {3}}, {3, H, {16}},
        {4, 17, {F}}, {4, 18, {F}}, {4, 12, {17, 18}}, {4, 13, {12}}, {4, 14, {12}}, {4, 15, {13, 14}},
        {4, 19, {15}}, {4, 20, {15}}, {4, 16, {19, 20}}, {4, H, {}},
        {5, 1, {F}}, {5, 12, {1}}, {5, 2, {12}}, {5, 3, {12}}, {5, 4, {12}}, {5, 5, {12}}, {5, 7, {3}},
        {5, 8, {4}}, {5, 13, {7, 8}}, {5, 9, {13}}, {5, 17, {13}}, {5, 18, {13}}, {5, 16, {17, 18}}, {5, H, {}},
        {6, 1, {F}}, {6, 2, {1}}, {6, 3, {2}}, {6, 17, {F}}, {6, 18, {F}}, {6, 12, {17, 18}}, {6, 13, {}},
        {6, 14, {}}, {6, 15, {}}, {6, 16, {15}}, {6, H, {}},
    };
    expectSupports(level(), rows);
}

// Exactly these pairs start with their interiors overlapping, and exactly these
// stand edge to edge side by side (lower slot number first).
TEST(Level1Data, StartOverlapsAndSideBySidePairsAreExactlyTheIntendedOnes) {
    expectOnlyTheseStartOverlaps(level(), {{2, H, 16}, {5, H, 16}, {6, 3, 12}, {6, 13, 15}, {6, 14, 15}, {6, H, 16}},
                                 {{1, 1, 2}, {1, 17, 18}, {5, 2, 3}, {5, 4, 5}, {5, 9, 17}, {5, 9, 18}, {6, 13, 14}});
}

// The gaps and overlaps the descriptions give in pixels: gap = b's near edge - a's far edge.
TEST(Level1Data, GapsAndOverlapsOfTheDescriptions) {
    const Fact facts[] = {
        {1, M::HGap, 17, 18, 0},
        {2, M::VGap, H, 16, -11},
        {3, M::HGap, 13, 14, 35},
        {4, M::HGap, 17, 18, 10}, {4, M::HGap, 13, 14, 35}, {4, M::HGap, 19, 20, 10}, {4, M::VGap, H, 16, 7},
        {5, M::HGap, 2, 3, 0}, {5, M::HGap, 3, 4, 10}, {5, M::HGap, 4, 5, 0},
        {5, M::HGap, 17, 9, 0}, {5, M::HGap, 9, 18, 0}, {5, M::VGap, 16, 9, 65}, {5, M::VGap, H, 16, -13},
        {6, M::HGap, 17, 1, 20}, {6, M::HGap, 1, 18, 20}, {6, M::VGap, 12, 3, -5}, {6, M::HGap, 13, 14, 0},
        {6, M::VGap, 13, 12, 5}, {6, M::VGap, 14, 12, 5}, {6, M::VGap, 15, 13, -5}, {6, M::VGap, 15, 14, -5},
        {6, M::VGap, H, 16, -4},
    };
    expectFacts(level(), facts);
}

// The spans on screen the descriptions name outright.
TEST(Level1Data, NamedSpans) {
    struct Case { int stage, slot; double x0, x1; };
    const Case cases[] = {
        {1, 12, 275, 425}, {1, 13, 355, 505}, {1, 16, 330, 450},
        {2, 1, 390, 425}, {2, 12, 333, 483}, {2, 16, 350, 470},
        {3, 12, 355, 505}, {3, 13, 260, 410}, {3, 14, 445, 595}, {3, 16, 365, 485},
        {4, 13, 260, 410}, {4, 14, 445, 595},
        {5, 12, 333, 483},
    };
    for (const auto& c : cases) {
        const auto all = stageBodies(level(), c.stage);
        const Body& b = bodyOfSlot(all, c.slot);
        EXPECT_DOUBLE_EQ(b.left(), c.x0) << "stage " << c.stage << " slot " << c.slot;
        EXPECT_DOUBLE_EQ(b.right(), c.x1) << "stage " << c.stage << " slot " << c.slot;
    }
}

}  // namespace
}  // namespace zelvo::test
