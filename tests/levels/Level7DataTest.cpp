// Level seven's tables against the facts its piles are designed around: every
// pile starts exactly stacked, with no overlap and no gap, on c = 400.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "levels/Levels.h"
#include "support/StageBodies.h"

namespace {

using zelvo::LevelData;
using zelvo::Point;
using zelvo::test::Body;
using zelvo::test::rect;
using zelvo::test::Stretch;

// Tolerance for comparing coordinates; the tables move in steps of half a pixel, so it can't merge
// two distinct edges.
constexpr double kEps = 1e-9;

const LevelData& level() { return zelvo::level7Data(); }

// Stages count from 1, while kTables is indexed from 0. The vector is returned by value, so keep
// it in a variable before holding references to its bodies.
std::vector<Body> bodies(int stage) { return zelvo::test::stageBodies(level(), stage); }

// Lowest point of the outline at absolute x (y grows downwards).
double bottomAt(const Body& body, double ax) {
    const auto& poly = body.polygon;
    // Stays at this value when no edge spans ax, so a query outside the outline gives a huge
    // negative number instead of an error.
    double best = -1e18;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        // The modulo joins the last point back to the first; without it the closing edge would be
        // missed.
        const Point a = poly[i], b = poly[(i + 1) % poly.size()];
        const double x0 = body.x + a.x, x1 = body.x + b.x;
        // The tolerance keeps a query placed exactly on a corner, such as a hexagon's side tip,
        // from being skipped through rounding.
        if (ax < std::min(x0, x1) - kEps || ax > std::max(x0, x1) + kEps) continue;
        // A vertical edge would divide by zero here, so t = 0 takes its first end and the check
        // after the update takes the other; the lower of the two wins. Rectangles have such edges,
        // the hexagon has none.
        const double t = std::abs(x1 - x0) < kEps ? 0 : (ax - x0) / (x1 - x0);
        best = std::max(best, body.y + a.y + t * (b.y - a.y));
        if (std::abs(x1 - x0) < kEps) best = std::max(best, body.y + b.y);
    }
    return best;
}

// ---------------------------------------------------------------------------

TEST(Level7Data, SlotTable) {
    // Slots 4 to 6 are all hexagons in this level, which leaves three squares, slots 1 to 3.
    const zelvo::test::SlotSymbol expected[] = {
        {"kotak1Sprite", true}, {"kotak1Sprite", true}, {"kotak1Sprite", true},
        {"kotak4Sprite", true}, {"kotak4Sprite", true}, {"kotak4Sprite", true},
        {"kotak6Sprite", true}, {"kotak2Sprite", true}, {"kotak2Sprite", true},
        {"kotak2Sprite", true}, {"kotak5Sprite", false},
    };
    zelvo::test::expectSlotTable(level(), expected);
}

