/*
 * Scales whole polygons to metres, keeping vertex order, and defines the shared world pointer.
 */
#include "engine/PhysiVals.h"

namespace zelvo {

PhysicsWorld* PhysiVals::world = nullptr;

std::vector<b2Vec2> toMetres(std::span<const Point> polygon) {
    std::vector<b2Vec2> v;
    v.reserve(polygon.size());
    for (const Point& p : polygon) v.push_back(toMetres(p));
    return v;
}

}  // namespace zelvo
