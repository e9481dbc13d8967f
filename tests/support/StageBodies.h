// The bodies of a level's stages as they start, rebuilt from the level's tables
// the way the engine places them, and the checks that more than one level's
// data tests make of them. Expected values stay in each level's own tests.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/Bodies.h"
#include "engine/LevelData.h"
#include "platform/scene/Stage.h"

namespace zelvo::test {

inline constexpr double kStageCentre = kStageWidth / 2.0;  // c
inline constexpr double kFloorTop = kFloorOrigin.y;
inline constexpr int kHead = 0;  // the slot number standing for the head piece

// ---------------------------------------------------------------------------
// Geometry

// A stretch of one axis, from lo to hi.
struct Stretch {
    double lo, hi;
    bool operator==(const Stretch&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Stretch& s);

// How long two stretches share; negative, the gap between them.
double overlap(Stretch a, Stretch b);

// The turn the outline makes at vertex i. With y down, a clockwise turn on
// screen is positive.
double turnAt(std::span<const Point> v, std::size_t i);
// Positive when the vertices run clockwise on screen.
double signedArea(std::span<const Point> v);
double centroidX(std::span<const Point> v);

// A w by h rectangle as the levels write it: clockwise from the origin.
std::vector<Point> rect(double w, double h);

// Every turn of the outline clockwise, which makes it convex too.
void expectConvexClockwise(std::span<const Point> v);

// ---------------------------------------------------------------------------
// A level's tables as written, in every level's data tests alike.

struct SlotSymbol {
    std::string_view symbol;
    bool removable;
};

struct PolygonVertices {
    std::string_view symbol;
    std::vector<Point> vertices;
};

// A stage's layout: the slots it places (whose presence flags set-up raises) and,
// where a level's tests state it here, the head piece's origin as written.
struct StagePlacement {
    int allowance;
    std::set<int> slots;
    std::optional<double> headOriginX = {}, headOriginY = {};
};

// Slot k is row k - 1.
void expectSlotTable(const LevelData& level, std::span<const SlotSymbol> rows);
// Exactly these polygons, vertex by vertex; and every one once, of 3 to 6
// vertices, convex, clockwise, its smallest x and y 0.
void expectPolygonVertices(const LevelData& level, std::span<const PolygonVertices> rows);
// Row s - 1 for stage s: each slot once, one removal per removable block, one fixed block.
void expectStagePlacements(const LevelData& level, std::span<const StagePlacement, 6> stages);

// ---------------------------------------------------------------------------
// Bodies

// One body of a stage as the engine builds it, with x made absolute.
struct Body {
    int order = 0;     // creation order from 1, the head piece last
    int slot = kHead;  // kHead for the head piece
    std::string_view symbol = {};
    std::span<const Point> polygon = {};
    double x = 0, y = 0;  // origin

    double left() const;
    double right() const;
    double top() const;
    double bottom() const;
    Stretch xSpan() const { return {left(), right()}; }
    Stretch ySpan() const { return {top(), bottom()}; }
    // The stretch of x on which the bottom (top) edge lies; a point for an apex.
    // A vertex lies on it when its y is the extreme one exactly or, given a
    // tolerance, nearer to it than that.
    Stretch bottomEdge(double tolerance = 0) const;
    Stretch topEdge(double tolerance = 0) const;
    std::vector<Point> vertices() const;  // in stage pixels
};

// The bodies of a stage in creation order, the head piece last. The x of an
// origin is c + d where the level gives origins as offsets d from the centre.
std::vector<Body> stageBodies(const LevelData& level, int stage);

// The body of a slot, or nullptr when the stage does not place it.
const Body* findSlot(const std::vector<Body>& bodies, int slot);
// A missing slot is a failure, and the test goes on with the first body so that
// one bad row does not hide the others.
const Body& bodyOfSlot(const std::vector<Body>& bodies, int slot);
// A missing slot throws, which ends the test.
const Body& bodyOfSlotOrThrow(const std::vector<Body>& bodies, int slot);

// Separating-axis test over both outlines' edge normals: the least overlap of
// their projections. Positive means the interiors overlap, zero that they touch.
double penetration(const Body& a, const Body& b);

// ---------------------------------------------------------------------------
// Piles measured as facts: x as offsets from c, heights equal to within
// kTolerance, and a tip on an edge counted as a support.

class Pile {
public:
    static constexpr double kTolerance = 1e-6;
    static constexpr int kFloor = -1;  // the floor as a support