TEST(Level7Data, PolygonsAreThisLevelsShapes) {
    // The hexagon is 55 wide at mid-height but only 35 along its top and bottom, the width of a
    // square or a post.
    const zelvo::test::PolygonVertices rows[] = {
        {"kotak1Sprite", rect(35, 35)},
        {"kotak4Sprite", {{10, 0}, {45, 0}, {55, 17.5}, {45, 35}, {10, 35}, {0, 17.5}}},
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
    zelvo::test::expectPolygonVertices(level(), rows);
}

TEST(Level7Data, HexagonHasFlatEdgesAndMidHeightCorners) {
    // No position is given, and the numbers expected below are the polygon's own, so they hold
    // only for a body at the origin.
    const Body hex{.symbol = "kotak4Sprite", .polygon = level().polygonOf("kotak4Sprite")};
    EXPECT_EQ(hex.topEdge(kEps), (Stretch{10, 45}));
    EXPECT_EQ(hex.bottomEdge(kEps), (Stretch{10, 45}));
    // At either side tip the outline is a single point halfway up, so a hexagon's outermost 10 px
    // on each side hang clear of whatever carries it.
    EXPECT_DOUBLE_EQ(bottomAt(hex, 0), 17.5);
    EXPECT_DOUBLE_EQ(bottomAt(hex, 55), 17.5);
}

TEST(Level7Data, StagesPlaceTheirSlotsOnceWithOneFixedPlank) {
    // Stages 3 and 4 use the same slots and removals but build different piles: stage 3 puts the
    // fixed plank on the floor, stage 4 sets it on top of two hexagons and two squares.
    const zelvo::test::StagePlacement rows[6] = {
        {4, {1, 2, 4, 7, 11}},
        {7, {1, 2, 3, 4, 5, 6, 8, 11}},
        {7, {1, 2, 4, 5, 7, 8, 9, 11}},
        {7, {1, 2, 4, 5, 7, 8, 9, 11}},
        {9, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11}},
        {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    zelvo::test::expectStagePlacements(level(), rows);
}

// Creation order, and the extents of every body: x as offsets from c, y absolute.
const std::vector<zelvo::test::StageRow> kTables[6] = {
    {{11, -60, 60, 395, 430}, {4, -25, 30, 360, 395}, {1, -15, 20, 325, 360},
     {2, -15, 20, 290, 325}, {7, -75, 75, 255, 290}, {0, -20, 35, 200, 255}},
    {{4, -85, -30, 395, 430}, {5, 28, 83, 395, 430}, {1, -75, -40, 360, 395},
     {2, 38, 73, 360, 395}, {11, -60, 60, 325, 360}, {8, -15, 20, 225, 325},
     {6, -25, 30, 190, 225}, {3, -15, 20, 155, 190}, {0, -17.5, 17.5, 109, 155}},
    {{11, -60, 60, 395, 430}, {8, -60, -25, 295, 395}, {9, 25, 60, 295, 395},
     {7, -75, 75, 260, 295}, {4, -25, 30, 225, 260}, {1, -15, 20, 190, 225},
     {5, -25, 30, 155, 190}, {2, -15, 20, 120, 155}, {0, -15, 20, 85, 120}},
    {{4, -25, 30, 395, 430}, {1, -15, 20, 360, 395}, {5, -25, 30, 325, 360},
     {2, -15, 20, 290, 325}, {11, -60, 60, 255, 290}, {8, -60, -25, 155, 255},
     {9, 25, 60, 155, 255}, {7, -75, 75, 120, 155}, {0, -15, 20, 85, 120}},
    {{1, -75, -40, 395, 430}, {2, 38, 73, 395, 430}, {4, -85, -30, 360, 395},
     {5, 28, 83, 360, 395}, {11, -60, 60, 325, 360}, {8, -60, -25, 225, 325},
     {9, 25, 60, 225, 325}, {7, -75, 75, 190, 225}, {10, -15, 20, 90, 190},
     {6, -25, 30, 55, 90}, {0, -15, 13, 16, 55}},
    {{8, -60, -25, 330, 430}, {9, 25, 60, 330, 430}, {10, -15, 20, 330, 430},
     {4, -25, 30, 295, 330}, {1, -15, 20, 260, 295}, {11, -60, 60, 225, 260},
     {2, -15, 20, 190, 225}, {5, -25, 30, 155, 190}, {3, -15, 20, 120, 155},
     {7, -75, 75, 85, 120}, {6, -25, 30, 50, 85}, {0, -15, 13, 11, 50}},
};

// Slot 0, the last row of each stage, is the head piece.
TEST(Level7Data, BodiesCoverWhatTheirRowsSay) { zelvo::test::expectBodiesFollowTables(level(), kTables); }

// What each body's bottom edge lies on: order numbers, 0 the floor, and the
// length of the shared edge. Nothing lies on a body created after it.
TEST(Level7Data, EachBodyRestsExactlyOnWhatItsRowNames) {
    using zelvo::test::Contact;
    // Lengths are the overlap of the two flat edges in x. In stage 2 the fixed plank spans -60 to
    // 60 over squares at -75 to -40 and 38 to 73, hence 20 and 22; the head piece there stands 2.5
    // px off its square, hence 32.5. A hexagon counts with its 35 px flat edge, even on the 120 px
    // plank.
    const std::vector<Contact> expected[6] = {
        {{1, 0, 120}, {2, 1, 35}, {3, 2, 35}, {4, 3, 35}, {5, 4, 35}, {6, 5, 55}},
        {{1, 0, 35}, {2, 0, 35}, {3, 1, 35}, {4, 2, 35}, {5, 3, 20}, {5, 4, 22}, {6, 5, 35}, {7, 6, 35},
         {8, 7, 35}, {9, 8, 32.5}},
        {{1, 0, 120}, {2, 1, 35}, {3, 1, 35}, {4, 2, 35}, {4, 3, 35}, {5, 4, 35}, {6, 5, 35}, {7, 6, 35},
         {8, 7, 35}, {9, 8, 35}},
        {{1, 0, 35}, {2, 1, 35}, {3, 2, 35}, {4, 3, 35}, {5, 4, 35}, {6, 5, 35}, {7, 5, 35}, {8, 6, 35},
         {8, 7, 35}, {9, 8, 35}},
        {{1, 0, 35}, {2, 0, 35}, {3, 1, 35}, {4, 2, 35}, {5, 3, 20}, {5, 4, 22}, {6, 5, 35}, {7, 5, 35},
         {8, 6, 35}, {8, 7, 35}, {9, 8, 35}, {10, 9, 35}, {11, 10, 28}},
        {{1, 0, 35}, {2, 0, 35}, {3, 0, 35}, {4, 3, 35}, {5, 4, 35}, {6, 5, 35}, {7, 6, 35}, {8, 7, 35},
         {9, 8, 35}, {10, 9, 35}, {11, 10, 35}, {12, 11, 28}},
    };
    zelvo::test::expectContacts(level(), expected);
}

// No start overlap anywhere, and the only contacts are the resting ones:
// side-by-side bodies and the hexagons' side corners touch nothing.
TEST(Level7Data, PilesStartWithoutOverlapOrStrayContact) { zelvo::test::expectOnlyTheseStartOverlaps(level(), {}); }

TEST(Level7Data, StageSixMiddleHexagonClearsTheSidePosts) {
    // Bodies come in creation order, so the indexes below follow stage 6's rows and have to change
    // with them.
    const auto all = bodies(6);
    const Body& left = all[0];   // slot 8
    const Body& right = all[1];  // slot 9
    const Body& middle = all[2]; // slot 10
    const Body& hex = all[3];    // slot 4
    ASSERT_EQ(hex.slot, 4);
    // Tip straight above the left post's top right corner.
    EXPECT_DOUBLE_EQ(hex.left(), left.right());
    // The tip is at half the hexagon's height of 35, so it hangs 17.5 above the post's top.
    EXPECT_DOUBLE_EQ(left.top() - bottomAt(hex, left.right()), 17.5);
    // Slanted side above the right post's top left corner, 5 px of overhang.
    EXPECT_DOUBLE_EQ(hex.right() - right.left(), 5);
    // The post's corner is 50 px into the hexagon, halfway along the slant from (55, 17.5) to (45,
    // 35). The outline there is at 26.25, which leaves 35 - 26.25 = 8.75 px of air.
    EXPECT_DOUBLE_EQ(right.top() - bottomAt(hex, right.left()), 8.75);
    // Gaps between the posts and the span the hexagon would need to bridge them.
    EXPECT_DOUBLE_EQ(middle.left() - left.right(), 10);
    EXPECT_DOUBLE_EQ(right.left() - middle.right(), 5);
    // The opening is 10 + 35 + 5 = 50 px. The hexagon's full 55 px is wider, but its flat bottom
    // fits inside, so it rests on the middle post alone.
    EXPECT_DOUBLE_EQ(right.left() - left.right(), 50);
    // The fixed plank sits flush over the side posts' outer sides, 70 px above them.
    const Body& plank = all[5];
    ASSERT_EQ(plank.slot, 11);
    EXPECT_DOUBLE_EQ(plank.left(), left.left());
    EXPECT_DOUBLE_EQ(plank.right(), right.right());
    // The 70 px are the hexagon and the square stacked between the middle post and the plank, 35
    // each.
    EXPECT_DOUBLE_EQ(left.top() - plank.bottom(), 70);
}

TEST(Level7Data, PostsFlushWithFixedPlankInStagesThreeToFive) {
    for (int stage : {3, 4, 5}) {
        SCOPED_TRACE(stage);
        const auto all = bodies(stage);
        // Found by slot instead of index because the creation order differs: the fixed plank is
        // first in stage 3 and fifth in stages 4 and 5.
        std::optional<Body> plank, long_plank, left, right;
        for (const auto& b : all) {
            if (b.slot == 11) plank = b;
            if (b.slot == 7) long_plank = b;
            if (b.slot == 8) left = b;
            if (b.slot == 9) right = b;
        }
        // Guards the dereferences below. A failure leaves the whole test, so later stages are not
        // checked.
        ASSERT_TRUE(plank && long_plank && left && right);
        EXPECT_DOUBLE_EQ(left->left(), plank->left());
        EXPECT_DOUBLE_EQ(right->right(), plank->right());
        // The long plank is 150 wide and the fixed one 120, both centred on c, so it stands out
        // (150 - 120) / 2 = 15 px beyond the posts on each side.
        EXPECT_DOUBLE_EQ(left->left() - long_plank->left(), 15);
        EXPECT_DOUBLE_EQ(long_plank->right() - right->right(), 15);
    }
}

TEST(Level7Data, HeadPiecesStartHighAndInsideTheBand) {
    // The fourth column is the height of the bottom above the floor at 430, the fifth the absolute
    // left edge. In stage 5 that is 430 - 55 = 375 and 400 - 15 = 385.
    const zelvo::test::HeadStart rows[] = {
        {1, 200, 255, 175, 380}, {2, 109, 155, 275, 382.5}, {3, 85, 120, 310, 385},
        {4, 85, 120, 310, 385},  {5, 16, 55, 375, 385},     {6, 11, 50, 380, 385},
    };
    zelvo::test::expectHeadStarts(level(), rows);
}

// Stages 1 to 3 name their spans; every stage names its highest point, and
// no body starts outside the 800 by 480 stage.
TEST(Level7Data, PilesSpanAndStayOnStage) {
    // An empty span skips the width check for that stage; top is checked for every one.
    struct Case { int stage; std::optional<std::pair<double, double>> span; double top; };
    // The spans are the widest bodies around c = 400: the long plank's 75 px each way in stages 1
    // and 3, and in stage 2 the two bottom hexagons, reaching 85 to the left and 83 to the right.
    const Case cases[] = {
        {1, {{325, 475}}, 200}, {2, {{315, 483}}, 109}, {3, {{325, 475}}, 85},
        {4, std::nullopt, 85},  {5, std::nullopt, 16},  {6, std::nullopt, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        // Each start value lies beyond any real coordinate, so the first body replaces all three.
        double left = 1e18, right = -1e18, top = 1e18;
        for (const auto& b : bodies(c.stage)) {
            left = std::min(left, b.left());
            right = std::max(right, b.right());
            top = std::min(top, b.top());
            EXPECT_GE(b.left(), 0);
            EXPECT_LE(b.right(), 800);
            EXPECT_GE(b.top(), 0);
            EXPECT_LE(b.bottom(), 480);
        }
        if (c.span) {
            EXPECT_DOUBLE_EQ(left, c.span->first);
            EXPECT_DOUBLE_EQ(right, c.span->second);
        }
        // In each stage this is the head piece's top, so it has to change together with the head
        // starts above.
        EXPECT_DOUBLE_EQ(top, c.top);
    }
}

}  // namespace
