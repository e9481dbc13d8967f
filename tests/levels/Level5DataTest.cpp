// Level five's data checked against the level's own tables: slots, polygons,
// every stage's creation order and extents, and the contacts of its piles.
#include <algorithm>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "levels/Levels.h"

namespace zelvo {
namespace {

constexpr double kCentre = 400;  // half the 800-pixel stage
constexpr double kFloorTop = 430;
constexpr int kHead = 0;  // slot number standing for the head piece

const LevelData& level() { return level5Data(); }

struct Stretch {
    double lo, hi;
};

// One body of a stage as the engine builds it, with x made absolute.
struct Body {
    int slot;  // kHead for the head piece
    std::string_view symbol;
    std::span<const Point> polygon;
    double x, y;

    double left() const { return x + minOf(&Point::x); }
    double right() const { return x + maxOf(&Point::x); }
    double top() const { return y + minOf(&Point::y); }
    double bottom() const { return y + maxOf(&Point::y); }
    // The stretch of x on which the body's bottom (top) edge lies; a point for an apex.
    Stretch bottomEdge() const { return edgeAt(maxOf(&Point::y)); }
    Stretch topEdge() const { return edgeAt(minOf(&Point::y)); }

   private:
    double minOf(double Point::*c) const {
        double m = polygon.empty() ? 0 : polygon[0].*c;
        for (const auto& p : polygon) m = std::min(m, p.*c);
        return m;
    }
    double maxOf(double Point::*c) const {
        double m = polygon.empty() ? 0 : polygon[0].*c;
        for (const auto& p : polygon) m = std::max(m, p.*c);
        return m;
    }
    Stretch edgeAt(double py) const {
        Stretch s{1e9, -1e9};
        for (const auto& p : polygon)
            if (p.y == py) s = {std::min(s.lo, x + p.x), std::max(s.hi, x + p.x)};
        return s;
    }
};

std::string_view slotSymbol(int slot) {
    const auto& slots = level().slots;
    if (slot < 1 || slot > static_cast<int>(slots.size())) return {};
    return slots[slot - 1].symbol;
}

// The bodies of a stage in creation order, the head piece last.
std::vector<Body> bodiesOf(int stage) {
    const auto& layout = level().stages[stage - 1];
    std::vector<Body> bodies;
    for (const auto& p : layout.placements) {
        auto symbol = slotSymbol(p.slot);
        bodies.push_back({p.slot, symbol, level().polygonOf(symbol), kCentre + p.originX, p.originY});
    }
    auto head = kHeadSymbols[stage - 1];
    bodies.push_back({kHead, head, level().polygonOf(head), kCentre + layout.headOriginX,
                      layout.headOriginY});
    return bodies;
}

const Body& bodyOfSlot(const std::vector<Body>& bodies, int slot) {
    for (const auto& b : bodies)
        if (b.slot == slot) return b;
    ADD_FAILURE() << "slot " << slot << " not placed";
    return bodies.front();
}

std::vector<Point> rect(double w, double h) { return {{0, 0}, {w, 0}, {w, h}, {0, h}}; }

TEST(Level5Data, ModuleSettingsPlaceThingsWhereTheLevelSays) {
    const auto& l = level();
    EXPECT_EQ(l.levelNumber, 5);
    EXPECT_EQ(l.menuBtnSymbol, "BtnMenu");
    EXPECT_TRUE(l.printLossCounter);
    EXPECT_TRUE(l.originXFromCentre);

    const double W = 800, H = 480;
    const auto& s = l.screenPositions;
    EXPECT_EQ(s.sisaBoxX, 660);
    EXPECT_EQ(s.textFieldX, 660);
    EXPECT_EQ(s.btnResetX, 720);
    EXPECT_EQ(H - s.galeryScrollFromBottom, 60);
    EXPECT_EQ(W - s.revealScrollFromRight, 235);
    EXPECT_EQ(W / 2 + s.stage2BtnFromCentre, 390);
}

TEST(Level5Data, SlotsCarryTheirSymbolAndOnlySlotElevenIsFixed) {
    struct Expected {
        std::string_view symbol;
        bool removable;
    };
    const Expected expected[] = {
        {"kotak1Sprite", true}, {"kotak1Sprite", true}, {"kotak1Sprite", true},
        {"kotak1Sprite", true}, {"kotak4Sprite", true}, {"kotak4Sprite", true},
        {"kotak6Sprite", true}, {"kotak2Sprite", true}, {"kotak2Sprite", true},
        {"kotak2Sprite", true}, {"kotak5Sprite", false},
    };
    const auto& slots = level().slots;
    ASSERT_EQ(slots.size(), std::size(expected));
    for (std::size_t k = 0; k < slots.size(); ++k) {
        SCOPED_TRACE("slot " + std::to_string(k + 1));
        EXPECT_EQ(slots[k].number, static_cast<int>(k + 1));
        EXPECT_EQ(slots[k].symbol, expected[k].symbol);
        EXPECT_EQ(slots[k].removable, expected[k].removable);
    }
}

TEST(Level5Data, PolygonsAreThisLevelsShapesInOrder) {
    struct Expected {
        std::string_view symbol;
        std::vector<Point> vertices;
    };
    const Expected expected[] = {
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
    EXPECT_EQ(level().polygons.size(), std::size(expected));
    for (const auto& e : expected) {
        SCOPED_TRACE(std::string(e.symbol));
        auto poly = level().polygonOf(e.symbol);
        ASSERT_EQ(poly.size(), e.vertices.size());
        for (std::size_t i = 0; i < poly.size(); ++i) {
            EXPECT_EQ(poly[i].x, e.vertices[i].x) << "vertex " << i;
            EXPECT_EQ(poly[i].y, e.vertices[i].y) << "vertex " << i;
        }
    }
}

TEST(Level5Data, EveryPolygonIsConvexClockwiseAndAnchoredAtZero) {
    std::set<std::string_view> seen;
    for (const auto& sp : level().polygons) {
        SCOPED_TRACE(std::string(sp.symbol));
        EXPECT_TRUE(seen.insert(sp.symbol).second) << "symbol given twice";
        const auto& v = sp.vertices;
        ASSERT_GE(v.size(), 3u);
        ASSERT_LE(v.size(), 6u);
        double minX = v[0].x, minY = v[0].y;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const auto& a = v[i];
            const auto& b = v[(i + 1) % v.size()];
            const auto& c = v[(i + 2) % v.size()];
            // With y down, a clockwise turn on screen has a positive cross product.
            double cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
            EXPECT_GT(cross, 0) << "turn at vertex " << (i + 1) % v.size();
            minX = std::min(minX, a.x);
            minY = std::min(minY, a.y);
        }
        EXPECT_EQ(minX, 0);
        EXPECT_EQ(minY, 0);
    }
}

TEST(Level5Data, StagesPlaceTheListedSlotsWithOneRemovalPerRemovableBlock) {
    struct Expected {
        int allowance;
        std::vector<int> placed;  // presence flags true after set-up
    };
    const Expected expected[6] = {
        {4, {1, 2, 7, 8, 11}},
        {6, {1, 2, 3, 4, 7, 8, 11}},
        {6, {1, 2, 5, 6, 7, 8, 11}},
        {8, {1, 2, 5, 6, 7, 8, 9, 10, 11}},
        {8, {1, 2, 3, 4, 7, 8, 9, 10, 11}},
        {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (int s = 1; s <= 6; ++s) {
        SCOPED_TRACE("stage " + std::to_string(s));
        const auto& layout = level().stages[s - 1];
        std::vector<int> slots;
        int removable = 0, fixed = 0;
        for (const auto& p : layout.placements) {
            slots.push_back(p.slot);
            ASSERT_GE(p.slot, 1);
            ASSERT_LE(p.slot, static_cast<int>(level().slots.size()));
            if (level().slots[p.slot - 1].removable)
                ++removable;
            else
                ++fixed;
        }
        std::sort(slots.begin(), slots.end());
        EXPECT_EQ(std::adjacent_find(slots.begin(), slots.end()), slots.end()) << "slot placed twice";
        EXPECT_EQ(slots, expected[s - 1].placed);
        EXPECT_EQ(layout.allowance, expected[s - 1].allowance);
        EXPECT_EQ(layout.allowance, removable);
        EXPECT_EQ(fixed, 1);
    }
}

enum class Kind { Removable, Fixed, Head };

// One row of a stage table: x offsets from the centre, y absolute.
struct Row {
    int slot;
    std::string_view symbol;
    Kind kind;
    double x0, x1, y0, y1;
};

constexpr auto R = Kind::Removable;
constexpr auto F = Kind::Fixed;
constexpr auto H = Kind::Head;

const std::vector<Row> kTables[6] = {
    {
        {8, "kotak2Sprite", R, -15, 20, 330, 430},
        {7, "kotak6Sprite", R, -75, 75, 295, 330},
        {1, "kotak1Sprite", R, -75, -40, 260, 295},
        {2, "kotak1Sprite", R, 40, 75, 260, 295},
        {11, "kotak5Sprite", F, -60, 60, 225, 260},
        {kHead, "kotak3Sprite", H, -28, 29, 168, 225},
    },
    {
        {1, "kotak1Sprite", R, -60, -25, 395, 430},
        {2, "kotak1Sprite", R, 25, 60, 395, 430},
        {3, "kotak1Sprite", R, -60, -25, 360, 395},
        {4, "kotak1Sprite", R, 25, 60, 360, 395},
        {7, "kotak6Sprite", R, -75, 75, 325, 360},
        {8, "kotak2Sprite", R, -15, 20, 225, 325},
        {11, "kotak5Sprite", F, -60, 60, 190, 225},
        {kHead, "TngKananSprite", H, -17.5, 17.5, 155, 200},
    },
    {
        {1, "kotak1Sprite", R, -75, -40, 395, 430},
        {2, "kotak1Sprite", R, 40, 75, 395, 430},
        {7, "kotak6Sprite", R, -75, 75, 360, 395},
        {6, "kotak4Sprite", R, -60, -25, 325, 360},
        {5, "kotak4Sprite", R, 25, 60, 325, 360},
        {11, "kotak5Sprite", F, -60, 60, 290, 325},
        {8, "kotak2Sprite", R, -15, 20, 190, 290},
        {kHead, "TngKiriSprite", H, -15, 10, 155, 190},
    },
    {
        {8, "kotak2Sprite", R, -75, -40, 330, 430},
        {9, "kotak2Sprite", R, -15, 20, 330, 430},
        {10, "kotak2Sprite", R, 40, 75, 330, 430},
        {7, "kotak6Sprite", R, -75, 75, 295, 330},
        {1, "kotak1Sprite", R, -60, -25, 260, 295},
        {2, "kotak1Sprite", R, 25, 60, 260, 295},
        {6, "kotak4Sprite", R, -60, -25, 225, 260},
        {5, "kotak4Sprite", R, 25, 60, 225, 260},
        {11, "kotak5Sprite", F, -60, 60, 190, 225},
        {kHead, "badanSprite", H, -25, 30, 135, 190},
    },
    {
        {8, "kotak2Sprite", R, -15, 20, 330, 430},
        {7, "kotak6Sprite", R, -75, 75, 295, 330},
        {1, "kotak1Sprite", R, -75, -40, 260, 295},
        {2, "kotak1Sprite", R, 40, 75, 260, 295},
        {9, "kotak2Sprite", R, -15, 20, 195, 295},
        {11, "kotak5Sprite", F, -57, 63, 160, 195},
        {3, "kotak1Sprite", R, -55, -20, 125, 160},
        {4, "kotak1Sprite", R, 25, 60, 125, 160},
        {10, "kotak2Sprite", R, -15, 20, 60, 160},
        {kHead, "kakiKananSprite", H, -15, 39, 6, 60},
    },
    {
        {6, "kotak4Sprite", R, -60, -25, 395, 430},
        {5, "kotak4Sprite", R, 25, 60, 395, 430},
        {11, "kotak5Sprite", F, -60, 60, 360, 395},
        {8, "kotak2Sprite", R, -60, -25, 260, 360},
        {9, "kotak2Sprite", R, 25, 60, 260, 360},
        {7, "kotak6Sprite", R, -75, 75, 225, 260},
        {1, "kotak1Sprite", R, -75, -40, 190, 225},
        {2, "kotak1Sprite", R, 40, 75, 190, 225},
        {10, "kotak2Sprite", R, -15, 20, 125, 225},
        {3, "kotak1Sprite", R, -15, 20, 90, 125},
        {4, "kotak1Sprite", R, -15, 20, 55, 90},
        {kHead, "kakiKiriSprite", H, -17, 37, 1, 55},
    },
};

TEST(Level5Data, BodiesAreCreatedInTableOrderCoveringTheTablesExtents) {
    for (int s = 1; s <= 6; ++s) {
        const auto bodies = bodiesOf(s);
        const auto& rows = kTables[s - 1];
        ASSERT_EQ(bodies.size(), rows.size()) << "stage " << s;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE("stage " + std::to_string(s) + " order " + std::to_string(i + 1));
            const auto& b = bodies[i];
            const auto& r = rows[i];
            EXPECT_EQ(b.slot, r.slot);
            EXPECT_EQ(b.symbol, r.symbol);
            if (r.kind != Kind::Head && b.slot >= 1 && b.slot <= 11) {
                EXPECT_EQ(level().slots[b.slot - 1].removable, r.kind == Kind::Removable);
            }
            EXPECT_EQ(b.left(), kCentre + r.x0);
            EXPECT_EQ(b.right(), kCentre + r.x1);
            EXPECT_EQ(b.top(), r.y0);
            EXPECT_EQ(b.bottom(), r.y1);
        }
    }
}

// What each body's bottom edge lies on: order numbers, 0 the floor, and the
// length of the shared edge (0: a point, the apex of a five-sided block).
using Contact = std::tuple<int, int, double>;

std::vector<Contact> contactsOf(int stage) {
    const auto bodies = bodiesOf(stage);
    std::vector<Contact> found;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const auto& u = bodies[i];
        const auto edge = u.bottomEdge();
        if (u.bottom() == kFloorTop) found.emplace_back(i + 1, 0, edge.hi - edge.lo);
        for (std::size_t j = 0; j < bodies.size(); ++j) {
            if (j == i || bodies[j].top() != u.bottom()) continue;
            const auto top = bodies[j].topEdge();
            double shared = std::min(edge.hi, top.hi) - std::max(edge.lo, top.lo);
            if (shared >= 0) found.emplace_back(i + 1, j + 1, shared);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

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
    for (int s = 1; s <= 6; ++s) {
        SCOPED_TRACE("stage " + std::to_string(s));
        const auto found = contactsOf(s);
        EXPECT_EQ(found, expected[s - 1]);
        for (const auto& [upper, lower, shared] : found)
            EXPECT_LT(lower, upper) << "a body is created before what it rests on";
    }
}

TEST(Level5Data, OnlyStageTwosHeadPieceStartsInsideAnotherBodyAndNothingTouchesSideways) {
    for (int s = 1; s <= 6; ++s) {
        const auto bodies = bodiesOf(s);
        for (std::size_t i = 0; i < bodies.size(); ++i)
            for (std::size_t j = i + 1; j < bodies.size(); ++j) {
                const auto &a = bodies[i], &b = bodies[j];
                double xo = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
                double yo = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
                if (yo <= 0 || xo < 0) continue;
                SCOPED_TRACE("stage " + std::to_string(s) + " orders " + std::to_string(i + 1) +
                             " and " + std::to_string(j + 1));
                // The right hand's lower 10 px lie in the plank over its whole width.
                bool known = s == 2 && a.slot == 11 && b.slot == kHead;
                EXPECT_TRUE(known) << "overlap or side contact";
                if (known) {
                    EXPECT_EQ(yo, 10);
                    EXPECT_EQ(xo, b.right() - b.left());
                }
            }
    }
}

TEST(Level5Data, HeadPiecesStartWhereTheLevelSays) {
    struct Expected {
        int stage;
        double top, bottom, aboveFloor, originX;
    };
    const Expected expected[] = {
        {1, 168, 225, 205, 372}, {2, 155, 200, 230, 382.5}, {3, 155, 190, 240, 385},
        {4, 135, 190, 240, 375}, {5, 6, 60, 370, 385},      {6, 1, 55, 375, 383},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE("stage " + std::to_string(e.stage));
        const auto head = bodiesOf(e.stage).back();
        EXPECT_EQ(head.top(), e.top);
        EXPECT_EQ(head.bottom(), e.bottom);
        EXPECT_EQ(kFloorTop - head.bottom(), e.aboveFloor);
        EXPECT_EQ(head.x, e.originX);
        EXPECT_GE(head.x, -50);
        EXPECT_LE(head.x, 690);
    }
}

TEST(Level5Data, PilesKeepTheirNearValuesGapsAndApexes) {
    // How far an upper body sticks out past the one beneath it (negative: inset).
    struct Overhang {
        int stage, upper, lower;
        std::optional<double> left, right;  // empty: not a stated fact
    };
    const Overhang overhangs[] = {
        {2, 11, 8, 45, 40},      // fixed plank on the post alone
        {3, kHead, 8, 0, -10},   // flush left, 10 px short on the right
        {5, 11, 9, 42, 43},      // c - 57: centre c + 3 over the post's c + 2.5
        {5, kHead, 10, 0, 19},
        {6, kHead, 4, 2, 17},    // c - 17
        {1, 1, 7, 0, {}},        // squares flush with the plank's ends
        {1, 2, 7, {}, 0},
    };
    for (const auto& o : overhangs) {
        SCOPED_TRACE("stage " + std::to_string(o.stage) + " slot " + std::to_string(o.upper));
        const auto bodies = bodiesOf(o.stage);
        const auto &u = bodyOfSlot(bodies, o.upper), &l = bodyOfSlot(bodies, o.lower);
        if (o.left) {
            EXPECT_EQ(l.left() - u.left(), *o.left);
        }
        if (o.right) {
            EXPECT_EQ(u.right() - l.right(), *o.right);
        }
    }

    struct Gap {
        int stage, leftSlot, rightSlot;
        double gap;
    };
    const Gap gaps[] = {
        {5, 3, 10, 5}, {5, 10, 4, 5},  // the narrowest side gaps
        {4, 8, 9, 25}, {4, 9, 10, 20},
    };
    for (const auto& g : gaps) {
        SCOPED_TRACE("stage " + std::to_string(g.stage) + " slot " + std::to_string(g.leftSlot));
        const auto bodies = bodiesOf(g.stage);
        EXPECT_EQ(bodyOfSlot(bodies, g.rightSlot).left() - bodyOfSlot(bodies, g.leftSlot).right(),
                  g.gap);
    }

    struct Apex {
        int stage, slot;
        double x, y;  // x from the centre
    };
    const Apex apexes[] = {
        {3, 6, -42.5, 325}, {3, 5, 42.5, 325}, {4, 6, -42.5, 225},
        {4, 5, 42.5, 225},  {6, 6, -42.5, 395}, {6, 5, 42.5, 395},
    };
    for (const auto& a : apexes) {
        SCOPED_TRACE("stage " + std::to_string(a.stage) + " slot " + std::to_string(a.slot));
        const auto bodies = bodiesOf(a.stage);
        const auto& b = bodyOfSlot(bodies, a.slot);
        const auto top = b.topEdge();
        EXPECT_EQ(top.lo, top.hi) << "a single apex";
        EXPECT_EQ(top.lo, kCentre + a.x);
        EXPECT_EQ(b.top(), a.y);
    }
}

}  // namespace
}  // namespace zelvo
