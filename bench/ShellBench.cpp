// How long the player waits: from the start to the first drawn frame, and from
// a tile's click to the level's title menu drawn.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "support/Offscreen.h"
#include "support/ShellRig.h"

namespace zelvo::bench {
namespace {

using test::Offscreen;
using test::ShellRig;

void StartToFirstFrame(benchmark::State& state) {
    // One screen serves every pass, so making it is not part of the figure.
    Offscreen screen;
    for (auto _ : state) {
        Stage stage(kStageWidth, kStageHeight);
        auto symbols = SymbolLibrary::load(std::string(ZELVO_OUT_DIR) + "/assets/Shell");
        auto shell = main::create(stage, symbols.library, ZELVO_OUT_DIR).shell;
        stage.tick();
        screen.draw(stage);
        benchmark::DoNotOptimize(screen.frame().pixels.data());
        // The player does not wait for the shell to be taken down, so that is untimed. The stage
        // itself and the symbols go at the end of the pass, after timing has resumed.
        state.PauseTiming();
        stage.removeAllChildren();
        shell.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void TileClickToTitleMenuDrawn(benchmark::State& state) {
    Offscreen screen;
    ShellRig r;
    r.toLevelSelect();
    for (auto _ : state) {
        r.clickOn(*r.shell->tiles()[0]);
        // No tick runs in this loop, so it has to run the stage's completions itself. The pause
        // can add about 0.2 ms to the figure.
        while (r.shell->_myLoader->loading()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            r.stage.runCompletions();
        }
        r.stage.tick();
        screen.draw(r.stage);
        benchmark::DoNotOptimize(screen.frame().pixels.data());
        state.PauseTiming();
        if (!r.level()) state.SkipWithError("the level did not load");
        // Back to the tiles, untimed, so that the next pass can click the first one again.
        r.clickOn(*r.shell->_btnOption);
        r.clickOn(*r.shell->_btnBack);
        state.ResumeTiming();
    }
}
// Wall-clock time, since CPU time would leave out the sleeps in the wait above.
BENCHMARK(TileClickToTitleMenuDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zelvo::bench

BENCHMARK_MAIN();
