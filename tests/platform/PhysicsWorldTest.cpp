// How the physics layer steps, rests and wakes a pile, and forgets what it held.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/events/TickClock.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Polygon.h"

namespace zelvo {
namespace {

struct World {
    // Declared before the floor, whose initializer calls box() and so needs the world to exist.
    PhysicsWorld w{WorldSettings{{-100, -100}, {100, 100}, {0, 9.8f}, true}};
    // Its top edge lies at y 10 and it spans x from -10 to 30, so a box 1 m high rests on it at y
    // 9.
    b2Body* floor = box(-10, 10, 40, 2, false);

    // A box by its top-left corner and size, metres, y down.
    b2Body* box(float x, float y, float wd, float ht, bool dynamic = true) {
        // The vertices start at (0, 0), so the body's position is its top-left corner and not its
        // centre. In the tests GetPosition().y is therefore the height of the top edge.
        // CreateFixture clones the shape, so the local one may go.
        b2BodyDef def;
        def.type = dynamic ? b2_dynamicBody : b2_staticBody;
        def.position.Set(x, y);
        b2Body* b = w.createBody(def);
        const b2Vec2 v[] = {{0, 0}, {wd, 0}, {wd, ht}, {0, ht}};
        b2PolygonShape shape;
        shape.Set(v, 4);
        b->CreateFixture(&shape, dynamic ? 1.0f : 0.0f);
        return b;
    }
    void step() { w.step(1.0f / kTicksPerSecond, 10, 10); }
};

TEST(Resting, APileFallsAsleepByItselfAndWhatRestedOnARemovedPieceFalls) {
    World s;
    b2Body* low = s.box(0, 9, 1, 1);
    b2Body* high = s.box(0, 8, 1, 1);
    s.step();
    EXPECT_TRUE(high->IsAwake()) << "nobody is put to sleep by us";
    // Box2D lets a body sleep only after it has lain still for a while, so the pile needs many
    // steps.
    for (int i = 0; i < 60; ++i) s.step();
    EXPECT_FALSE(low->IsAwake());
    EXPECT_FALSE(high->IsAwake());
    EXPECT_NEAR(high->GetPosition().y, 8, 0.04);  // two resting skins under it
    s.w.destroyBody(low);
    // Asked before any further step: a body left asleep would hang in the air where its support
    // was.
    EXPECT_TRUE(high->IsAwake());
    for (int i = 0; i < 30; ++i) s.step();
    // With the lower box gone, the upper one falls from y 8 to the floor, where its top comes to
    // about 9.
    EXPECT_GT(high->GetPosition().y, 8.9f);
}

TEST(Resting, APieceStartingAboveItsSupportDropsOntoIt) {
    World s;
    s.box(0, 9, 1, 1);
    b2Body* high = s.box(0, 7.7f, 1, 1);  // 0.3 m above
    s.step();
    // A piece snapped onto its support would already be at y 8; one step of free fall from 7.7
    // stays well short of that.
    EXPECT_LT(high->GetPosition().y, 7.8f) << "not set down";
    for (int i = 0; i < 30; ++i) s.step();
    EXPECT_NEAR(high->GetPosition().y, 8, 0.04);  // two resting skins under it
}

// A world that held other bodies, emptied and filled again, plays bit for bit
// as a world that never held anything.
TEST(Resting, AnEmptiedWorldForgetsWhatItHeld) {
    auto fill = [](World& s) {
        std::vector<b2Body*> v;
        // The tops lie at 9, 7.99, 6.98 and so on, leaving gaps of 0.01 m, and x alternates
        // between 0 and 0.3. The push on the topmost box makes it slide, so the run is more than a
        // pile at rest.
        for (int i = 0; i < 6; ++i) v.push_back(s.box(0.3f * float(i % 2), 9 - 1.01f * float(i), 1.5f, 1));
        v.back()->SetLinearVelocity({2, 0});
        return v;
    };
    World fresh;
    const auto a = fill(fresh);
    World used;
    // Bodies made and taken away in an order other than the fill's, so that
    // Box2D's pool of proxies comes out shuffled.
    for (int round = 0; round < 3; ++round) {
        std::vector<b2Body*> made;
        for (int i = 0; i < 5 + round; ++i) made.push_back(used.box(float(i) * 1.7f - 4, 7, 1, 1 + 0.3f * float(i)));
        for (int i = 0; i < 20; ++i) used.step();
        for (std::size_t i = 1; i < made.size(); i += 2) used.w.destroyBody(made[i]);
        for (int i = 0; i < 3; ++i) used.box(float(i) * 2.1f - 3, 2, 1.2f, 1);
        for (int i = 0; i < 20; ++i) used.step();
        while (used.w.bodyCount() > 0) used.w.destroyBody(used.w.box2d().GetBodyList());
    }
    // The emptying took the floor too. It is made again before the fill, as in the fresh world,
    // and contactOrder needs the pointer to be current.
    used.floor = used.box(-10, 10, 40, 2, false);
    const auto b = fill(used);
    // Contacts are solved in the order the world lists them.
    auto contactOrder = [](World& s, const std::vector<b2Body*>& v) {
        std::vector<std::pair<long, long>> out;
        // Names a body by its place in the pile, with -1 for the floor, because pointers differ
        // between the two worlds.
        auto index = [&](b2Body* b) { return b == s.floor ? -1L : std::find(v.begin(), v.end(), b) - v.begin(); };
        for (b2Contact* c = s.w.box2d().GetContactList(); c; c = c->GetNext())
            out.push_back({index(c->GetFixtureA()->GetBody()), index(c->GetFixtureB()->GetBody())});
        return out;
    };
    fresh.step();
    used.step();
    EXPECT_EQ(contactOrder(fresh, a), contactOrder(used, b));
    // Starts at 1 because both worlds have already taken one step, which makes 90 in all.
    for (int i = 1; i < 90; ++i) {
        fresh.step();
        used.step();
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Exact comparison is meant here: a tolerance would hide the small differences that a
        // changed solving order causes.
        EXPECT_EQ(a[i]->GetPosition().x, b[i]->GetPosition().x) << "body " << i;
        EXPECT_EQ(a[i]->GetPosition().y, b[i]->GetPosition().y) << "body " << i;
        EXPECT_EQ(a[i]->GetAngle(), b[i]->GetAngle()) << "body " << i;
    }
}

TEST(Resting, ABodyLeavingTheWorldsBoundsIsTurnedOff) {
    World s;
    b2Body* b = s.box(0, 99.9f, 1, 1);
    // The origin starts at y 99.9, just inside the bound of 100, and 30 m/s carries it past within
    // one step if that step is longer than 1/300 s.
    b->SetLinearVelocity({0, 30});
    s.step();
    EXPECT_FALSE(b->IsEnabled());
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct PolygonCase {
    const char* name;
    std::vector<b2Vec2> vertices;
    const char* problem;  // "" when fine
};

class Polygons : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(Polygons, AreCheckedBeforeBox2DSeesThem) {
    const std::string why = polygonProblem(GetParam().vertices);
    // A fine polygon needs its own check, because find("") succeeds in any text and would let a
    // wrong complaint pass.
    if (std::string(GetParam().problem).empty()) EXPECT_EQ(why, "");
    else EXPECT_NE(why.find(GetParam().problem), std::string::npos) << why;
}

// Vertex order matters: Square and Anticlockwise have the same corners, but the turn at (1, 0) in
// the first gives a cross product of +1 and the reversed order gives -1. ThreeInALine gives 0 at
// (1, 0), and the dent at (0.9, 0.2) gives -0.8.
INSTANTIATE_TEST_SUITE_P(
    Cases, Polygons,
    ::testing::Values(PolygonCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, ""},
                      PolygonCase{"Hexagon", {{0.3f, 0}, {1.3f, 0}, {1.6f, 0.5f}, {1.3f, 1}, {0.3f, 1}, {0, 0.5f}}, ""},
                      PolygonCase{"Anticlockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, "not convex"},
                      PolygonCase{"ThreeInALine", {{0, 0}, {1, 0}, {2, 0}, {1, 1}}, "in a line"},
                      PolygonCase{"TwoVertices", {{0, 0}, {1, 0}}, "2 vertices"},
                      PolygonCase{"DentedPentagon", {{0, 0}, {1, 0}, {1, 1}, {0.9f, 0.2f}, {0, 1}}, "not convex"},
                      PolygonCase{"Tiny", {{0, 0}, {0.001f, 0}, {0.001f, 0.001f}}, "one place"}),
    [](const ::testing::TestParamInfo<PolygonCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelvo
