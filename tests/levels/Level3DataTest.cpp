// Level three's data checked against the geometry its piles are meant to have:
// every body is rebuilt from origin + polygon on an 800-pixel-wide stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "levels/Levels.h"

namespace {

using namespace zelvo;

constexpr double kC = 400;          // half the stage width
constexpr double kFloorTop = 430;
constexpr int kFloor = -1;          // the floor as a support
constexpr int kHead = 0;            // the stage's head piece as a body id
constexpr double kEps = 1e-6;
constexpr int kLastSlot = 19;
constexpr int kFixedSlot = 19;

const LevelData& data() { return level3Data(); }

bool near(double a, double b) { return std::abs(a - b) < kEps; }

// Signed area on screen (y down): positive when the vertices run clockwise.
double signedArea(std::span<const Point> v) {
    double s = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const Point& a = v[i];
        const Point& b = v[(i + 1) % v.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}

struct Body {
    int id;
    std::vector<Point> pts;  // absolute stage pixels

    double minX() const { return std::min_element(pts.begin(), pts.end(), [](auto& a, auto& b) { return a.x < b.x; })->x; }
    double maxX() const { return std::max_element(pts.begin(), pts.end(), [](auto& a, auto& b) { return a.x < b.x; })->x; }
    double minY() const { return std::min_element(pts.begin(), pts.end(), [](auto& a, auto& b) { return a.y < b.y; })->y; }
    double maxY() const { return std::max_element(pts.begin(), pts.end(), [](auto& a, auto& b) { return a.y < b.y; })->y; }

    // x range of the vertices lying at height y (a point for a tip).
    std::pair<double, double> spanAt(double y) const {
        double lo = 1e9, hi = -1e9;
        for (const Point& p : pts)
            if (near(p.y, y)) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
        return {lo, hi};
    }
    double area() const { return signedArea(pts); }
    double centroidX() const {
        double s = 0;
        for (size_t i = 0; i < pts.size(); ++i) {
            const Point& a = pts[i];
            const Point& b = pts[(i + 1) % pts.size()];
            s += (a.x + b.x) * (a.x * b.y - b.x * a.y);
        }
        return s / (6 * area());
    }
};

// Separating axis test; bodies that only touch do not overlap.
bool overlap(const Body& a, const Body& b) {
    for (const Body* owner : {&a, &b}) {
        const auto& v = owner->pts;
        for (size_t i = 0; i < v.size(); ++i) {
            const Point& e0 = v[i];
            const Point& e1 = v[(i + 1) % v.size()];
            double nx = e1.y - e0.y, ny = e0.x - e1.x;
            double len = std::hypot(nx, ny);
            nx /= len, ny /= len;
            auto project = [&](const Body& q) {
                double lo = 1e18, hi = -1e18;
                for (const Point& p : q.pts) {
                    double d = p.x * nx + p.y * ny;
                    lo = std::min(lo, d), hi = std::max(hi, d);
                }
                return std::pair{lo, hi};
            };
            auto [alo, ahi] = project(a);
            auto [blo, bhi] = project(b);
            if (ahi <= blo + kEps || bhi <= alo + kEps) return false;
        }
    }
    return true;
}

// One stage as set up, before the first step; x measures are offsets from c.
class Pile {
public:
    explicit Pile(int stage) {
        const StageLayout& s = data().stages[stage - 1];
        for (const BoxPlacement& p : s.placements)
            add(p.slot, data().slots[p.slot - 1].symbol, p.originX, p.originY);
        add(kHead, kHeadSymbols[stage - 1], s.headOriginX, s.headOriginY);
    }

    const std::vector<Body>& bodies() const { return bodies_; }
    const Body& at(int id) const {
        for (const Body& b : bodies_)
            if (b.id == id) return b;
        throw std::out_of_range("body " + std::to_string(id) + " not in stage");
    }

    double left(int id) const { return at(id).minX() - kC; }
    double right(int id) const { return at(id).maxX() - kC; }
    double top(int id) const { return at(id).minY(); }
    double bottom(int id) const { return at(id).maxY(); }
    double mid(int id) const { return (left(id) + right(id)) / 2; }
    double tipX(int id) const {
        auto [lo, hi] = at(id).spanAt(top(id));
        EXPECT_NEAR(lo, hi, kEps) << "body " << id << " has no tip";
        return lo - kC;
    }

    // Bodies (or the floor) whose top touches this body's underside.
    std::set<int> supporters(int id) const {
        const Body& a = at(id);
        std::set<int> out;
        if (near(a.maxY(), kFloorTop)) out.insert(kFloor);
        auto [a0, a1] = a.spanAt(a.maxY());
        for (const Body& b : bodies_) {
            if (b.id == id || !near(b.minY(), a.maxY())) continue;
            auto [b0, b1] = b.spanAt(b.minY());
            double common = std::min(a1, b1) - std::max(a0, b0);
            bool point = a1 - a0 < kEps || b1 - b0 < kEps;
            if (point ? common > -kEps : common > kEps) out.insert(b.id);
        }
        return out;
    }

    double comX(const std::vector<int>& ids) const {
        double m = 0, mx = 0;
        for (int id : ids) {
            const Body& b = at(id);
            m += b.area();
            mx += b.area() * b.centroidX();
        }
        return mx / m - kC;
    }

private:
    void add(int id, std::string_view symbol, double d, double y) {
        Body b{id, {}};
        for (const Point& p : data().polygonOf(symbol)) b.pts.push_back({kC + d + p.x, y + p.y});
        EXPECT_FALSE(b.pts.empty()) << symbol << " has no polygon";
        bodies_.push_back(std::move(b));
    }
    std::vector<Body> bodies_;
};

std::set<int> placedSlots(int stage) {
    std::set<int> out;
    for (const BoxPlacement& p : data().stages[stage - 1].placements) out.insert(p.slot);
    return out;
}

TEST(Level3Data, RecordAndScreenPositions) {
    const LevelData& d = data();
    EXPECT_EQ(d.levelNumber, 3);
    EXPECT_TRUE(d.originXFromCentre);
    EXPECT_TRUE(d.printLossCounter);
    EXPECT_EQ(d.menuBtnSymbol, "BtnBack");
    const ScreenPositions& s = d.screenPositions;
    EXPECT_EQ(s.sisaBoxX, 660);
    EXPECT_EQ(s.textFieldX, 660);
    EXPECT_EQ(s.btnResetX, 720);  // not 720.95 as in levels one and two
    EXPECT_EQ(s.galeryScrollFromBottom, 420);
    EXPECT_EQ(s.revealScrollFromRight, 565);
    EXPECT_EQ(s.stage2BtnFromCentre, -10);
}

// Slot table with, per slot, the stages that place it.
TEST(Level3Data, SlotsHaveTheirSymbolRemovabilityAndStages) {
    struct Row {
        int slot;
        std::string_view symbol;
        bool removable;
        std::set<int> stages;
    };
    const std::set<int> all = {1, 2, 3, 4, 5, 6};
    const Row rows[] = {
        {1, "kotak1Sprite", true, all},          {2, "kotak1Sprite", true, all},
        {3, "kotak1Sprite", true, {2, 6}},       {4, "kotak1Sprite", true, {6}},
        {5, "kotak1Sprite", true, {6}},          {6, "kotak1Sprite", true, {6}},
        {7, "kotak2Sprite", true, {3, 4, 5, 6}}, {8, "kotak2Sprite", true, {3, 4, 5}},
        {9, "kotak2Sprite", true, {5}},          {10, "kotak2Sprite", true, {5}},
        {11, "kotak2Sprite", true, {5}},         {12, "kotak4Sprite", true, all},
        {13, "kotak4Sprite", true, all},         {14, "kotak4Sprite", true, {2, 4, 6}},
        {15, "kotak4Sprite", true, {2, 4, 6}},   {16, "kotak6Sprite", true, all},
        {17, "kotak6Sprite", true, {2, 3, 4, 5}}, {18, "kotak6Sprite", true, {}},
        {19, "kotak5Sprite", false, all},
    };
    ASSERT_EQ(data().slots.size(), std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE("slot " + std::to_string(r.slot));
        const BoxSlot& s = data().slots[r.slot - 1];
        EXPECT_EQ(s.number, r.slot);
        EXPECT_EQ(s.symbol, r.symbol);
        EXPECT_EQ(s.removable, r.removable);
        std::set<int> stages;
        for (int n = 1; n <= 6; ++n)
            if (placedSlots(n).count(r.slot)) stages.insert(n);
        EXPECT_EQ(stages, r.stages);
    }
}

TEST(Level3Data, PolygonsAreConvexClockwiseAndSized) {
    struct Row {
        std::string_view symbol;
        double width, height;
        size_t vertices;
    };
    const Row rows[] = {
        {"kotak1Sprite", 35, 35, 4},   {"kotak2Sprite", 35, 100, 4},  {"kotak4Sprite", 35, 26, 3},
        {"kotak6Sprite", 150, 35, 4},  {"kotak5Sprite", 120, 35, 4},  {"kotak3Sprite", 35, 35, 4},
        {"TngKananSprite", 35, 46, 4}, {"TngKiriSprite", 25, 35, 4},  {"badanSprite", 35, 28, 4},
        {"kakiKananSprite", 28, 39, 4}, {"kakiKiriSprite", 28, 39, 4},
    };
    EXPECT_EQ(data().polygons.size(), std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.symbol));
        auto v = data().polygonOf(r.symbol);
        ASSERT_EQ(v.size(), r.vertices);
        double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
        for (const Point& p : v) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        EXPECT_EQ(minX, 0);
        EXPECT_EQ(minY, 0);
        EXPECT_EQ(maxX, r.width);
        EXPECT_EQ(maxY, r.height);
        EXPECT_GT(signedArea(v), 0) << "not clockwise on screen";
        for (size_t i = 0; i < v.size(); ++i) {
            const Point& a = v[i];
            const Point& b = v[(i + 1) % v.size()];
            const Point& c = v[(i + 2) % v.size()];
            double turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
            EXPECT_GT(turn, 0) << "not convex at vertex " << (i + 1) % v.size();
        }
    }
}

