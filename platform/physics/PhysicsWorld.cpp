#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

// Box2D's solver holds resting shapes this far into each other's skin; placing
// fresh bodies there leaves it nothing to correct on the first step.
constexpr float kRestingSeparation = -b2_linearSlop;  // metres, skins included
// Closer than this to the resting separation counts as settled.
constexpr float kSettleTolerance = 0.0005f;  // metres (0.015 px at 30 px/m)
// A piece placed this little above what would carry it is set down on it, so a
// pile starts whole instead of being struck by its own top.
constexpr float kMaxSetDown = 0.5f;  // metres
constexpr float kSetDownStep = 0.002f;
// Enough passes for a pile of twenty pieces stacked twenty high.
constexpr int kSettlePasses = 200;

struct Overlap {
    b2Vec2 normal;  // from a to b
    float depth;    // how far b must move along normal to rest on a
};

// Fills out when a and b are within resting distance; the normal points from a to b.
bool polygonContact(b2Body* a, b2Body* b, Overlap& out) {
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
    out.depth = kRestingSeparation - sep;
    return true;
}

bool polygonOverlap(b2Body* a, b2Body* b, Overlap& out) {
    return polygonContact(a, b, out) && out.depth > kSettleTolerance;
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
    // A sleeping pile keeps no touching contacts, so Box2D would not wake what
    // rested on this body: wake it here, so that it falls.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        Overlap o;
        if (b != body && b->GetType() == b2_dynamicBody && polygonContact(body, b, o)) b->SetAwake(true);
    }
    std::erase(fresh_, body);
    std::erase(resting_, body);
    world_->DestroyBody(body);
}

void PhysicsWorld::settleFreshBodies() {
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
        if (deepest <= kSettleTolerance) break;
    }
}

void PhysicsWorld::restSupportedFreshBodies() {
    // Supported: resting on the floor, or on something that is, all the way down.
    std::vector<b2Body*> supported;
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_staticBody || (b->IsAwake() == false)) supported.push_back(b);
    std::vector<b2Body*> waiting;
    for (b2Body* b : fresh_)
        if (b->GetType() == b2_dynamicBody) waiting.push_back(b);
    // Within resting distance of a supported body below it (y grows downwards).
    auto restsOn = [&](b2Body* b, Overlap& found) {
        for (b2Body* under : supported) {
            Overlap o;
            if (polygonContact(under, b, o) && o.normal.y < -0.5f && o.depth >= -kSettleTolerance) {
                found = o;
                return true;
            }
        }
        return false;
    };
    auto setDown = [&](b2Body* b) {
        const b2Vec2 start = b->GetPosition();
        for (float d = kSetDownStep; d <= kMaxSetDown; d += kSetDownStep) {
            b->SetTransform(start + b2Vec2(0, d), b->GetAngle());
            Overlap o;
            if (restsOn(b, o)) {
                b->SetTransform(b->GetPosition() + o.depth * o.normal, b->GetAngle());
                return true;
            }
        }
        b->SetTransform(start, b->GetAngle());
        return false;
    };
    for (bool grew = true; grew;) {
        grew = false;
        for (int pass = 0; pass < 2 && !grew; ++pass) {
            for (auto it = waiting.begin(); it != waiting.end();) {
                Overlap o;
                if (restsOn(*it, o) || (pass == 1 && setDown(*it))) {
                    supported.push_back(*it);
                    it = waiting.erase(it);
                    grew = true;
                } else {
                    ++it;
                }
            }
        }
    }
    resting_.clear();
    for (b2Body* b : fresh_)
        if (b->GetType() == b2_dynamicBody && std::find(waiting.begin(), waiting.end(), b) == waiting.end())
            resting_.push_back(b);
}

void PhysicsWorld::step(float seconds, int velocityIterations, int positionIterations) {
    if (!fresh_.empty()) {
        if (settleOverlaps) {
            settleFreshBodies();
            restSupportedFreshBodies();
        }
        fresh_.clear();
    }
    world_->Step(seconds, velocityIterations, positionIterations);
    // After one step their contacts hold the impulses that carry the pile, so
    // when something wakes it, it picks up where it rested instead of sagging.
    for (b2Body* b : resting_) b->SetAwake(false);
    resting_.clear();
    freezeOutOfBounds();
}

void PhysicsWorld::freezeOutOfBounds() {
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        // A sleeping body has not moved since it was last looked at.
        if (b->GetType() != b2_dynamicBody || !b->IsAwake() || !b->IsEnabled()) continue;
        const b2Vec2 p = b->GetPosition();
        if (p.x < settings_.lower.x || p.y < settings_.lower.y || p.x > settings_.upper.x || p.y > settings_.upper.y)
            b->SetEnabled(false);
    }
}

}  // namespace zelvo
