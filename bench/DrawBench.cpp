// Drawing one frame of level one's fifth stage, with the real pictures and
// fonts, by the game's renderer on SDL's software renderer, offscreen. Goal:
// under 15% of the 33.3 ms tick, both for the pile at rest and for a pile
// coming down, whose tilted pieces take the renderer's rotating path.
#include <cmath>
#include <cstdlib>

#include "Goals.h"
#include "levels/Levels.h"
#include "support/Offscreen.h"
#include "support/Rig.h"

namespace zelvo::bench {
namespace {

using test::Rig;

constexpr int kStage = 5;
constexpr int kRemovedSlot = 1;    // the bottom block: the pile above it comes down
constexpr int kTicksIntoFall = 20;  // pieces are tilted by then
constexpr double kTickSeconds = 1.0 / kTicksPerSecond;

int tiltedPictures(const Level& level) {
    int n = 0;
    for (const auto& c : level.children()) n += std::fabs(c->rotation) > 1e-9;
    return n;
}

void DrawStage5(benchmark::State& state, bool falling) {
    Rig r(level1Data(), test::realSymbols("Zelvo1"));
    r.enterStage(kStage);
    r.ticks();
    if (falling) {
        r.clickSlot(kRemovedSlot);
        r.ticks(kTicksIntoFall);
    }
    state.counters["tilted"] = tiltedPictures(*r.level);
    test::Offscreen screen;
    screen.draw(r.stage);  // the pictures become textures once, as in the game
    for (auto _ : state) screen.draw(r.stage);
}

BENCHMARK_CAPTURE(DrawStage5, atRest, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawStage5, falling, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvo::bench

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    using zelvo::bench::Goal;
    constexpr double kLimit = 0.15 * zelvo::bench::kTickSeconds;
    return zelvo::bench::runWithGoals(argc, argv,
                                      {Goal{"stage 5 frame at rest, software renderer", "DrawStage5/atRest", "", kLimit},
                                       Goal{"stage 5 frame falling, software renderer", "DrawStage5/falling", "", kLimit}});
}
