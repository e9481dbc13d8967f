// The one physics world of the running level and the pixel scale.
#pragma once

#include "platform/physics/PhysicsWorld.h"

namespace zelvo {

struct PhysiVals {
    // Set by the running level's setupWorld; empty before and after it.
    static PhysicsWorld* world;
    // Pixels per physics metre.
    static constexpr double Ratio = 30;
};

}  // namespace zelvo
