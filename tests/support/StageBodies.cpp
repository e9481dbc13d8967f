/*
 * Works out from the level tables alone, without running the physics, where the bodies of a stage
 * start, and checks that geometry with gtest expectations. stageBodies sets the polygons at their
 * origins in creation order, the head last; Pile and contactsOf build on it to tell edges, gaps,
 * centres of mass and what rests on what. The expect functions hold these against tables handed in
 * by the tests. Lengths are px with y growing downward, and the polygon sums count clockwise on
 * screen as positive. Pile compares within kTolerance, contactsOf exactly.
 */
#include "support/StageBodies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

namespace zelvo::test {

namespace {

// A slot outside the table gives an empty name instead of a read past its end.
std::string_view slotSymbol(const LevelData& level, int slot) {
    const auto& slots = level.slots;
    if (slot < 1 || slot > static_cast<int>(slots.size())) return {};
    return slots[slot - 1].symbol;
}

// The member pointer chooses the axis, so one function serves x and y. An empty polygon gives 0.
double minOf(std::span<const Point> v, double Point::*c) {
    double m = v.empty() ? 0 : v[0].*c;
    for (const auto& p : v) m = std::min(m, p.*c);
    return m;
}

double maxOf(std::span<const Point> v, double Point::*c) {
    double m = v.empty() ? 0 : v[0].*c;
    for (const auto& p : v) m = std::max(m, p.*c);
    return m;
}

// The x range of the vertices that lie on a horizontal line given in the polygon's own
// coordinates; the result is shifted by the body's x. A flat edge gives its two ends, a lone tip
// gives lo == hi. If no vertex is on the line, the stretch stays inverted with lo far above hi.
Stretch edgeAt(const Body& b, double line, double tolerance) {
    Stretch s{1e18, -1e18};
    for (const auto& p : b.polygon) {
        // A tolerance of 0 asks for exact equality, which the strict comparison with the tolerance
        // could never grant.
        const bool on = tolerance > 0 ? std::abs(p.y - line) < tolerance : p.y == line;
        if (on) s = {std::min(s.lo, b.x + p.x), std::max(s.hi, b.x + p.x)};
    }
    return s;
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const Stretch& s) {
    return os << "[" << s.lo << ", " << s.hi << "]";
}

// Negative when the stretches are apart: [0, 10] and [15, 20] give 10 - 15 = -5, the gap between
// them. Stretches that share just an end give 0.
double overlap(Stretch a, Stretch b) { return std::min(a.hi, b.hi) - std::max(a.lo, b.lo); }

// The cross product of the edges into and out of vertex i. For (0, 0), (10, 0), (10, 5) the middle
// vertex gives 10 * 5 - 0 * 0 = 50, a clockwise turn on screen.
double turnAt(std::span<const Point> v, std::size_t i) {
    const std::size_t n = v.size();
    // Adding n before taking 1 away keeps the unsigned index from wrapping at i = 0.
    const Point& a = v[(i + n - 1) % n];
    const Point& b = v[i];
    const Point& c = v[(i + 1) % n];
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

// The shoelace sum. For rect(10, 5) the four terms are 0, 50, 50 and 0, so the area is 50; the
// same corners in reverse order give -50.
double signedArea(std::span<const Point> v) {
    double s = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Point& a = v[i];
        const Point& b = v[(i + 1) % v.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}

// The shoelace terms weighted by the x of their two ends. For rect(10, 5) the sum is 20 * 50 + 10
// * 50 = 1500, and 1500 / (6 * 50) = 5. The winding cancels out, but the area must not be 0.
double centroidX(std::span<const Point> v) {
    double s = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Point& a = v[i];
        const Point& b = v[(i + 1) % v.size()];
        s += (a.x + b.x) * (a.x * b.y - b.x * a.y);
    }
    return s / (6 * signedArea(v));
}

std::vector<Point> rect(double w, double h) { return {{0, 0}, {w, 0}, {w, h}, {0, h}}; }

// A vertex in line with its neighbours turns by 0 and fails as well.
void expectConvexClockwise(std::span<const Point> v) {
    for (std::size_t i = 0; i < v.size(); ++i)
        EXPECT_GT(turnAt(v, i), 0) << "not convex and clockwise at vertex " << i;
}

// ---------------------------------------------------------------------------

double Body::left() const { return x + minOf(polygon, &Point::x); }
double Body::right() const { return x + maxOf(polygon, &Point::x); }
double Body::top() const { return y + minOf(polygon, &Point::y); }
double Body::bottom() const { return y + maxOf(polygon, &Point::y); }

// The bottom is the greatest y, since y grows downward.
Stretch Body::bottomEdge(double tolerance) const {
    return edgeAt(*this, maxOf(polygon, &Point::y), tolerance);
}

Stretch Body::topEdge(double tolerance) const {
    return edgeAt(*this, minOf(polygon, &Point::y), tolerance);
}

std::vector<Point> Body::vertices() const {
    std::vector<Point> out;
    for (const auto& p : polygon) out.push_back({x + p.x, y + p.y});
    return out;
}

// Stages count from 1. The order numbers run from 1 in the sequence of the placements, and the
// head takes the one after the last block, so callers find it with back().
std::vector<Body> stageBodies(const LevelData& level, int stage) {
    const StageLayout& s = level.stages[stage - 1];
    // Origins given from the stage centre are shifted here, so that all later code works with
    // stage coordinates whichever way the level stores them.
    const double base = level.originXFromCentre ? kStageCentre : 0;
    std::vector<Body> out;
    int order = 1;
    for (const BoxPlacement& p : s.placements) {
        const std::string_view symbol = slotSymbol(level, p.slot);
        out.push_back(
            {order++, p.slot, symbol, level.polygonOf(symbol), base + p.originX, p.originY});
    }
    const std::string_view head = kHeadSymbols[stage - 1];
    out.push_back({order, kHead, head, level.polygonOf(head), base + s.headOriginX, s.headOriginY});
    return out;
}

const Body* findSlot(const std::vector<Body>& bodies, int slot) {
    for (const auto& b : bodies)
        if (b.slot == slot) return &b;
    return nullptr;
}

// A missing slot is reported as a test failure and the first body stands in for it, so the test
// runs on. The list must not be empty.
const Body& bodyOfSlot(const std::vector<Body>& bodies, int slot) {
    if (const Body* b = findSlot(bodies, slot)) return *b;
    ADD_FAILURE() << "slot " << slot << " not placed";
    return bodies.front();
}

// For callers that cannot go on with a substitute body.
const Body& bodyOfSlotOrThrow(const std::vector<Body>& bodies, int slot) {
    if (const Body* b = findSlot(bodies, slot)) return *b;
    throw std::out_of_range("slot " + std::to_string(slot) + " not placed");
}

// The separating axis test for convex polygons: both are projected on the normal of each edge of
// either one, and the least overlap is the depth. Squares of side 10 at the same height with x at
// 0 and 8 overlap by 2 across and 10 down, which gives 2. Touching gives 0; a negative result
// means they are apart, by the widest gap found on these axes.
double penetration(const Body& a, const Body& b) {
    double least = 1e18;
    for (const Body* p : {&a, &b}) {
        for (std::size_t i = 0; i < p->polygon.size(); ++i) {
            const Point e0 = p->polygon[i], e1 = p->polygon[(i + 1) % p->polygon.size()];
            const double nx = e1.y - e0.y, ny = -(e1.x - e0.x);
            // The normal is as long as its edge, so projections are divided by this length to come
            // out in px.
            const double len = std::hypot(nx, ny);
            auto project = [&](const Body& q) {
                Stretch s{1e18, -1e18};
                for (const auto& v : q.polygon) {
                    const double d = ((q.x + v.x) * nx + (q.y + v.y) * ny) / len;
                    s = {std::min(s.lo, d), std::max(s.hi, d)};
                }
                return s;
            };
            least = std::min(least, overlap(project(a), project(b)));
        }
    }
    return least;
}

// ---------------------------------------------------------------------------

namespace {

bool near(double a, double b) { return std::abs(a - b) < Pile::kTolerance; }

}  // namespace

Pile::Pile(const LevelData& level, int stage) : bodies_(stageBodies(level, stage)) {
    // A body without a polygon would measure as a bare point at its origin, so it is reported as
    // soon as the pile is built.
    for (const Body& b : bodies_) EXPECT_FALSE(b.polygon.empty()) << b.symbol << " has no polygon";
}

// Horizontal measures of a pile are taken from the stage centre, vertical ones stay in stage
// coordinates.
double Pile::left(int slot) const { return at(slot).left() - kStageCentre; }
double Pile::right(int slot) const { return at(slot).right() - kStageCentre; }
double Pile::top(int slot) const { return at(slot).top(); }
double Pile::bottom(int slot) const { return at(slot).bottom(); }
double Pile::mid(int slot) const { return (left(slot) + right(slot)) / 2; }

double Pile::tipX(int slot) const {
    const Stretch tip = at(slot).topEdge(kTolerance);
    // A flat top spans more than the tolerance and fails here; its left end is returned all the
    // same.
    EXPECT_NEAR(tip.lo, tip.hi, kTolerance) << "body " << slot << " has no tip";
    return tip.lo - kStageCentre;
}

// A body rests on whatever has its top at the body's bottom and shares some of that edge's width.
// The floor can stand in the set beside other bodies.
std::set<int> Pile::supporters(int slot) const {
    const Body& a = at(slot);
    std::set<int> out;
    if (near(a.bottom(), kFloorTop)) out.insert(kFloor);
    const Stretch under = a.bottomEdge(kTolerance);
    for (const Body& b : bodies_) {
        if (b.slot == slot || !near(b.top(), a.bottom())) continue;
        const Stretch top = b.topEdge(kTolerance);
        const double common = overlap(under, top);
        // A tip has no width to share, so for it touching is enough: a tip at 40 over [0, 80]
        // shares 0 and counts. Two flat edges such as [0, 40] and [40, 80] also share 0 but do not
        // count, as they meet at a corner.
        const bool point = under.hi - under.lo < kTolerance || top.hi - top.lo < kTolerance;
        if (point ? common > -kTolerance : common > kTolerance) out.insert(b.slot);
    }
    return out;
}

// The mean of the centroids weighted by area, which is the centre of mass when all the bodies have
// the same density. Areas of 100 at x = 10 and 300 at x = 30 give 10000 / 400 = 25. The list needs
// at least one slot, or the division is 0 by 0.
double Pile::comX(const std::vector<int>& slots) const {
    double m = 0, mx = 0;
    for (int slot : slots) {
        const std::vector<Point> v = at(slot).vertices();
        m += signedArea(v);
        mx += signedArea(v) * centroidX(v);
    }
    return mx / m - kStageCentre;
}

const char* nameOf(Measure m) {
    // Picked by the enumerator's value, so the order here has to follow that of Measure.
    static const char* const names[] = {"left", "right", "top", "bottom", "mid", "tip x", "tip y",
                                        "gap right", "gap below", "tip from left", "tip from right",
                                        "inset left", "inset right"};
    return names[static_cast<int>(m)];
}

double measure(const Pile& p, const Fact& f) {
    switch (f.m) {
        case Measure::Left: return p.left(f.a);
        case Measure::Right: return p.right(f.a);
        case Measure::Top: return p.top(f.a);
        case Measure::Bottom: return p.bottom(f.a);
        case Measure::Mid: return p.mid(f.a);
        case Measure::TipX: return p.tipX(f.a);
        case Measure::TipY: return p.top(f.a);
        // Gaps run from a to b: positive when b stands clear to the right of a, or below it for
        // VGap, and negative when their extents overlap.
        case Measure::HGap: return p.left(f.b) - p.right(f.a);
        case Measure::VGap: return p.top(f.b) - p.bottom(f.a);
        case Measure::TipFromLeft: return p.tipX(f.b) - p.left(f.a);
        case Measure::TipFromRight: return p.right(f.a) - p.tipX(f.b);
        // Insets are positive when b's side lies within a's. With a over [0, 100] and b over [20,
        // 70] the left inset is 20 and the right one 30.
        case Measure::InsetLeft: return p.left(f.b) - p.left(f.a);
        case Measure::InsetRight: return p.right(f.a) - p.right(f.b);
    }
    // Comes into play only for a value outside the enumerators. NAN is near no number, so the
    // expectation in expectFacts fails.
    return NAN;
}

void expectFacts(const LevelData& level, std::span<const Fact> facts) {
    for (const Fact& f : facts) {
        // A second body of 0 means that the fact concerns one body alone, and it is left out of
        // the message.
        SCOPED_TRACE("stage " + std::to_string(f.stage) + ", " + nameOf(f.m) + " of " +
                     std::to_string(f.a) + (f.b ? "/" + std::to_string(f.b) : ""));
        EXPECT_NEAR(measure(Pile(level, f.stage), f), f.expected, Pile::kTolerance);
    }
}

void expectSupports(const LevelData& level, std::span<const Support> rows) {
    std::set<std::pair<int, int>> seen;
    for (const Support& r : rows) {
        SCOPED_TRACE("stage " + std::to_string(r.stage) + ", body " + std::to_string(r.body));
        EXPECT_EQ(Pile(level, r.stage).supporters(r.body), r.on);
        seen.insert({r.stage, r.body});
    }
    // The rows have to cover the level: a body of any of the six stages without a row fails, so a
    // new block cannot slip by unchecked.
    for (int n = 1; n <= 6; ++n) {
        Pile p(level, n);
        for (const Body& b : p.bodies())
            EXPECT_TRUE(seen.count({n, b.slot}))
                << "stage " << n << " body " << b.slot << " unchecked";
    }
}

void expectOnlyTheseStartOverlaps(const LevelData& level, const std::set<std::tuple<int, int, int>>& expected,
                                  const std::set<std::tuple<int, int, int>>& sideBySide) {
    for (int n = 1; n <= 6; ++n) {
        const auto b = stageBodies(level, n);
        const auto contacts = contactsOf(level, n);
        // Contacts name bodies by their creation order, whereas the expected sets name them by
        // slot.
        auto restsOn = [&](const Body& upper, const Body& lower) {
            return std::any_of(contacts.begin(), contacts.end(), [&](const Contact& c) {
                return std::get<0>(c) == upper.order && std::get<1>(c) == lower.order;
            });
        };
        for (std::size_t i = 0; i < b.size(); ++i) {
            EXPECT_LE(b[i].bottom(), kFloorTop + Pile::kTolerance)
                << "stage " << n << " body " << b[i].slot << " starts in the floor";
            for (std::size_t j = i + 1; j < b.size(); ++j) {
                // The sets hold a pair once, lower slot first, so the two are put in that order
                // whichever was created first.
                const int lo = std::min(b[i].slot, b[j].slot), hi = std::max(b[i].slot, b[j].slot);
                const double depth = penetration(b[i], b[j]);
                // The depth sorts a pair into one of three cases: overlapping above the tolerance,
                // touching within it on either side of 0, and apart below. The comparison with the
                // set works both ways, so a listed pair that does not overlap fails too.
                const bool overlapping = depth > Pile::kTolerance;
                EXPECT_EQ(overlapping, expected.count({n, lo, hi}) == 1)
                    << "stage " << n << " bodies " << lo << " and " << hi;
                // Bodies that touch rest one on the other, but for the few that
                // the level sets side by side.
                const bool touching = !overlapping && depth > -Pile::kTolerance;
                const bool resting = restsOn(b[i], b[j]) || restsOn(b[j], b[i]);
                EXPECT_EQ(touching && !resting, sideBySide.count({n, lo, hi}) == 1)
                    << "stage " << n << " bodies " << lo << " and " << hi << " side by side";
            }
        }
    }
}

void expectLoads(const LevelData& level, std::span<const Load> rows) {
    for (const Load& r : rows) {
        // The message names the load by its first slot, so the list must hold one.
        SCOPED_TRACE("stage " + std::to_string(r.stage) + ", load on " + std::to_string(r.load[0]));
        EXPECT_NEAR(Pile(level, r.stage).comX(r.load), r.comX, r.tolerance);
    }
}

// ---------------------------------------------------------------------------

std::vector<Contact> contactsOf(const LevelData& level, int stage) {
    // Entries are (upper, lower, shared width), with bodies given by their order number, the index
    // plus 1, and 0 for the floor. Heights are compared exactly, so a body a fraction of a px
    // above another has no contact with it.
    const auto bodies = stageBodies(level, stage);
    std::vector<Contact> found;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const auto& u = bodies[i];
        const auto edge = u.bottomEdge();
        if (u.bottom() == kFloorTop) found.emplace_back(i + 1, 0, edge.hi - edge.lo);
        for (std::size_t j = 0; j < bodies.size(); ++j) {
            if (j == i || bodies[j].top() != u.bottom()) continue;
            const double shared = overlap(edge, bodies[j].topEdge());
            // A shared width of 0 is kept, which takes in tips and also flat edges that meet at a
            // corner; Pile::supporters leaves the latter out.
            if (shared >= 0) found.emplace_back(i + 1, j + 1, shared);
        }
    }
    // Sorted by upper, then lower, then width, and the tables it is compared with must be in the
    // same order.
    std::sort(found.begin(), found.end());
    return found;
}

void expectSlotTable(const LevelData& level, std::span<const SlotSymbol> rows) {
    const auto& slots = level.slots;
    // Stops the check on a mismatch, because the loop reads rows by the index of the level's
    // slots.
    ASSERT_EQ(slots.size(), rows.size());
    for (std::size_t k = 0; k < slots.size(); ++k) {
        SCOPED_TRACE("slot " + std::to_string(k + 1));
        EXPECT_EQ(slots[k].number, static_cast<int>(k + 1));
        EXPECT_EQ(slots[k].symbol, rows[k].symbol);
        EXPECT_EQ(slots[k].removable, rows[k].removable);
    }
}

void expectPolygonVertices(const LevelData& level, std::span<const PolygonVertices> rows) {
    EXPECT_EQ(level.polygons.size(), rows.size());
    std::set<std::string_view> seen;
    for (const auto& sp : level.polygons) {
        SCOPED_TRACE(std::string(sp.symbol));
        // insert tells whether the name was new; a symbol listed twice would otherwise hide behind
        // an equal count.
        EXPECT_TRUE(seen.insert(sp.symbol).second) << "symbol given twice";
        const auto& v = sp.vertices;
        ASSERT_GE(v.size(), 3u);
        ASSERT_LE(v.size(), 6u);
        expectConvexClockwise(v);
        const Body shape{.polygon = v};
        // The origin of a polygon is the top left corner of its bounds, so its least x and y are
        // both 0.
        EXPECT_EQ(shape.left(), 0);
        EXPECT_EQ(shape.top(), 0);
    }
    for (const auto& e : rows) {
        SCOPED_TRACE(std::string(e.symbol));
        auto poly = level.polygonOf(e.symbol);
        // Must hold before the loop, which reads both lists by one index.
        ASSERT_EQ(poly.size(), e.vertices.size());
        for (std::size_t i = 0; i < poly.size(); ++i) {
            EXPECT_EQ(poly[i].x, e.vertices[i].x) << "vertex " << i;
            EXPECT_EQ(poly[i].y, e.vertices[i].y) << "vertex " << i;
        }
    }
}

void expectStagePlacements(const LevelData& level, std::span<const StagePlacement, 6> stages) {
    for (int s = 1; s <= 6; ++s) {
        SCOPED_TRACE("stage " + std::to_string(s));
        const auto& layout = level.stages[s - 1];
        const StagePlacement& row = stages[s - 1];
        std::vector<int> slots;
        int removable = 0, fixed = 0;
        for (const auto& p : layout.placements) {
            slots.push_back(p.slot);
            // Both bounds are asserted before the slot is used as an index a few steps below.
            ASSERT_GE(p.slot, 1);
            ASSERT_LE(p.slot, static_cast<int>(level.slots.size()));
            if (level.slots[p.slot - 1].removable)
                ++removable;
            else
                ++fixed;
        }
        std::sort(slots.begin(), slots.end());
        // Sorting has put equal slots side by side. The set compared next drops duplicates, so it
        // could not show them.
        EXPECT_EQ(std::adjacent_find(slots.begin(), slots.end()), slots.end())
            << "slot placed twice";
        EXPECT_EQ(std::set<int>(slots.begin(), slots.end()), row.slots);
        EXPECT_EQ(layout.allowance, row.allowance);
        // The allowance is held against the table and also against the blocks counted here: a
        // stage with five removable blocks must allow five.
        EXPECT_EQ(layout.allowance, removable);
        EXPECT_EQ(fixed, 1);
        // Head origins are optional in the table and are compared only where given.
        if (row.headOriginX) {
            EXPECT_EQ(layout.headOriginX, *row.headOriginX);
        }
        if (row.headOriginY) {
            EXPECT_EQ(layout.headOriginY, *row.headOriginY);
        }
        // Inside the loss band of -50 to 690.
        const double headX = stageBodies(level, s).back().x;
        EXPECT_GT(headX, -50);
        EXPECT_LT(headX, 690);
    }
}

void expectBodiesFollowTables(const LevelData& level,
                              std::span<const std::vector<StageRow>, 6> tables) {
    for (int s = 1; s <= 6; ++s) {
        const auto bodies = stageBodies(level, s);
        const auto& rows = tables[s - 1];
        // Rows are matched to bodies by creation order, so the counts must agree before they are
        // read in step.
        ASSERT_EQ(bodies.size(), rows.size()) << "stage " << s;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE("stage " + std::to_string(s) + " order " + std::to_string(i + 1));
            const auto& b = bodies[i];
            const auto& r = rows[i];
            EXPECT_EQ(b.slot, r.slot);
            // Table x values count from the stage centre: x0 = -40 stands for a left side at
            // kStageCentre - 40. The comparison is exact.
            EXPECT_EQ(b.left(), kStageCentre + r.x0);
            EXPECT_EQ(b.right(), kStageCentre + r.x1);
            EXPECT_EQ(b.top(), r.y0);
            EXPECT_EQ(b.bottom(), r.y1);
        }
    }
}

void expectContacts(const LevelData& level, std::span<const std::vector<Contact>, 6> tables) {
    for (int s = 1; s <= 6; ++s) {
        SCOPED_TRACE("stage " + std::to_string(s));
        const auto found = contactsOf(level, s);
        EXPECT_EQ(found, tables[s - 1]);
        // The floor's 0 is less than any order number, so contacts with the floor pass.
        for (const auto& [upper, lower, shared] : found)
            EXPECT_LT(lower, upper) << "a body is created before what it rests on";
    }
}

void expectHeadStarts(const LevelData& level, std::span<const HeadStart> rows) {
    for (const auto& e : rows) {
        SCOPED_TRACE("stage " + std::to_string(e.stage));
        const auto head = stageBodies(level, e.stage).back();
        EXPECT_EQ(head.top(), e.top);
        EXPECT_EQ(head.bottom(), e.bottom);
        // Measured upward from the floor: 0 means that the head stands on it, a positive value
        // that it starts higher.
        EXPECT_EQ(kFloorTop - head.bottom(), e.aboveFloor);
        EXPECT_EQ(head.x, e.originX);
        EXPECT_GE(head.x, -50);
        EXPECT_LE(head.x, 690);
    }
}

}  // namespace zelvo::test