TEST(Level3Data, TriangleTipIsItsTopVertexMidway) {
    auto v = data().polygonOf("kotak4Sprite");
    int tops = 0;
    for (const Point& p : v)
        if (p.y == 0) {
            ++tops;
            EXPECT_EQ(p.x, 17.5);
        }
    EXPECT_EQ(tops, 1);
}

TEST(Level3Data, StagesPlaceTheirSlotsWithMatchingAllowance) {
    struct Row {
        int stage;
        int allowance;
        std::set<int> slots;
        double headX;
    };
    const Row rows[] = {
        {1, 5, {1, 2, 12, 13, 16, 19}, -17.5},
        {2, 9, {1, 2, 3, 12, 13, 14, 15, 16, 17, 19}, -17.5},
        {3, 8, {1, 2, 7, 8, 12, 13, 16, 17, 19}, -17.5},
        {4, 10, {1, 2, 7, 8, 12, 13, 14, 15, 16, 17, 19}, -17.5},
        {5, 11, {1, 2, 7, 8, 9, 10, 11, 12, 13, 16, 17, 19}, -17.5},
        {6, 12, {1, 2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16, 19}, -15},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("stage " + std::to_string(r.stage));
        const StageLayout& s = data().stages[r.stage - 1];
        EXPECT_EQ(s.allowance, r.allowance);
        EXPECT_EQ(placedSlots(r.stage), r.slots);
        EXPECT_EQ(s.placements.size(), r.slots.size()) << "a slot placed twice";
        int removable = 0, fixed = 0;
        for (const BoxPlacement& p : s.placements) {
            ASSERT_GE(p.slot, 1);
            ASSERT_LE(p.slot, kLastSlot);
            if (data().slots[p.slot - 1].removable) {
                ++removable;
            } else {
                ++fixed;
                EXPECT_EQ(p.slot, kFixedSlot);
            }
        }
        EXPECT_EQ(removable, s.allowance);
        EXPECT_EQ(fixed, 1);
        EXPECT_EQ(s.headOriginX, r.headX);
        // Well inside the loss band of -50 to 690.
        EXPECT_GT(kC + s.headOriginX, -50);
        EXPECT_LT(kC + s.headOriginX, 690);
    }
}

