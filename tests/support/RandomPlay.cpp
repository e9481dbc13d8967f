/*
 * Makes random click lists for a stage and measures how its bodies overlap and move. randomPlay()
 * takes its chance only from the generator passed in, so the same generator state gives the same
 * clicks. deepestOverlap() looks at the world as it stands, while driftSince() compares bodies,
 * such as those from stageBodies(), with transforms saved earlier.
 */
#include "support/RandomPlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelvo::test {

std::vector<Click> randomPlay(const LevelData& data, int stage, std::mt19937& rng) {
    std::vector<int> slots;
    for (const BoxPlacement& p : data.stages.at(static_cast<std::size_t>(stage - 1)).placements)
        if (data.slots[static_cast<std::size_t>(p.slot - 1)].removable) slots.push_back(p.slot);
    std::shuffle(slots.begin(), slots.end(), rng);
    // Every gap is longer than kReload ticks. A start of 5 and two gaps of 60 put the clicks at 5,
    // 65 and 125.
    std::uniform_int_distribution<int> first(2, 20), gap(kReload + 1, 60);
    std::vector<Click> clicks;
    int tick = first(rng);
    for (int slot : slots) {
        clicks.push_back({slot, tick});
        tick += gap(rng);
    }
    return clicks;
}

double deepestOverlap(b2World& world) {
    double deepest = 0;
    for (b2Body* a = world.GetBodyList(); a; a = a->GetNext()) {
        // Starts after a, so each pair is met once and no body meets itself.
        for (b2Body* b = a->GetNext(); b; b = b->GetNext()) {
            if (a->GetType() != b2_dynamicBody && b->GetType() != b2_dynamicBody) continue;
            const b2Fixture* fa = a->GetFixtureList();
            const b2Fixture* fb = b->GetFixtureList();
            if (!fa || !fb || fa->GetType() != b2Shape::e_polygon || fb->GetType() != b2Shape::e_polygon) continue;
            if (!b2TestOverlap(fa->GetAABB(0), fb->GetAABB(0))) continue;
            const auto* pa = static_cast<const b2PolygonShape*>(fa->GetShape());
            const auto* pb = static_cast<const b2PolygonShape*>(fb->GetShape());
            b2Manifold m;
            b2CollidePolygons(&m, pa, a->GetTransform(), pb, b->GetTransform());
            if (m.pointCount == 0) continue;
            b2WorldManifold wm;
            wm.Initialize(&m, a->GetTransform(), pa->m_radius, b->GetTransform(), pb->m_radius);
            for (int i = 0; i < m.pointCount; ++i) {
                // The manifold's separation is of the skinned shapes; add the skins back.
                const double polygons = wm.separations[i] + pa->m_radius + pb->m_radius;
                // Separation is negative where polygons overlap: -0.03 with skins of 0.01 each
                // leaves -0.01, an overlap of 0.01 before toPixels. Skins that merely touch leave
                // the result at 0.
                deepest = std::max(deepest, toPixels(-polygons));
            }
        }
    }
    return deepest;
}

std::vector<b2Body*> stageBodies(Level& level) {
    std::vector<b2Body*> bodies;
    for (auto& slot : level.running._box)
        if (slot.present) bodies.push_back(slot.body);
    // _posStage counts from 1, the vector from 0.
    bodies.push_back(level.running._headBody.at(static_cast<std::size_t>(level.running._posStage - 1)));
    return bodies;
}

Drift driftSince(const std::vector<b2Body*>& bodies, const std::vector<b2Transform>& then) {
    Drift d;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        // then[i] must belong to bodies[i], so the list keeps its order between snapshot and call.
        // The largest shift and the largest turn may come from different bodies.
        d.px = std::max(d.px, toPixels(b2Distance(bodies[i]->GetPosition(), then[i].p)));
        d.degrees = std::max(
            d.degrees, std::fabs(double(bodies[i]->GetAngle() - then[i].q.GetAngle())) * 180 / std::numbers::pi);
    }
    return d;
}

}  // namespace zelvo::test
