// How the physics layer settles a freshly built pile before its first step.
#include <gtest/gtest.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Polygon.h"

namespace zelvo {
namespace {

struct World {
    PhysicsWorld w{WorldSettings{{-100, -100}, {100, 100}, {0, 9.8f}, true}};
    b2Body* floor = box(-10, 10, 40, 2, false);

    // A box by its top-left corner and size, metres, y down.
    b2Body* box(float x, float y, float wd, float ht, bool dynamic = true) {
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
    void step() { w.step(1.0f / 30, 10, 10); }
};

TEST(Settling, AnUpperPieceStartingDeepInTheOneBelowIsLiftedOutOfIt) {
    World s;
    b2Body* low = s.box(0, 9, 1, 1);
    b2Body* high = s.box(0, 8.4f, 1, 1);  // 0.4 m deep in low
    s.step();
    // Each contact keeps the engine's resting skin of under a hundredth of a metre.
    EXPECT_NEAR(low->GetPosition().y, 9, 0.02);
    EXPECT_NEAR(high->GetPosition().y, 8, 0.04);
    EXPECT_NEAR(high->GetPosition().x, 0, 1e-4);
}

TEST(Settling, PiecesOverlappingSideBySideShareThePush) {
    World s;
    b2Body* a = s.box(0, 9, 1, 1);
    b2Body* b = s.box(0.6f, 9, 1, 1);  // 0.4 m into a, sideways
    s.step();
    EXPECT_NEAR(a->GetPosition().x, -0.2f, 0.02);
    EXPECT_NEAR(b->GetPosition().x, 0.8f, 0.02);
    EXPECT_NEAR(a->GetPosition().y, b->GetPosition().y, 1e-3);
}

TEST(Settling, ASettledPileRestsAsleepUntilAPieceUnderItGoes) {
    World s;
    b2Body* low = s.box(0, 9, 1, 1);
    b2Body* high = s.box(0, 8, 1, 1);
    s.step();
    EXPECT_FALSE(low->IsAwake());
    EXPECT_FALSE(high->IsAwake());
    s.w.destroyBody(low);
    EXPECT_TRUE(high->IsAwake()) << "what rested on a removed piece falls";
    for (int i = 0; i < 30; ++i) s.step();
    EXPECT_GT(high->GetPosition().y, 8.9f);
}

TEST(Settling, APieceALittleAboveItsSupportIsSetDownAndOneFarAboveFalls) {
    World s;
    b2Body* base = s.box(0, 9, 1, 1);
    b2Body* near = s.box(0, 7.7f, 1, 1);  // 0.3 m above base
    b2Body* far = s.box(3, 7, 1, 1);      // 2 m above the floor
    s.step();
    EXPECT_NEAR(near->GetPosition().y, 8, 0.04);
    EXPECT_FALSE(near->IsAwake());
    EXPECT_TRUE(far->IsAwake());
    EXPECT_LT(far->GetPosition().y, 7.1f);
    EXPECT_NEAR(base->GetPosition().y, 9, 0.02);
}

TEST(Settling, CanBeTurnedOffToStepAsPlainBox2DWould) {
    World s;
    s.w.settleOverlaps = false;
    b2Body* high = s.box(0, 7.7f, 1, 1);
    s.box(0, 9, 1, 1);
    s.step();
    EXPECT_TRUE(high->IsAwake());
    EXPECT_LT(high->GetPosition().y, 7.8f);
}

TEST(Settling, ABodyLeavingTheWorldsBoundsIsTurnedOff) {
    World s;
    b2Body* b = s.box(0, 99.9f, 1, 1);
    b->SetLinearVelocity({0, 30});
    s.step();
    EXPECT_FALSE(b->IsEnabled());
}

struct PolygonCase {
    std::vector<b2Vec2> vertices;
    const char* problem;  // "" when fine
};

class Polygons : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(Polygons, AreCheckedBeforeBox2DSeesThem) {
    const std::string why = polygonProblem(GetParam().vertices);
    if (std::string(GetParam().problem).empty()) EXPECT_EQ(why, "");
    else EXPECT_NE(why.find(GetParam().problem), std::string::npos) << why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Polygons,
    ::testing::Values(PolygonCase{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, ""},
                      PolygonCase{{{0.3f, 0}, {1.3f, 0}, {1.6f, 0.5f}, {1.3f, 1}, {0.3f, 1}, {0, 0.5f}}, ""},
                      PolygonCase{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}, "not convex"},
                      PolygonCase{{{0, 0}, {1, 0}, {2, 0}, {1, 1}}, "in a line"},
                      PolygonCase{{{0, 0}, {1, 0}}, "2 vertices"},
                      PolygonCase{{{0, 0}, {1, 0}, {1, 1}, {0.9f, 0.2f}, {0, 1}}, "not convex"},
                      PolygonCase{{{0, 0}, {0.001f, 0}, {0.001f, 0.001f}}, "one place"}));

}  // namespace
}  // namespace zelvo
