/*
 * Turns a polygon and an origin in pixels into a Box2D body with one fixture, in metres. Both
 * overloads of makeBody share the definition and fixture steps and differ only in the world that
 * creates the body, so an engine world and a bare one get the same body.
 */
#include "engine/Bodies.h"

#include "engine/PhysiVals.h"

namespace zelvo {

namespace {

b2BodyDef definition(double ox, double oy, bool dynamic) {
    b2BodyDef def;
    def.type = dynamic ? b2_dynamicBody : b2_staticBody;
    def.position = toMetres(ox, oy);
    return def;
}

b2Body* withPolygon(b2Body* body, std::span<const Point> polygon) {
    const std::vector<b2Vec2> v = toMetres(polygon);
    b2PolygonShape shape;
    // Set keeps the convex hull of the points, so a notch in an outline would be filled.
    shape.Set(v.data(), static_cast<int>(v.size()));
    b2FixtureDef fix;
    fix.shape = &shape;
    if (body->GetType() == b2_dynamicBody) {
        fix.density = kDensity;
        fix.friction = kFriction;
        fix.restitution = kRestitution;
    } else {
        fix.density = 0;
    }
    body->CreateFixture(&fix);  // computes the mass of a dynamic body from its shape
    return body;
}

}  // namespace

b2Body* makeBody(PhysicsWorld& world, std::span<const Point> polygon, double ox, double oy, bool dynamic) {
    return withPolygon(world.createBody(definition(ox, oy, dynamic)), polygon);
}

b2Body* makeBody(b2World& world, std::span<const Point> polygon, double ox, double oy, bool dynamic) {
    const b2BodyDef def = definition(ox, oy, dynamic);
    return withPolygon(world.CreateBody(&def), polygon);
}

}  // namespace zelvo
