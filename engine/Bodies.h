// The bodies of a stage: its blocks and head piece, of one material, and the floor.
#pragma once

#include <span>

#include "engine/LevelData.h"
#include "platform/physics/PhysicsWorld.h"

namespace zelvo {

// The block material of every block and head piece.
inline constexpr float kDensity = 1.0f;
inline constexpr float kFriction = 0.3f;
inline constexpr float kRestitution = 0.3f;

// The floor: a static rectangle, at the same place in every level.
inline constexpr Point kFloorPolygon[] = {{0, 0}, {2000, 0}, {2000, 88}, {0, 88}};
inline constexpr Point kFloorOrigin = {-400, 430};

// A body whose polygon (pixels from its origin) has its origin at (ox, oy) px: a
// dynamic one of the block material, or a static one of Box2D's own material and no mass.
b2Body* makeBody(PhysicsWorld& world, std::span<const Point> polygon, double ox, double oy, bool dynamic);
// The same body in a bare Box2D world, to measure the engine against.
b2Body* makeBody(b2World& world, std::span<const Point> polygon, double ox, double oy, bool dynamic);

}  // namespace zelvo
