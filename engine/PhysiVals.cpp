#include "engine/PhysiVals.h"

namespace zelvo {

PhysicsWorld* PhysiVals::world = nullptr;

}  // namespace zelvo