TEST(Level3Data, Stage5CreatesTopTierPost11Third) {
    EXPECT_EQ(data().stages[4].placements[2].slot, 11);
    Pile p(5);
    EXPECT_EQ(p.top(11), p.bottom(kFixedSlot));  // it carries the fixed plank
}

enum class M {
    Left, Right, Top, Bottom, Mid, TipX, TipY,
    HGap,         // left(b) - right(a): b stands to the right of a
    VGap,         // top(b) - bottom(a): b lies below a; negative is a start overlap
    TipFromLeft,  // tipX(b) - left(a)
    TipFromRight  // right(a) - tipX(b)
};

struct Fact {
    int stage;
    M m;
    int a;
    int b;
    double expected;
};

const char* nameOf(M m) {
    static const char* const names[] = {"left", "right", "top", "bottom", "mid", "tip x", "tip y",
                                        "gap right", "gap below", "tip from left", "tip from right"};
    return names[static_cast<int>(m)];
}

double measure(const Pile& p, const Fact& f) {
    switch (f.m) {
        case M::Left: return p.left(f.a);
        case M::Right: return p.right(f.a);
        case M::Top: return p.top(f.a);
        case M::Bottom: return p.bottom(f.a);
        case M::Mid: return p.mid(f.a);
        case M::TipX: return p.tipX(f.a);
        case M::TipY: return p.top(f.a);
        case M::HGap: return p.left(f.b) - p.right(f.a);
        case M::VGap: return p.top(f.b) - p.bottom(f.a);
        case M::TipFromLeft: return p.tipX(f.b) - p.left(f.a);
        case M::TipFromRight: return p.right(f.a) - p.tipX(f.b);
    }
    return NAN;
}

