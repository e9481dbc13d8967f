// Level four's data checked against the geometry its piles are meant to have:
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
constexpr int kLastSlot = 13;
constexpr int kFixedSlot = 13;

const LevelData& data() { return level4Data(); }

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

enum class M {
    Left, Right, Top, Bottom, Mid, TipX, TipY,
    HGap,         // left(b) - right(a): b stands to the right of a
    VGap,         // top(b) - bottom(a): b lies below a; negative is a start overlap
    TipFromLeft,  // tipX(b) - left(a)
    TipFromRight, // right(a) - tipX(b)
    InsetLeft,    // left(b) - left(a): b's left edge inside a's
    InsetRight    // right(a) - right(b): b's right edge inside a's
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
                                        "gap right", "gap below", "tip from left", "tip from right",
                                        "inset left", "inset right"};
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
        case M::InsetLeft: return p.left(f.b) - p.left(f.a);
        case M::InsetRight: return p.right(f.a) - p.right(f.b);
    }
    return NAN;
}

TEST(Level4Data, RecordAndScreenPositions) {
    const LevelData& d = data();
    EXPECT_EQ(d.levelNumber, 4);
    EXPECT_TRUE(d.originXFromCentre);
    EXPECT_TRUE(d.printLossCounter);
    EXPECT_EQ(d.menuBtnSymbol, "BtnMenu");
    const ScreenPositions& s = d.screenPositions;
    EXPECT_EQ(s.sisaBoxX, 660);
    EXPECT_EQ(s.textFieldX, 660);
    EXPECT_EQ(s.btnResetX, 720);  // not 720.95 as in levels one and two
    EXPECT_EQ(s.galeryScrollFromBottom, 420);
    EXPECT_EQ(s.revealScrollFromRight, 565);
    EXPECT_EQ(s.stage2BtnFromCentre, -10);
}

// Slot table with, per slot, the stages that place it.
TEST(Level4Data, SlotsHaveTheirSymbolRemovabilityAndStages) {
    struct Row {
        int slot;
        std::string_view symbol;
        bool removable;
        std::set<int> stages;
    };
    const std::set<int> all = {1, 2, 3, 4, 5, 6};
    const Row rows[] = {
        {1, "kotak1Sprite", true, all},          {2, "kotak1Sprite", true, all},
        {3, "kotak1Sprite", true, {2, 6}},       {4, "kotak4Sprite", true, all},
        {5, "kotak4Sprite", true, all},          {6, "kotak4Sprite", true, {4, 5, 6}},
        {7, "kotak4Sprite", true, {4, 5, 6}},    {8, "kotak2Sprite", true, {3, 4, 5, 6}},
        {9, "kotak2Sprite", true, {3, 5, 6}},    {10, "kotak2Sprite", true, {3, 5, 6}},
        {11, "kotak6Sprite", true, all},         {12, "kotak6Sprite", true, {6}},
        {13, "kotak5Sprite", false, all},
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

TEST(Level4Data, PolygonsAreConvexClockwiseAndSized) {
    struct Row {
        std::string_view symbol;
        double width, height;
        size_t vertices;
    };
    const Row rows[] = {
        {"kotak1Sprite", 35, 35, 4},   {"kotak2Sprite", 35, 100, 4},  {"kotak4Sprite", 35, 35, 5},
        {"kotak6Sprite", 150, 35, 4},  {"kotak5Sprite", 120, 35, 4},  {"kotak3Sprite", 57, 57, 4},
        {"TngKananSprite", 35, 46, 4}, {"TngKiriSprite", 25, 35, 4},  {"badanSprite", 55, 55, 4},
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

// Straight sides up to y 14.5, then two roof edges meeting at the tip.
TEST(Level4Data, FiveSidedPieceHasUprightSidesAndAMidwayTip) {
    auto v = data().polygonOf("kotak4Sprite");
    auto has = [&](double x, double y) {
        return std::any_of(v.begin(), v.end(), [&](const Point& p) { return p.x == x && p.y == y; });
    };
    EXPECT_TRUE(has(17.5, 0));
    EXPECT_TRUE(has(0, 14.5));
    EXPECT_TRUE(has(35, 14.5));
    EXPECT_TRUE(has(0, 35));
    EXPECT_TRUE(has(35, 35));
}

TEST(Level4Data, StagesPlaceTheirSlotsWithMatchingAllowance) {
    struct Row {
        int stage;
        int allowance;
        std::set<int> slots;
        double headX;
    };
    const Row rows[] = {
        {1, 5, {1, 2, 4, 5, 11, 13}, -28},
        {2, 6, {1, 2, 3, 4, 5, 11, 13}, -17.5},
        {3, 8, {1, 2, 4, 5, 8, 9, 10, 11, 13}, -15},
        {4, 8, {1, 2, 4, 5, 6, 7, 8, 11, 13}, -25},
        {5, 10, {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 13}, -15},
        {6, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, -15},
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
        // Inside the loss band of -50 to 690.
        EXPECT_GT(kC + s.headOriginX, -50);
        EXPECT_LT(kC + s.headOriginX, 690);
    }
}

// Extents, tips, gaps and near values as the piles are described.
TEST(Level4Data, PilesHaveTheDescribedGeometry) {
    const int H = kHead;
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
    for (const Fact& f : facts) {
        SCOPED_TRACE("stage " + std::to_string(f.stage) + ", " + nameOf(f.m) + " of " +
                     std::to_string(f.a) + (f.b ? "/" + std::to_string(f.b) : ""));
        EXPECT_NEAR(measure(Pile(f.stage), f), f.expected, kEps);
    }
}

// What each body rests on at set-up (-1 the floor, 0 the head piece).
TEST(Level4Data, EachBodyRestsOnWhatItShould) {
    struct Row {
        int stage;
        int body;
        std::set<int> on;
    };
    const int F = kFloor, H = kHead;
    const Row rows[] = {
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

TEST(Level4Data, OnlyStage4HeadStartsOverlappingPiece7) {
    const std::set<std::tuple<int, int, int>> expected = {{4, kHead, 7}};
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
TEST(Level4Data, LoadsBalanceAboutTheCentre) {
    struct Row {
        int stage;
        std::vector<int> load;
        double comX;
        double tolerance;
    };
    const int H = kHead;
    const Row rows[] = {
        {1, {11, 4, 5, 13, H}, 0, 0.05},
        {2, {13, 3, H}, 0, kEps},
        {3, {13, 4, 5, H}, -0.45, 0.005},
        {4, {13, 6, 7, H}, 0.72, 0.005},
        {5, {13, H}, -0.21, 0.005},
        {6, {13, H}, -0.21, 0.005},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("stage " + std::to_string(r.stage) + ", load on " + std::to_string(r.load[0]));
        EXPECT_NEAR(Pile(r.stage).comX(r.load), r.comX, r.tolerance);
    }
}

}  // namespace
