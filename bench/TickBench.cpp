// One tick of level one's fifth stage, the largest pile of the game (13 blocks
// and a head piece), against a bare Box2D world holding the same bodies and
// stepped the same way, in the same sub-steps. Both start from the same state:
// the pile fallen asleep by itself, or after its first tick with its bottom
// block taken away and everything awake, so that it comes down. Goal: the
// engine's tick costs at most 1.2 times the bare step.
#include <memory>

#include "Goals.h"
#include "levels/Levels.h"
#include "support/Rig.h"

namespace zelvo::bench {
namespace {

using test::Rig;

constexpr int kStage = 5;
constexpr int kRemovedSlot = 1;   // the bottom block, under the long plank
constexpr int kMotionTicks = 60;  // the fall and the tumble; then the pile starts over

enum class Pile { AtRest, InMotion };

void wakeAll(b2World& world) {
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

int awakeBodies(const b2World& world) {
    int n = 0;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) n += b->IsAwake() && b->GetType() == b2_dynamicBody;
    return n;
}

// The stage as a player reaches it, on the headless rig.
std::unique_ptr<Rig> engineSide(Pile pile) {
    auto r = std::make_unique<Rig>(level1Data());
    r->enterStage(kStage);
    r->ticks();
    if (pile == Pile::AtRest)
        for (int t = 0; t < 600 && awakeBodies(r->level->world()->box2d()) > 0; ++t) r->ticks();
    if (pile == Pile::InMotion) {
        r->clickSlot(kRemovedSlot);
        wakeAll(r->level->world()->box2d());
    }
    return r;
}

// The same bodies in a world of its own: the level's polygons and origins, the
// block material and the floor, then moved to where the engine's bodies are.
struct BareSide {
    b2World world{b2Vec2(0, 9.8f)};

    explicit BareSide(Pile pile) {
        const auto engine = engineSide(pile);
        const LevelData& data = level1Data();
        const StageLayout& layout = data.stages[kStage - 1];
        makeBody(world, kFloorPolygon, kFloorOrigin.x, kFloorOrigin.y, false);
        for (const BoxPlacement& p : layout.placements) {
            const b2Body* there = engine->level->running._box[static_cast<std::size_t>(p.slot - 1)].body;
            if (!there) continue;  // the block taken away
            b2Body* b = makeBody(world, data.polygonOf(data.slots[static_cast<std::size_t>(p.slot - 1)].symbol), p.originX,
                            p.originY, true);
            copyState(b, there);
        }
        b2Body* head =
            makeBody(world, data.polygonOf(kHeadSymbols[kStage - 1]), layout.headOriginX, layout.headOriginY, true);
        copyState(head, engine->level->running._headBody[kStage - 1]);
    }

    static void copyState(b2Body* to, const b2Body* from) {
        to->SetTransform(from->GetPosition(), from->GetAngle());
        to->SetLinearVelocity(from->GetLinearVelocity());
        to->SetAngularVelocity(from->GetAngularVelocity());
        to->SetAwake(from->IsAwake());
    }

    void step() {
        for (int i = 0; i < kSubSteps; ++i) world.Step(kStepSeconds / kSubSteps, kStepIterations, kStepIterations);
    }
};

// Mean awake bodies and contacts per tick over one run of the pile, counted
// untimed, so that a reader sees both sides carry the same load.
template <class Make, class Tick, class World>
void countLoad(benchmark::State& state, Pile pile, Make make, Tick tick, World world) {
    auto side = make(pile);
    const int ticks = pile == Pile::InMotion ? kMotionTicks : 30;
    double awake = 0, contacts = 0;
    for (int t = 0; t < ticks; ++t) {
        tick(*side);
        awake += awakeBodies(world(*side));
        contacts += world(*side).GetContactCount();
    }
    state.counters["awake"] = awake / ticks;
    state.counters["contacts"] = contacts / ticks;
}

template <class Make, class Tick, class World>
void measure(benchmark::State& state, Pile pile, Make make, Tick tick, World world) {
    countLoad(state, pile, make, tick, world);
    auto side = make(pile);
    int ticks = 0;
    for (auto _ : state) {
        if (pile == Pile::InMotion && ticks == kMotionTicks) {
            state.PauseTiming();
            side.reset();
            side = make(pile);
            ticks = 0;
            state.ResumeTiming();
        }
        tick(*side);
        ++ticks;
    }
}

void EngineTick(benchmark::State& state, Pile pile) {
    measure(
        state, pile, engineSide, [](Rig& r) { r.level->newFrameListener(); },
        [](Rig& r) -> b2World& { return r.level->world()->box2d(); });
}

void BareStep(benchmark::State& state, Pile pile) {
    measure(
        state, pile, [](Pile p) { return std::make_unique<BareSide>(p); }, [](BareSide& b) { b.step(); },
        [](BareSide& b) -> b2World& { return b.world; });
}

BENCHMARK_CAPTURE(EngineTick, inMotion, Pile::InMotion)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BareStep, inMotion, Pile::InMotion)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EngineTick, atRest, Pile::AtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BareStep, atRest, Pile::AtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zelvo::bench

int main(int argc, char** argv) {
    using zelvo::bench::Goal;
    return zelvo::bench::runWithGoals(
        argc, argv,
        {Goal{"stage 5 tick in motion, engine / bare Box2D", "EngineTick/inMotion", "BareStep/inMotion", 1.2},
         Goal{"stage 5 tick at rest, engine / bare Box2D", "EngineTick/atRest", "BareStep/atRest", 1.2}});
}
