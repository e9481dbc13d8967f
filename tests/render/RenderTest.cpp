// Whole frames drawn offscreen with the real pictures and fonts, compared with
// reference pictures: they catch what rule tests cannot, such as a missing
// picture, a wrong registration point or a text in the wrong place.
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

namespace zelvo::test {
namespace {

// Wide enough for anti-aliasing that differs between font and library
// versions. The whole-frame figures catch a shifted or recoloured frame; a
// missing digit changes under 0.1% of it, but most of the tile it sits in,
// and so does a text or picture moved by a pixel.
constexpr double kMaxMeanPerChannel = 2.0;
constexpr double kMaxFarShare = 0.05;
constexpr double kMaxTileMean = 12.0;  // per channel, over a kTile x kTile square

struct Scene {
    const char* name;
    const LevelData& (*data)();
    const char* folder;
    std::function<void(Rig&)> reach;
};

void expectLooksLikeReference(const Scene& scene) {
    Rig r(scene.data(), realSymbols(scene.folder));
    scene.reach(r);
    Offscreen screen;
    screen.draw(r.stage);
    const Image drawn = screen.frame();
    for (const auto& line : r.trace) EXPECT_EQ(line.rfind("missing symbol", 0), std::string::npos) << line;

    const std::string reference = std::string(ZELVO_SOURCE_DIR) + "/tests/render/reference/" + scene.name + ".png";
    if (const char* update = std::getenv("ZELVO_UPDATE_REFERENCES"); update && std::string(update) == "1") {
        std::filesystem::create_directories(std::filesystem::path(reference).parent_path());
        ASSERT_EQ(savePng(drawn, reference), "");
        std::cout << "wrote " << reference << "\n";
        return;
    }
    std::string error;
    const auto expected = loadPng(reference, error);
    ASSERT_TRUE(expected) << "no reference picture for " << scene.name << ": " << error
                          << "\n(run with ZELVO_UPDATE_REFERENCES=1 to write it, then look at it)";
    const Difference d = compare(drawn, *expected);
    const bool alike = d.meanPerChannel < kMaxMeanPerChannel && d.farShare < kMaxFarShare && d.worstTile < kMaxTileMean;
    if (!alike) {
        const auto actual = std::filesystem::path(ZELVO_OUT_DIR) / "render-actual" / (std::string(scene.name) + ".png");
        std::filesystem::create_directories(actual.parent_path());
        savePng(drawn, actual.string());
        ADD_FAILURE() << scene.name << " differs from " << reference << ": mean difference " << d.meanPerChannel
                      << " per channel (limit " << kMaxMeanPerChannel << "), " << d.farShare * 100
                      << "% of pixels off by more than " << kFarThreshold << " (limit " << kMaxFarShare * 100
                      << "%), worst " << kTile << "-pixel square at (" << d.worstTileX << ", " << d.worstTileY
                      << ") off by " << d.worstTile << " (limit " << kMaxTileMean << "); drawn " << drawn.width << "x" << drawn.height << ", reference " << expected->width
                      << "x" << expected->height << "; the frame drawn is " << actual.string();
    }
}

TEST(Render, LevelOneTitleMenuShowsStartAndGallery) {
    expectLooksLikeReference({"level1-title-menu", level1Data, "Zelvo1", [](Rig&) {}});
}

TEST(Render, LevelOneStageOneAfterItsFirstTickShowsThePileAndTheHeadsUpTexts) {
    expectLooksLikeReference({"level1-stage1", level1Data, "Zelvo1", [](Rig& r) {
                                  r.enterStage(1);
                                  r.ticks();
                              }});
}

TEST(Render, LevelThreeStageOneAfterItsFirstTickShowsItsTriangles) {
    expectLooksLikeReference({"level3-stage1", level3Data, "Zelvo3", [](Rig& r) {
                                  r.enterStage(1);
                                  r.ticks();
                              }});
}

}  // namespace
}  // namespace zelvo::test
