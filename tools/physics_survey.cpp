// Measures how the piles of every stage hold up: each stands untouched with all
// its bodies woken after the first tick, and is played by seeded random plays.
// zelvo-physics-survey [plays per stage] [level]
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "levels/Levels.h"
#include "platform/process/Start.h"
#include "support/RandomPlay.h"

using namespace zelvo;
using namespace zelvo::test;

namespace {
constexpr int kStandTicks = 600;
constexpr int kSampleEvery = 5;  // ticks between overlap measurements
}  // namespace

int main(int argc, char** argv) {
    zelvo::openStandardStreams();
    const int plays = argc > 1 ? std::atoi(argv[1]) : 50;
    const int only = argc > 2 ? std::atoi(argv[2]) : 0;
    std::vector<double> all;
    int standing = 0;
    double worstDrift = 0;
    std::printf("stage  drift_px turn_deg lost  wins/plays  overlap_p99 overlap_max\n");
    for (int lv = 1; lv <= 7; ++lv) {
        if (only && lv != only) continue;
        const LevelData& data = levelData(lv);
        for (int st = 1; st <= 6; ++st) {
            Rig stand(data);
            stand.enterStage(st);
            stand.ticks();
            for (b2Body* b = stand.level->world()->box2d().GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
            const auto bodies = stageBodies(*stand.level);
            std::vector<b2Transform> atTen;
            for (int t = 2; t <= kStandTicks; ++t) {
                stand.ticks();
                if (t == 10)
                    for (b2Body* b : bodies) atTen.push_back(b->GetTransform());
            }
            const Drift d = driftSince(bodies, atTen);
            const bool lost = stand.level->running._gameOver || stand.level->running._gameOverTime != kLossCounter - 1;
            standing += !lost && d.px < 4 && d.degrees < 2;
            worstDrift = std::max(worstDrift, d.px);

            std::mt19937 rng(static_cast<unsigned>(1000 * lv + st));
            int wins = 0;
            std::vector<double> samples;
            for (int p = 0; p < plays; ++p) {
                Rig r(data);
                r.enterStage(st);
                const Outcome o = play(r, randomPlay(data, st, rng), 900, [&](int tick) {
                    if (tick % kSampleEvery == 0) samples.push_back(deepestOverlap(r.level->world()->box2d()));
                });
                wins += o.revealed;
            }
            std::sort(samples.begin(), samples.end());
            all.insert(all.end(), samples.begin(), samples.end());
            std::printf("L%dS%d  %8.2f %8.2f %4s  %4d/%-4d   %9.2f %11.2f\n", lv, st, d.px, d.degrees, lost ? "yes" : "no",
                        wins, plays, samples[samples.size() * 99 / 100], samples.back());
            std::fflush(stdout);
        }
    }
    std::sort(all.begin(), all.end());
    std::printf("standing %d, worst drift %.2f px; overlap over %zu samples: p99 %.2f px, max %.2f px, above 1 px %.2f%%\n",
                standing, worstDrift, all.size(), all[all.size() * 99 / 100], all.back(),
                100.0 * double(all.end() - std::upper_bound(all.begin(), all.end(), 1.0)) / double(all.size()));
}
