// The physics world of a level, a thin owner of a b2World. It adds the two
// things Box2D 2.4 leaves out: world bounds, and settling the bodies of a new
// pile that were placed overlapping one another before their first step.
#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <vector>

namespace zelvo {

struct WorldSettings {
    b2Vec2 lower;    // world bounds, metres
    b2Vec2 upper;
    b2Vec2 gravity;  // metres per second squared
    bool allowSleep = true;
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(const WorldSettings& settings);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    b2World& box2d() { return *world_; }
    const WorldSettings& settings() const { return settings_; }

    b2Body* createBody(const b2BodyDef& def);
    void destroyBody(b2Body* body);
    int bodyCount() const { return world_->GetBodyCount(); }

    // Settles the bodies created since the last step, then steps the world.
    void step(float seconds, int velocityIterations, int positionIterations);
    // Turns off bodies that have left the bounds, so they cost nothing more.
    void freezeOutOfBounds();

    // Pushes fresh bodies that start overlapping apart along their shallowest
    // axis until they only touch.
    void settleFreshBodies();
    // A settled pile starts at rest: fresh bodies that rest, through others,
    // on the floor fall asleep after their first step until something wakes
    // them; the others fall.
    void restSupportedFreshBodies();

    // Set to false to step exactly as bare Box2D would (used to measure).
    bool settleOverlaps = true;

private:
    WorldSettings settings_;
    std::unique_ptr<b2World> world_;
    std::vector<b2Body*> fresh_;
    std::vector<b2Body*> resting_;  // fall asleep after the coming step
};

}  // namespace zelvo
