// Whole frames drawn offscreen with the real pictures and fonts, compared with
// reference pictures: they catch what rule tests cannot, such as a missing
// picture, a wrong registration point or a text in the wrong place. Together
// the references are a contact sheet of every screen: for each level its title
// menu, gallery, first stage, a loss, a reveal and its ending, under the
// shell's Options button; for the shell its home screen, level select (also as
// Stage select brings it back), options
// overlay and a failed load.
//
// ZELVO_UPDATE_REFERENCES=1 writes the references instead of comparing; look
// at them before committing. A failed comparison writes the frame drawn to
// render-actual/ beside the tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>

#include "levels/Levels.h"
#include "support/Offscreen.h"
#include "support/Rig.h"
#include "support/ShellRig.h"
#include "support/Shortcuts.h"

namespace zelvo::test {
namespace {

// Wide enough for anti-aliasing that differs between font and library
// versions. The whole-frame figures catch a shifted or recoloured frame; a
// missing digit changes under 0.1% of it, but most of the tile it sits in,
// and so does a text or picture moved by a pixel.
constexpr double kMaxMeanPerChannel = 2.0;
constexpr double kMaxFarShare = 0.05;
constexpr double kMaxTileMean = 12.0;  // per channel, over a kTile x kTile square

// Ticks enough for the scroll to finish unrolling.
constexpr int kUnrollTicks = 30;

void expectLooksLikeReference(const std::string& name, const Stage& stage) {
    Offscreen screen;
    screen.draw(stage);
    const Image drawn = screen.frame();

    const std::string reference = std::string(ZELVO_SOURCE_DIR) + "/tests/render/reference/" + name + ".png";
    if (const char* update = std::getenv("ZELVO_UPDATE_REFERENCES"); update && std::string(update) == "1") {
        std::filesystem::create_directories(std::filesystem::path(reference).parent_path());
        ASSERT_EQ(savePng(drawn, reference), "");
        std::cout << "wrote " << reference << "\n";
        return;
    }
    std::string error;
    const auto expected = loadPng(reference, error);
    ASSERT_TRUE(expected) << "no reference picture for " << name << ": " << error
                          << "\n(run with ZELVO_UPDATE_REFERENCES=1 to write it, then look at it)";
    const Difference d = compare(drawn, *expected);
    const bool alike = d.meanPerChannel < kMaxMeanPerChannel && d.farShare < kMaxFarShare && d.worstTile < kMaxTileMean;
    if (!alike) {
        const auto actual = std::filesystem::path(ZELVO_OUT_DIR) / "render-actual" / (name + ".png");
        std::filesystem::create_directories(actual.parent_path());
        savePng(drawn, actual.string());
        ADD_FAILURE() << name << " differs from " << reference << ": mean difference " << d.meanPerChannel
                      << " per channel (limit " << kMaxMeanPerChannel << "), " << d.farShare * 100
                      << "% of pixels off by more than " << kFarThreshold << " (limit " << kMaxFarShare * 100
                      << "%), worst " << kTile << "-pixel square at (" << d.worstTileX << ", " << d.worstTileY
                      << ") off by " << d.worstTile << " (limit " << kMaxTileMean << "); drawn " << drawn.width
                      << "x" << drawn.height << ", reference " << expected->width << "x" << expected->height
                      << "; the frame drawn is " << actual.string();
    }
}

// ---------------------------------------------------------------- a level's screens

// In the game a level is shown under the shell's Options button, which the shell
// lays over it at (75, 455) as the level appears: each frame shows what stands over it.
void underTheShellsButtons(Rig& r) {
    static const std::shared_ptr<const SymbolLibrary> shell = realSymbols("Shell");
    auto options = MovieClip::createOrBlank(shell, "BtnOption");
    options->x = 75;
    options->y = 455;
    r.stage.addChild(options);
}

struct LevelScreen {
    const char* name;
    std::function<void(Rig&)> reach;
};

const LevelScreen kLevelScreens[] = {
    {"title-menu", [](Rig&) {}},
    {"gallery",
     [](Rig& r) {
         r.clickOn(*r.level->_galeryBtn);
         r.ticks(kUnrollTicks);
     }},
    {"stage1",
     [](Rig& r) {
         r.enterStage(1);
         r.ticks();
     }},
    {"loss",
     [](Rig& r) {
         r.enterStage(1);
         r.ticks();
         loseNow(r);
     }},
    {"reveal",
     [](Rig& r) {
         r.enterStage(1);
         revealNow(r);
         r.ticks(kUnrollTicks);
     }},
    {"ending", [](Rig& r) { playToEnding(r); }},
};

struct LevelCase {
    int level;
    const LevelScreen* screen;
};

std::vector<LevelCase> levelCases() {
    std::vector<LevelCase> cases;
    for (int n = 1; n <= 7; ++n)
        for (const LevelScreen& s : kLevelScreens) cases.push_back({n, &s});
    return cases;
}

std::string levelCaseName(const LevelCase& c) { return "level" + std::to_string(c.level) + "-" + c.screen->name; }

class LevelScreens : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelScreens, LookLikeTheirReference) {
    const LevelCase& c = GetParam();
    Rig r(levelData(c.level), realSymbols("Zelvo" + std::to_string(c.level)));
    underTheShellsButtons(r);
    c.screen->reach(r);
    for (const auto& line : r.trace) EXPECT_EQ(line.rfind("missing symbol", 0), std::string::npos) << line;
    expectLooksLikeReference(levelCaseName(c), r.stage);
}

INSTANTIATE_TEST_SUITE_P(Contact, LevelScreens, ::testing::ValuesIn(levelCases()), [](const auto& info) {
    std::string n = levelCaseName(info.param);
    for (char& ch : n)
        if (ch == '-') ch = '_';
    return n;
});

// A fifth of a second into its unrolling the scroll shows paper and its roll, not yet the figure.
TEST(LevelScreensInMotion, TheGalleryScrollUnrolling) {
    Rig r(levelData(1), realSymbols("Zelvo1"));
    underTheShellsButtons(r);
    r.clickOn(*r.level->_galeryBtn);
    r.ticks(6);
    expectLooksLikeReference("level1-gallery-unrolling", r.stage);
}

// ---------------------------------------------------------------- the shell's screens

TEST(ShellScreens, HomeShowsPlayAndQuitOverTheIntro) {
    ShellRig r;
    r.ticks(136);
    expectLooksLikeReference("shell-home", r.stage);
}

TEST(ShellScreens, LevelSelectShowsTheFirstTilesAndTheArrows) {
    ShellRig r;
    r.toLevelSelect();
    r.ticks();
    expectLooksLikeReference("shell-level-select", r.stage);
}

TEST(ShellScreens, LevelSelectAfterStageSelectLooksAsTheFirstTime) {
    ShellRig r;
    r.toLevelSelect();
    r.openLevel(1);
    r.playThenStageSelect();
    expectLooksLikeReference("shell-level-select-again", r.stage);
}

TEST(ShellScreens, OverlayLiesOverTheRunningLevel) {
    ShellRig r;
    r.toLevelSelect();
    r.openLevel(1);
    r.ticks();
    r.clickOn(*r.shell->_btnOption);
    expectLooksLikeReference("shell-overlay", r.stage);
}

TEST(ShellScreens, FailedLoadNamesTheModuleAndOffersTheWayBack) {
    // A fixed folder that holds no module, so the message reads the same on every machine.
    ShellRig r("/nonexistent/zelvo-modules");
    r.toLevelSelect();
    r.clickOn(*r.shell->tiles()[0]);
    ASSERT_TRUE(r.waitForLoad());
    r.ticks();
    expectLooksLikeReference("shell-failed-load", r.stage);
}

}  // namespace
}  // namespace zelvo::test
