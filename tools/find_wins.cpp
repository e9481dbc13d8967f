// Looks for a winning sequence of clicks in every stage and prints it as a row
// of tests/support/KeptWins.cpp: zelvo-find-wins [level]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "levels/Levels.h"
#include "platform/process/Start.h"
#include "support/Play.h"

using namespace zelvo;
using namespace zelvo::test;

namespace {

// Each try builds its own Rig, so nothing carries over from an earlier sequence. With afterReset,
// the stage runs three ticks and Reset is clicked before the sequence starts.
bool winsFrom(const LevelData& data, int stage, const std::vector<Click>& clicks, bool afterReset) {
    Rig r(data);
    r.enterStage(stage);
    if (afterReset) {
        r.ticks(3);
        r.clickOn(*r.level->running._btnReset);
    }
    const Outcome o = play(r, clicks);
    // A reveal alone is not enough: the removals must equal the clicks, so a sequence with a
    // wasted click is rejected.
    return o.revealed && o.removed == static_cast<int>(clicks.size());
}

}  // namespace

int main(int argc, char** argv) {
    zelvo::openStandardStreams();
    const int only = argc > 1 ? std::atoi(argv[1]) : 0;
    // The fixed seed makes the search repeatable, but stages share the generator: level 3 run
    // alone gets other shuffles than in a full run.
    std::mt19937 rng(7);
    for (int lv = 1; lv <= 7; ++lv) {
        if (only && lv != only) continue;
        const LevelData& data = levelData(lv);
        for (int st = 1; st <= 6; ++st) {
            const StageLayout& s = data.stages[static_cast<std::size_t>(st - 1)];
            std::vector<std::pair<double, int>> byHeight;
            for (const BoxPlacement& p : s.placements)
                if (data.slots[static_cast<std::size_t>(p.slot - 1)].removable) byHeight.push_back({p.originY, p.slot});
            // Sorts by originY, with ties broken by slot number.
            std::sort(byHeight.begin(), byHeight.end());
            std::vector<int> order;
            for (auto& [y, k] : byHeight) order.push_back(k);
            // Both height orders are tried before the 400 shuffles, so a stage costs at most 402
            // orders x 4 gaps = 1608 sequences.
            std::vector<std::vector<int>> orders = {order, {order.rbegin(), order.rend()}};
            for (int i = 0; i < 400; ++i) {
                auto o = order;
                std::shuffle(o.begin(), o.end(), rng);
                orders.push_back(o);
            }
            bool found = false;
            for (const auto& o : orders) {
                for (int gap : {16, 30, 45, 70}) {
                    std::vector<Click> clicks;
                    // With gap 16 the clicks fall on ticks 5, 21, 37 and so on.
                    for (std::size_t i = 0; i < o.size(); ++i) clicks.push_back({o[i], 5 + gap * static_cast<int>(i)});
                    if (winsFrom(data, st, clicks, false) && winsFrom(data, st, clicks, true)) {
                        std::printf("    {%d, %d, {", lv, st);
                        for (std::size_t i = 0; i < clicks.size(); ++i)
                            std::printf("%s{%d, %d}", i ? ", " : "", clicks[i].slot, clicks[i].tick);
                        std::printf("}},\n");
                        found = true;
                        break;
                    }
                }
                if (found) break;
            }
            // Printed as a C++ comment, so the output still fits in the table.
            if (!found) std::printf("    // level %d stage %d: no winning sequence found\n", lv, st);
            std::fflush(stdout);
        }
    }
}
