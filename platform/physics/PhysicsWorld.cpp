#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

// Overlaps shallower than this are what resting contact leaves anyway.
constexpr float kSettleTolerance = 0.002f;  // metres (0.06 px at 30 px/m)
// Enough passes for a pile of twenty pieces stacked twenty high.
constexpr int kSettlePasses = 200;

struct Overlap {
    b2Vec2 normal;  // from a to b
    float depth;    // of the polygons themselves, skins left out
};

bool polygonOverlap(b2Body* a, b2Body* b, Overlap& out) {
    const b2Fixture* fa = a->GetFixtureList();
    const b2Fixture* fb = b->GetFixtureList();
    if (!fa || !fb || fa->GetType() != b2Shape::e_polygon || fb->GetType() != b2Shape::e_polygon) return false;
    const auto* pa = static_cast<const b2PolygonShape*>(fa->GetShape());
    const auto* pb = static_cast<const b2PolygonShape*>(fb->GetShape());
    b2Manifold m;
    b2CollidePolygons(&m, pa, a->GetTransform(), pb, b->GetTransform());
    if (m.pointCount == 0) return false;
    b2WorldManifold wm;
    wm.Initialize(&m, a->GetTransform(), pa->m_radius, b->GetTransform(), pb->m_radius);
    float sep = wm.separations[0];
    for (int i = 1; i < m.pointCount; ++i) sep = std::min(sep, wm.separations[i]);
    out.normal = wm.normal;
    out.depth = -(sep + pa->m_radius + pb->m_radius);
    return out.depth > kSettleTolerance;
}

}  // namespace

PhysicsWorld::PhysicsWorld(const WorldSettings& settings)
    : settings_(settings), world_(std::make_unique<b2World>(settings.gravity)) {
    world_->SetAllowSleeping(settings.allowSleep);
}

PhysicsWorld::~PhysicsWorld() = default;

b2Body* PhysicsWorld::createBody(const b2BodyDef& def) {
    b2Body* body = world_->CreateBody(&def);
    fresh_.push_back(body);
    return body;
}

void PhysicsWorld::destroyBody(b2Body* body) {
    if (!body) return;
    std::erase(fresh_, body);
    world_->DestroyBody(body);
}

float PhysicsWorld::settleFreshBodies() {
    float firstDeepest = 0;
    for (int pass = 0; pass < kSettlePasses; ++pass) {
        float deepest = 0;
        for (b2Body* a : fresh_) {
            for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
                if (a == b) continue;
                const bool bFresh = std::find(fresh_.begin(), fresh_.end(), b) != fresh_.end();
                if (bFresh && b < a) continue;  // each fresh pair once
                const bool aMoves = a->GetType() == b2_dynamicBody;
                const bool bMoves = bFresh && b->GetType() == b2_dynamicBody;
                if (!aMoves && !bMoves) continue;
                Overlap o;
                if (!polygonOverlap(a, b, o)) continue;
                deepest = std::max(deepest, o.depth);
                // Along a mostly vertical normal the upper piece gives way, so a
                // pile keeps its feet; sideways both share the push.
                float shareA = 0.5f;
                if (!aMoves) shareA = 0;
                else if (!bMoves) shareA = 1;
                else if (std::fabs(o.normal.y) > 0.7f)
                    shareA = a->GetPosition().y + a->GetLocalCenter().y < b->GetPosition().y + b->GetLocalCenter().y ? 1.f : 0.f;
                const b2Vec2 push = o.depth * o.normal;
                if (shareA > 0) a->SetTransform(a->GetPosition() - shareA * push, a->GetAngle());
                if (shareA < 1) b->SetTransform(b->GetPosition() + (1 - shareA) * push, b->GetAngle());
            }
        }
        if (pass == 0) firstDeepest = deepest;
        if (deepest <= kSettleTolerance) break;
    }
    return firstDeepest;
}

void PhysicsWorld::step(float seconds, int velocityIterations, int positionIterations) {
    if (!fresh_.empty()) {
        if (settleOverlaps) settleFreshBodies();
        fresh_.clear();
    }
    world_->Step(seconds, velocityIterations, positionIterations);
    freezeOutOfBounds();
}

void PhysicsWorld::freezeOutOfBounds() {
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() != b2_dynamicBody || !b->IsEnabled()) continue;
        const b2Vec2 p = b->GetPosition();
        if (p.x < settings_.lower.x || p.y < settings_.lower.y || p.x > settings_.upper.x || p.y > settings_.upper.y)
            b->SetEnabled(false);
    }
}

}  // namespace zelvo
