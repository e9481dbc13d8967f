// The one physics world of the running level and the pixel scale.
#pragma once

#include <span>
#include <vector>

#include "engine/LevelData.h"
#include "platform/physics/PhysicsWorld.h"

namespace zelvo {

struct PhysiVals {
    // Set by the running level's setupWorld; empty before and after it.
    static PhysicsWorld* world;
    // Pixels per physics metre.
    static constexpr double Ratio = 30;
};

// Screen pixels to physics metres and back, by Ratio: the only place the two meet.
inline b2Vec2 toMetres(double px, double py) {
    return b2Vec2(static_cast<float>(px / PhysiVals::Ratio), static_cast<float>(py / PhysiVals::Ratio));
}
inline b2Vec2 toMetres(const Point& p) { return toMetres(p.x, p.y); }
std::vector<b2Vec2> toMetres(std::span<const Point> polygon);
inline double toPixels(double metres) { return metres * PhysiVals::Ratio; }

}  // namespace zelvo
