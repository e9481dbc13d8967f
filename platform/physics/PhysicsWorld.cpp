#include "platform/physics/PhysicsWorld.h"

namespace zelvo {

namespace {

std::unique_ptr<b2World> freshWorld(const WorldSettings& s) {
    auto w = std::make_unique<b2World>(s.gravity);
    w->SetAllowSleeping(s.allowSleep);
    return w;
}

}  // namespace

PhysicsWorld::PhysicsWorld(const WorldSettings& settings) : settings_(settings), world_(freshWorld(settings)) {}

PhysicsWorld::~PhysicsWorld() = default;

b2Body* PhysicsWorld::createBody(const b2BodyDef& def) {
    // Box2D's broad-phase hands out proxy ids, and so the order contacts are
    // solved in, from the history of every body the world ever held.
    if (world_->GetBodyCount() == 0) world_ = freshWorld(settings_);
    return world_->CreateBody(&def);
}

void PhysicsWorld::destroyBody(b2Body* body) {
    // Box2D wakes both bodies of every touching contact it destroys with it.
    if (body) world_->DestroyBody(body);
}

void PhysicsWorld::step(float seconds, int velocityIterations, int positionIterations) {
    for (int i = 0; i < kSubSteps; ++i)
        world_->Step(seconds / kSubSteps, velocityIterations, positionIterations);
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