// Extents, tips, gaps and near values as the piles are described.
TEST(Level3Data, PilesHaveTheDescribedGeometry) {
    const int H = kHead;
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
    for (const Fact& f : facts) {
        SCOPED_TRACE("stage " + std::to_string(f.stage) + ", " + nameOf(f.m) + " of " +
                     std::to_string(f.a) +
                     (f.b ? "/" + std::to_string(f.b) : ""));
        EXPECT_NEAR(measure(Pile(f.stage), f), f.expected, kEps);
    }
}

// What each body rests on at set-up (-1 the floor, 0 the head piece).
TEST(Level3Data, EachBodyRestsOnWhatItShould) {
    struct Row {
        int stage;
        int body;
        std::set<int> on;
    };
    const int F = kFloor, H = kHead;
    const Row rows[] = {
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
    std::set<std::pair<int, int>> seen;
    for (const Row& r : rows) {
        SCOPED_TRACE("stage " + std::to_string(r.stage) + ", body " + std::to_string(r.body));
        EXPECT_EQ(Pile(r.stage).supporters(r.body), r.on);
        seen.insert({r.stage, r.body});
    }
    for (int n = 1; n <= 6; ++n) {
        Pile p(n);
        for (const Body& b : p.bodies())
            EXPECT_TRUE(seen.count({n, b.id})) << "stage " << n << " body " << b.id << " unchecked";
    }
}

TEST(Level3Data, OnlyStage3PlankStartsOverlappingItsTips) {
    const std::set<std::tuple<int, int, int>> expected = {{3, 12, 19}, {3, 13, 19}};
    for (int n = 1; n <= 6; ++n) {
        Pile p(n);
        const auto& b = p.bodies();
        for (size_t i = 0; i < b.size(); ++i)
            for (size_t j = i + 1; j < b.size(); ++j) {
                int lo = std::min(b[i].id, b[j].id), hi = std::max(b[i].id, b[j].id);
                EXPECT_EQ(overlap(b[i], b[j]), expected.count({n, lo, hi}) == 1)
                    << "stage " << n << " bodies " << lo << " and " << hi;
            }
    }
}

// Centre of mass of a carried load, as an offset from c, to the stated rounding.
TEST(Level3Data, LoadsBalanceAboutTheCentre) {
    struct Row {
        int stage;
        std::vector<int> load;
        double comX;
        double tolerance;
    };
    const int H = kHead;
    const Row rows[] = {
        {1, {16, 12, 13, 19, H}, -0.08, 0.005},
        {2, {17, 14, 15, 19, H}, -0.08, 0.005},
        {3, {17, 12, 13, 19, H}, -0.47, 0.005},
        {3, {19, H}, -0.86, 0.005},
        {4, {16, 7, 8, 17, 1, 2, 19, 14, 15, H}, -0.4, 0.05},
        {5, {16, 1, 2, 17, 9, 10, 11, 19, H}, -0.2, 0.05},
        {6, {19, 14, 15, 7, H}, 0.7, 0.05},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("stage " + std::to_string(r.stage) + ", load on " + std::to_string(r.load[0]));
        EXPECT_NEAR(Pile(r.stage).comX(r.load), r.comX, r.tolerance);
    }
}

}  // namespace
