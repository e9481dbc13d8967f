// Seeded random plays of a stage and the measures taken of them: how deep any
// two bodies' polygons overlap, and how far a pile drifts standing untouched.
#pragma once

#include <random>
#include <vector>

#include "support/Play.h"

namespace zelvo::test {

// Every removable block of the stage in a random order, the first click a few
// ticks in and each next one a random while after the cool-down.
std::vector<Click> randomPlay(const LevelData& data, int stage, std::mt19937& rng);

// The deepest overlap of any two bodies' polygons in the world, px, the
// engine's skins left out: bodies resting on one another give 0.
double deepestOverlap(b2World& world);

// Every body of the running stage, the head piece last.
std::vector<b2Body*> stageBodies(Level& level);

struct Drift {
    double px = 0;       // farthest any block moved from where it stood at the reference tick
    double degrees = 0;  // most any block turned since
};

// How far each body has come since the transforms were taken.
Drift driftSince(const std::vector<b2Body*>& bodies, const std::vector<b2Transform>& then);

}  // namespace zelvo::test