    Pile(const LevelData& level, int stage);

    const std::vector<Body>& bodies() const { return bodies_; }
    const Body& at(int slot) const { return bodyOfSlotOrThrow(bodies_, slot); }

    double left(int slot) const;
    double right(int slot) const;
    double top(int slot) const;
    double bottom(int slot) const;
    double mid(int slot) const;
    double tipX(int slot) const;
    // The bodies (or the floor) whose top touches this body's underside.
    std::set<int> supporters(int slot) const;
    // The centre of mass of the bodies, as an offset from c.
    double comX(const std::vector<int>& slots) const;

private:
    std::vector<Body> bodies_;
};

enum class Measure {
    Left, Right, Top, Bottom, Mid, TipX, TipY,
    HGap,          // left(b) - right(a): b stands to the right of a
    VGap,          // top(b) - bottom(a): b lies below a; negative is a start overlap
    TipFromLeft,   // tipX(b) - left(a)
    TipFromRight,  // right(a) - tipX(b)
    InsetLeft,     // left(b) - left(a): b's left edge inside a's
    InsetRight     // right(a) - right(b): b's right edge inside a's
};

struct Fact {
    int stage;
    Measure m;
    int a;
    int b;
    double expected;
};

const char* nameOf(Measure m);
double measure(const Pile& p, const Fact& f);

struct Support {
    int stage;
    int body;
    std::set<int> on;
};

struct Load {
    int stage;
    std::vector<int> load;
    double comX;
    double tolerance;
};

void expectFacts(const LevelData& level, std::span<const Fact> facts);
// And that the rows name every body of every stage.
void expectSupports(const LevelData& level, std::span<const Support> rows);
// Exactly these (stage, lower slot, higher slot) start with their interiors
// overlapping, and exactly the sideBySide ones touch without one resting on the
// other; no body starts in the floor.
void expectOnlyTheseStartOverlaps(const LevelData& level, const std::set<std::tuple<int, int, int>>& expected,
                                  const std::set<std::tuple<int, int, int>>& sideBySide = {});
void expectLoads(const LevelData& level, std::span<const Load> rows);

// ---------------------------------------------------------------------------
// Piles as stage tables, as levels five to seven give them: every body in
// creation order, and every contact with the length of edge it shares.

// One row of a stage table, in creation order: the slot (kHead for the head
// piece) and the extents of its body, x as offsets from the centre, y absolute.
// Its symbol and removability are the slot table's.
struct StageRow {
    int slot;
    double x0, x1, y0, y1;
};

// What a body's bottom edge lies on: its order, the order under it (0 the
// floor), and the length of the shared edge (0: a point, such as an apex).
using Contact = std::tuple<int, int, double>;

// Every contact of a stage, heights compared exactly, sorted.
std::vector<Contact> contactsOf(const LevelData& level, int stage);

struct HeadStart {
    int stage;
    double top, bottom, aboveFloor, originX;
};

// Table s - 1 for stage s, in creation order.
void expectBodiesFollowTables(const LevelData& level,
                              std::span<const std::vector<StageRow>, 6> tables);
// Table s - 1 for stage s; nothing lies on a body created after it.
void expectContacts(const LevelData& level, std::span<const std::vector<Contact>, 6> tables);
void expectHeadStarts(const LevelData& level, std::span<const HeadStart> rows);

}  // namespace zelvo::test
