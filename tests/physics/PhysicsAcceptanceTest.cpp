// Every stage of every level, played through the real world step: untouched it
// stands, a head piece resting on the floor loses it, and it can be won.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "levels/Levels.h"
#include "support/Play.h"

namespace zelvo::test {
namespace {

struct StageId {
    int level;
    int stage;
};

std::vector<StageId> everyStage() {
    std::vector<StageId> all;
    for (int l = 1; l <= 7; ++l)
        for (int s = 1; s <= 6; ++s) all.push_back({l, s});
    return all;
}

std::string stageName(const ::testing::TestParamInfo<StageId>& info) {
    return "Level" + std::to_string(info.param.level) + "Stage" + std::to_string(info.param.stage);
}

class EveryStage : public ::testing::TestWithParam<StageId> {};

TEST_P(EveryStage, UntouchedItStands) {
    Rig r(levelData(GetParam().level));
    r.enterStage(GetParam().stage);
    std::vector<std::pair<b2Body*, b2Transform>> atTen;
    for (int t = 1; t <= 300; ++t) {
        r.ticks();
        if (t == 10) {
            for (auto& slot : r.level->_box)
                if (slot.present) atTen.push_back({slot.body, slot.body->GetTransform()});
            b2Body* head = r.level->_headBody[static_cast<std::size_t>(GetParam().stage - 1)];
            atTen.push_back({head, head->GetTransform()});
        }
    }
    for (auto& [body, then] : atTen) {
        EXPECT_LT(b2Distance(body->GetPosition(), then.p) * PhysiVals::Ratio, 4.0);
        EXPECT_LT(std::fabs(body->GetAngle() - then.q.GetAngle()) * 180 / std::numbers::pi, 2.0);
    }
    EXPECT_EQ(r.level->_gameOverTime, 14) << "only the first tick's overlap at (0, 0) counts";
    EXPECT_FALSE(r.level->_gameOver);
}

TEST_P(EveryStage, AHeadPieceRestingOnTheFloorLosesIt) {
    Rig r(levelData(GetParam().level));
    r.enterStage(GetParam().stage);
    r.ticks();
    b2Body* head = r.level->_headBody[static_cast<std::size_t>(GetParam().stage - 1)];
    const Rect box = r.level->_headSprite[static_cast<std::size_t>(GetParam().stage - 1)]->localBounds();
    // Set down just above the floor, well left of the pile and inside the band.
    head->SetTransform(b2Vec2(100 / 30.0f, float((430 - (box.y1 - 1) - 2) / 30)), 0);
    head->SetAwake(true);
    for (int t = 0; t < 120 && head->IsAwake(); ++t) r.ticks();
    r.ticks();  // the picture follows the body one tick behind
    ASSERT_FALSE(head->IsAwake()) << "it came to rest on the floor";
    EXPECT_TRUE(r.level->_headSprite[static_cast<std::size_t>(GetParam().stage - 1)]->hitTestObject(*r.level->_floorSprite));
    EXPECT_TRUE(r.level->_gameOver);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, EveryStage, ::testing::ValuesIn(everyStage()), stageName);

struct Drop {
    int level;
    int stage;
    double sideways;  // px the head is pushed off a piece it starts overlapping
};

class HeadsStartingAboveTheirPlank : public ::testing::TestWithParam<Drop> {};

TEST_P(HeadsStartingAboveTheirPlank, LandOnItAndStay) {
    const Drop& d = GetParam();
    const LevelData& data = levelData(d.level);
    Rig r(data);
    r.enterStage(d.stage);
    const std::size_t i = static_cast<std::size_t>(d.stage - 1);
    const double startX = (data.originXFromCentre ? 400 : 0) + data.stages[i].headOriginX;
    b2Body* plank = nullptr;
    for (auto& slot : r.level->_box)
        if (slot.present && slot.sprite->symbolName() == "kotak5Sprite") plank = slot.body;
    ASSERT_NE(plank, nullptr);
    const double height = r.level->_headSprite[i]->localBounds().y1 - 1;
    b2Body* head = r.level->_headBody[i];
    for (int t : {60, 300}) {
        r.ticks(t == 60 ? 60 : 240);
        // Resting on the plank: a fraction of a pixel of the engine's skin between them.
        const double gap = plank->GetPosition().y * 30 - (head->GetPosition().y * 30 + height);
        EXPECT_GE(gap, 0) << "tick " << t;
        EXPECT_LT(gap, 1) << "tick " << t;
        EXPECT_NEAR(head->GetPosition().x * 30, startX + d.sideways, 0.5) << "tick " << t;
        EXPECT_NEAR(head->GetAngle(), 0, 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, HeadsStartingAboveTheirPlank,
                         ::testing::Values(Drop{1, 4, 0}, Drop{3, 4, 0}, Drop{2, 4, 2.5}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "Stage" +
                                    std::to_string(info.param.stage);
                         });

// One kept winning sequence per stage: slot and tick of each click.
struct KeptWin {
    int level;
    int stage;
    std::vector<Click> clicks;
};

const KeptWin kKeptWins[] = {
    {1, 1, {{2, 5}, {12, 21}, {1, 37}, {13, 53}, {17, 69}, {18, 85}}},
    {1, 2, {{8, 5}, {13, 21}, {7, 37}, {12, 53}, {3, 69}, {2, 85}, {1, 101}}},
    {1, 3, {{3, 5}, {2, 21}, {1, 37}, {15, 53}, {13, 69}, {14, 85}, {12, 101}}},
    {1, 4, {{17, 5}, {20, 35}, {13, 65}, {15, 95}, {19, 125}, {12, 155}, {18, 185}, {14, 215}}},
    {1, 5, {{2, 5}, {8, 21}, {5, 37}, {17, 53}, {1, 69}, {18, 85}, {12, 101}, {9, 117}, {7, 133}, {4, 149}, {13, 165}, {3, 181}}},
    {1, 6, {{17, 5}, {18, 21}, {12, 37}, {14, 53}, {2, 69}, {13, 85}, {1, 101}, {3, 117}, {15, 133}}},
    {2, 1, {{5, 5}, {9, 21}, {2, 37}, {4, 53}, {1, 69}, {3, 85}}},
    {2, 2, {{4, 5}, {3, 21}, {10, 37}, {2, 53}, {12, 69}, {13, 85}, {14, 101}, {1, 117}}},
    {2, 3, {{3, 5}, {9, 21}, {12, 37}, {13, 53}, {14, 69}, {10, 85}, {1, 101}, {2, 117}}},
    {2, 4, {{13, 5}, {12, 21}, {9, 37}, {1, 53}, {2, 69}, {15, 85}, {14, 101}, {10, 117}}},
    {2, 5, {{10, 5}, {15, 21}, {1, 37}, {2, 53}, {12, 69}, {13, 85}, {14, 101}, {9, 117}}},
    {2, 6, {{14, 5}, {12, 35}, {13, 65}, {15, 95}, {9, 125}, {3, 155}, {4, 185}, {1, 215}, {2, 245}}},
    {3, 1, {{12, 5}, {13, 21}, {16, 37}, {2, 53}, {1, 69}}},
    {3, 2, {{1, 5}, {15, 75}, {17, 145}, {14, 215}, {16, 285}, {13, 355}, {12, 425}, {3, 495}, {2, 565}}},
    {3, 3, {{8, 5}, {17, 21}, {7, 37}, {1, 53}, {13, 69}, {16, 85}, {2, 101}, {12, 117}}},
    {3, 4, {{12, 5}, {17, 21}, {8, 37}, {15, 53}, {7, 69}, {13, 85}, {1, 101}, {2, 117}, {14, 133}, {16, 149}}},
    {3, 5, {{2, 5}, {7, 21}, {17, 37}, {12, 53}, {1, 69}, {8, 85}, {10, 101}, {9, 117}, {13, 133}, {16, 149}, {11, 165}}},
    {3, 6, {{3, 5}, {5, 21}, {16, 37}, {1, 53}, {15, 69}, {6, 85}, {13, 101}, {14, 117}, {2, 133}, {12, 149}, {4, 165}, {7, 181}}},
    {4, 1, {{4, 5}, {5, 21}, {11, 37}, {2, 53}, {1, 69}}},
    {4, 2, {{3, 5}, {2, 35}, {1, 65}, {11, 95}, {4, 125}, {5, 155}}},
    {4, 3, {{8, 5}, {1, 21}, {2, 37}, {10, 53}, {9, 69}, {5, 85}, {11, 101}, {4, 117}}},
    {4, 4, {{1, 5}, {2, 21}, {11, 37}, {5, 53}, {4, 69}, {8, 85}, {7, 101}, {6, 117}}},
    {4, 5, {{2, 5}, {1, 21}, {5, 37}, {4, 53}, {11, 69}, {10, 85}, {9, 101}, {8, 117}, {7, 133}, {6, 149}}},
    {4, 6, {{11, 5}, {1, 21}, {6, 37}, {2, 53}, {9, 69}, {4, 85}, {3, 101}, {7, 117}, {5, 133}, {12, 149}, {10, 165}, {8, 181}}},
    {5, 1, {{8, 5}, {7, 21}, {2, 37}, {1, 53}}},
    {5, 2, {{3, 5}, {7, 21}, {2, 37}, {4, 53}, {8, 69}, {1, 85}}},
    {5, 3, {{2, 5}, {1, 21}, {7, 37}, {6, 53}, {5, 69}, {8, 85}}},
    {5, 4, {{8, 5}, {1, 21}, {5, 37}, {10, 53}, {2, 69}, {9, 85}, {6, 101}, {7, 117}}},
    {5, 5, {{8, 5}, {7, 35}, {2, 65}, {1, 95}, {9, 125}, {4, 155}, {3, 185}, {10, 215}}},
    {5, 6, {{4, 5}, {3, 21}, {10, 37}, {1, 53}, {2, 69}, {7, 85}, {8, 101}, {9, 117}, {5, 133}, {6, 149}}},
    {6, 1, {{4, 5}, {3, 21}, {2, 37}, {1, 53}}},
    {6, 2, {{3, 5}, {4, 21}, {6, 37}, {1, 53}, {7, 69}, {5, 85}, {8, 101}, {2, 117}}},
    {6, 3, {{10, 5}, {1, 35}, {5, 65}, {6, 95}, {7, 125}, {9, 155}}},
    {6, 4, {{10, 5}, {5, 35}, {6, 65}, {2, 95}, {1, 125}, {7, 155}, {9, 185}}},
    {6, 5, {{5, 5}, {6, 21}, {8, 37}, {9, 53}, {10, 69}, {7, 85}, {2, 101}, {1, 117}}},
    {6, 6, {{5, 5}, {8, 35}, {2, 65}, {3, 95}, {6, 125}, {10, 155}, {1, 185}, {7, 215}, {9, 245}, {4, 275}}},
    {7, 1, {{7, 5}, {2, 21}, {1, 37}, {4, 53}}},
    {7, 2, {{2, 5}, {1, 21}, {4, 37}, {8, 53}, {3, 69}, {6, 85}, {5, 101}}},
    {7, 3, {{2, 5}, {5, 21}, {1, 37}, {4, 53}, {7, 69}, {8, 85}, {9, 101}}},
    {7, 4, {{7, 5}, {8, 21}, {9, 37}, {2, 53}, {5, 69}, {1, 85}, {4, 101}}},
    {7, 5, {{2, 5}, {1, 50}, {5, 95}, {4, 140}, {9, 185}, {8, 230}, {7, 275}, {10, 320}, {6, 365}}},
    {7, 6, {{6, 5}, {7, 21}, {3, 37}, {5, 53}, {2, 69}, {1, 85}, {4, 101}, {8, 117}, {9, 133}, {10, 149}}},
};

class KeptWins : public ::testing::TestWithParam<KeptWin> {};

TEST_P(KeptWins, TheStageIsWon) {
    const KeptWin& w = GetParam();
    Rig r(levelData(w.level));
    r.enterStage(w.stage);
    const Outcome o = play(r, w.clicks);
    EXPECT_EQ(o.removed, static_cast<int>(w.clicks.size())) << "every click removed its block";
    EXPECT_TRUE(o.revealed) << "lost: " << o.lost << " after " << o.ticks << " ticks";
    EXPECT_EQ(r.level->_jumlahBox, 0);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, KeptWins, ::testing::ValuesIn(kKeptWins),
                         [](const ::testing::TestParamInfo<KeptWin>& info) {
                             return "Level" + std::to_string(info.param.level) + "Stage" +
                                    std::to_string(info.param.stage);
                         });

}  // namespace
}  // namespace zelvo::test
