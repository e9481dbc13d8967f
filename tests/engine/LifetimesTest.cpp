// Tick registrations are owned: they end with their owner, and an owner that
// outlives its stage ends without reaching back into it.
#include <gtest/gtest.h>

#include "engine/Level.h"
#include "levels/Levels.h"
#include "shell/Main.h"
#include "support/Rig.h"

namespace zelvo::test {
namespace {

TEST(Lifetimes, ATickRegistrationEndsWhenItIsResetReplacedOrDestroyed) {
    Stage stage;
    int calls = 0;
    {
        TickRegistration r = stage.onTick([&](const Event&) { ++calls; });
        stage.tick();
        TickRegistration moved = std::move(r);
        EXPECT_FALSE(r.active());
        stage.tick();
        moved = stage.onTick([&](const Event&) { calls += 10; });
        EXPECT_EQ(stage.tickHandlerCount(), 1u) << "the replaced registration ended";
        stage.tick();
    }
    EXPECT_EQ(stage.tickHandlerCount(), 0u);
    stage.tick();
    EXPECT_EQ(calls, 12);
}

TEST(Lifetimes, ARegistrationThatOutlivesItsStageGoesQuiet) {
    TickRegistration r;
    {
        Stage stage;
        r = stage.onTick([](const Event&) {});
        EXPECT_TRUE(r.active());
    }
    EXPECT_FALSE(r.active());
    r.reset();
}

TEST(Lifetimes, ALevelAndAShellThatOutliveTheirStageEndQuietly) {
    std::shared_ptr<Level> level;
    std::shared_ptr<main> shell;
    {
        Stage stage;
        level = Level::create(level1Data(), realSymbols("Zelvo1"), &stage);
        clickMiddle(stage, *level->_startBtn);
        stage.tick();
        ASSERT_EQ(level->state(), LevelState::Playing);
        ASSERT_EQ(stage.tickHandlerCount(), 1u);
    }
    level.reset();  // a level reaching back into its gone stage fails here under AddressSanitizer
    {
        Stage stage;
        shell = main::create(stage, realSymbols("Shell"), ZELVO_OUT_DIR).shell;
        ASSERT_EQ(stage.tickHandlerCount(), 1u);
    }
    shell.reset();
}

}  // namespace
}  // namespace zelvo::test
