// A frame redrawn only where it changed must be the frame a whole redraw
// makes: played through the real levels with their pictures, where pieces
// fall and turn, the timer counts and clicked blocks go.
#include <gtest/gtest.h>

#include "levels/Levels.h"
#include "support/Offscreen.h"
#include "support/Rig.h"

namespace zelvo::test {
namespace {

constexpr long long kWindowPixels = 800LL * 480;

class PartialRedraw : public ::testing::TestWithParam<int> {};

TEST_P(PartialRedraw, OfAFallingStageLooksAsAWholeRedrawDoes) {
    const int level = GetParam();
    Rig r(levelData(level), realSymbols("Zelvo" + std::to_string(level)));
    r.enterStage(1);
    Offscreen kept, whole;
    int partial = 0;
    // Settle, take a block, watch what falls; then take another.
    const struct Step {
        int slot;  // clicked first, 0 for none
        int ticks;
    } steps[] = {{0, 20}, {1, 45}, {2, 45}};
    for (const Step& s : steps) {
        if (s.slot && r.level->running._box.at(static_cast<std::size_t>(s.slot - 1)).sprite) r.clickSlot(s.slot);
        for (int t = 0; t < s.ticks; ++t) {
            r.ticks();
            // A frame left out is compared too: what the window kept must be this frame.
            const bool drew = kept.renderer().drawIfChanged(r.stage);
            whole.draw(r.stage);
            const long long redrawn = drew ? kept.renderer().lastRedrawnPixels() : 0;
            if (drew && redrawn < kWindowPixels) ++partial;
            const Image a = kept.frame(), b = whole.frame();
            std::size_t differ = 0;
            for (std::size_t i = 0; i < a.pixels.size(); ++i) differ += a.pixels[i] != b.pixels[i];
            ASSERT_EQ(differ, 0u) << "after slot " << s.slot << ", tick " << t << ", "
                                  << (drew ? "redrawn " + std::to_string(redrawn) + " pixels" : "not drawn");
        }
    }
    EXPECT_GT(partial, 10) << "frames redrawn in part";
}

INSTANTIATE_TEST_SUITE_P(Levels, PartialRedraw, ::testing::Range(1, 8),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
}  // namespace zelvo::test
