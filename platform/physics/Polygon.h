// Box2D asserts on a bad polygon and cannot report it, so every polygon is
// checked here before it reaches b2PolygonShape::Set.
#pragma once

#include <box2d/box2d.h>

#include <span>
#include <string>

namespace zelvo {

// "" when the vertices make a polygon Box2D accepts as given: 3 to 8 vertices,
// convex, clockwise on screen (y down), no three in a line, not tiny.
std::string polygonProblem(std::span<const b2Vec2> vertices);

}  // namespace zelvo
