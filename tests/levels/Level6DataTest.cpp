// Level six's data checked against the level's own tables: slots, polygons,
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

const LevelData& level() { return level6Data(); }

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

TEST(Level6Data, ModuleSettingsPlaceThingsWhereTheLevelSays) {
    const auto& l = level();
    EXPECT_EQ(l.levelNumber, 6);
    EXPECT_EQ(l.menuBtnSymbol, "BtnBack");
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

TEST(Level6Data, SlotsCarryTheirSymbolAndOnlySlotElevenIsFixed) {
    struct Expected {
        std::string_view symbol;
        bool removable;
    };
    const Expected expected[] = {
        {"kotak1Sprite", true}, {"kotak1Sprite", true}, {"kotak1Sprite", true},
        {"kotak1Sprite", true}, {"kotak4Sprite", true}, {"kotak4Sprite", true},
        {"kotak6Sprite", true}, {"kotak6Sprite", true}, {"kotak2Sprite", true},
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

TEST(Level6Data, PolygonsAreThisLevelsShapesInOrder) {
    struct Expected {
        std::string_view symbol;
        std::vector<Point> vertices;
    };
    const Expected expected[] = {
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

TEST(Level6Data, EveryPolygonIsConvexClockwiseAndAnchoredAtZero) {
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

TEST(Level6Data, StagesPlaceTheListedSlotsWithOneRemovalPerRemovableBlock) {
    struct Expected {
        int allowance;
        std::vector<int> placed;  // presence flags true after set-up
    };
    const Expected expected[6] = {
        {4, {1, 2, 3, 4, 11}},
        {8, {1, 2, 3, 4, 5, 6, 7, 8, 11}},
        {6, {1, 5, 6, 7, 9, 10, 11}},
        {7, {1, 2, 5, 6, 7, 9, 10, 11}},
        {8, {1, 2, 5, 6, 7, 8, 9, 10, 11}},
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
        {1, "kotak1Sprite", R, -15, 20, 395, 430},
        {11, "kotak5Sprite", F, -60, 60, 360, 395},
        {2, "kotak1Sprite", R, -15, 20, 325, 360},
        {3, "kotak1Sprite", R, -15, 20, 290, 325},
        {4, "kotak1Sprite", R, -15, 20, 255, 290},
        {kHead, "kotak3Sprite", H, -20, 35, 200, 255},
    },
    {
        {1, "kotak1Sprite", R, -75, -40, 395, 430},
        {2, "kotak1Sprite", R, 38, 73, 395, 430},
        {7, "kotak6Sprite", R, -75, 75, 360, 395},
        {3, "kotak1Sprite", R, -75, -40, 325, 360},
        {4, "kotak1Sprite", R, 38, 73, 325, 360},
        {8, "kotak6Sprite", R, -75, 75, 290, 325},
        {5, "kotak4Sprite", R, -60, -25, 255, 290},
        {6, "kotak4Sprite", R, 25, 60, 255, 290},
        {11, "kotak5Sprite", F, -60, 60, 220, 255},
        {kHead, "TngKananSprite", H, -17.5, 17.5, 174, 220},
    },
    {
        {9, "kotak2Sprite", R, -15, 20, 330, 430},
        {7, "kotak6Sprite", R, -75, 75, 295, 330},
        {5, "kotak4Sprite", R, -75, -40, 260, 295},
        {6, "kotak4Sprite", R, 40, 75, 260, 295},
        {1, "kotak1Sprite", R, -15, 20, 260, 295},
        {11, "kotak5Sprite", F, -60, 60, 225, 260},
        {10, "kotak2Sprite", R, -15, 20, 125, 225},
        {kHead, "TngKiriSprite", H, -15, 20, 90, 125},
    },
    {
        {9, "kotak2Sprite", R, -15, 20, 330, 430},
        {7, "kotak6Sprite", R, -75, 75, 295, 330},
        {1, "kotak1Sprite", R, -15, 20, 260, 295},
        {2, "kotak1Sprite", R, -15, 20, 225, 260},
        {11, "kotak5Sprite", F, -60, 60, 190, 225},
        {10, "kotak2Sprite", R, -15, 20, 90, 190},
        {5, "kotak4Sprite", R, -60, -25, 155, 190},
        {6, "kotak4Sprite", R, 25, 60, 155, 190},
        {kHead, "badanSprite", H, -15, 20, 55, 90},
    },
    {
        {11, "kotak5Sprite", F, -60, 60, 395, 430},
        {1, "kotak1Sprite", R, -15, 20, 360, 395},
        {2, "kotak1Sprite", R, -15, 20, 325, 360},
        {7, "kotak6Sprite", R, -75, 75, 290, 325},
        {9, "kotak2Sprite", R, -75, -40, 190, 290},
        {10, "kotak2Sprite", R, 40, 75, 190, 290},
        {8, "kotak6Sprite", R, -75, 75, 155, 190},
        {5, "kotak4Sprite", R, -75, -40, 120, 155},
        {6, "kotak4Sprite", R, 40, 75, 120, 155},
        {kHead, "kakiKananSprite", H, -15, 13, 116, 155},
    },
    {
        {1, "kotak1Sprite", R, -15, 20, 395, 430},
        {2, "kotak1Sprite", R, -15, 20, 360, 395},
        {11, "kotak5Sprite", F, -60, 60, 325, 360},
        {9, "kotak2Sprite", R, -60, -25, 225, 325},
        {10, "kotak2Sprite", R, 25, 60, 225, 325},
        {7, "kotak6Sprite", R, -75, 75, 190, 225},
        {3, "kotak1Sprite", R, -15, 20, 155, 190},
        {4, "kotak1Sprite", R, -15, 20, 120, 155},
        {8, "kotak6Sprite", R, -75, 75, 85, 120},
        {5, "kotak4Sprite", R, -75, -40, 50, 85},
        {6, "kotak4Sprite", R, 40, 75, 50, 85},
        {kHead, "kakiKiriSprite", H, -15, 13, 46, 85},
    },
};

TEST(Level6Data, BodiesAreCreatedInTableOrderCoveringTheTablesExtents) {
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
// length of the shared edge (0: a point, a triangle's apex).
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

// Edge contacts run the full width of the narrower body.
TEST(Level6Data, EveryBodyRestsExactlyOnWhatItsTableNames) {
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
    for (int s = 1; s <= 6; ++s) {
        SCOPED_TRACE("stage " + std::to_string(s));
        const auto found = contactsOf(s);
        EXPECT_EQ(found, expected[s - 1]);
        for (const auto& [upper, lower, shared] : found)
            EXPECT_LT(lower, upper) << "a body is created before what it rests on";
    }
}

TEST(Level6Data, NoBodyStartsInsideOrBesideAnother) {
    for (int s = 1; s <= 6; ++s) {
        const auto bodies = bodiesOf(s);
        for (std::size_t i = 0; i < bodies.size(); ++i)
            for (std::size_t j = i + 1; j < bodies.size(); ++j) {
                const auto &a = bodies[i], &b = bodies[j];
                double xo = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
                double yo = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
                EXPECT_FALSE(yo > 0 && xo >= 0)
                    << "stage " << s << ": orders " << i + 1 << " and " << j + 1
                    << " overlap or touch side by side";
            }
    }
}

TEST(Level6Data, HeadPiecesStartWhereTheLevelSays) {
    struct Expected {
        int stage;
        double top, bottom, aboveFloor, originX;
    };
    const Expected expected[] = {
        {1, 200, 255, 175, 380}, {2, 174, 220, 210, 382.5}, {3, 90, 125, 305, 385},
        {4, 55, 90, 340, 385},   {5, 116, 155, 275, 385},   {6, 46, 85, 345, 385},
    };
    double highestTop = 1e9;
    for (int s = 1; s <= 6; ++s)
        for (const auto& b : bodiesOf(s)) highestTop = std::min(highestTop, b.top());
    EXPECT_EQ(highestTop, 46) << "stage 6's head piece starts highest";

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

TEST(Level6Data, PilesKeepTheirNearValuesGapsAndApexes) {
    // How far an upper body sticks out past the one beneath it (negative: inset).
    struct Overhang {
        int stage, upper, lower;
        std::optional<double> left, right;  // empty: not a stated fact
    };
    const Overhang overhangs[] = {
        {1, 11, 1, 45, 40},  {1, kHead, 4, 5, 15},  // head at c - 20
        {3, 7, 9, 60, 55},   {4, 7, 9, 60, 55},   {5, 7, 2, 60, 55},   {6, 8, 4, 60, 55},
        {4, 11, 2, 45, 40},  {6, 11, 2, 45, 40},
        {5, 8, 9, 0, {}},    {5, 8, 10, {}, 0},    // flush with both posts' outer edges
        {6, 7, 9, 15, {}},   {6, 7, 10, {}, 15},
        {2, 7, 1, 0, {}},    {2, 7, 2, {}, 2},     // right-hand squares at c + 38
        {2, 8, 3, 0, {}},    {2, 8, 4, {}, 2},
        {2, 11, 5, 0, {}},   {2, 11, 6, {}, 0},
        {3, 5, 7, 0, {}},    {3, 6, 7, {}, 0},
        {5, 5, 8, 0, {}},    {5, 6, 8, {}, 0},
        {6, 5, 8, 0, {}},    {6, 6, 8, {}, 0},
        {4, 5, 11, 0, {}},   {4, 6, 11, {}, 0},
        {6, 9, 11, 0, {}},   {6, 10, 11, {}, 0},
    };
    for (const auto& o : overhangs) {
        SCOPED_TRACE("stage " + std::to_string(o.stage) + " slot " + std::to_string(o.upper) +
                     " on " + std::to_string(o.lower));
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
        {3, 5, 1, 25}, {3, 1, 6, 20}, {4, 5, 10, 10}, {4, 10, 6, 5}, {5, 9, 10, 80}, {6, 9, 10, 50},
    };
    for (const auto& g : gaps) {
        SCOPED_TRACE("stage " + std::to_string(g.stage) + " slot " + std::to_string(g.leftSlot));
        const auto bodies = bodiesOf(g.stage);
        EXPECT_EQ(bodyOfSlot(bodies, g.rightSlot).left() - bodyOfSlot(bodies, g.leftSlot).right(),
                  g.gap);
    }

    struct Apex {
        int stage, slot;
        double x, y;  // absolute, c = 400
    };
    const Apex apexes[] = {
        {2, 5, 357.5, 255}, {2, 6, 442.5, 255}, {3, 5, 342.5, 260}, {3, 6, 457.5, 260},
    };
    for (const auto& a : apexes) {
        SCOPED_TRACE("stage " + std::to_string(a.stage) + " slot " + std::to_string(a.slot));
        const auto bodies = bodiesOf(a.stage);
        const auto& b = bodyOfSlot(bodies, a.slot);
        const auto top = b.topEdge();
        EXPECT_EQ(top.lo, top.hi) << "a single apex";
        EXPECT_EQ(top.lo, a.x);
        EXPECT_EQ(b.top(), a.y);
    }
}

}  // namespace
}  // namespace zelvo
