// Every stage of every level, played through the real world step: untouched and
// awake it stands, a head piece resting on the floor loses it, blocks do not
// sink into one another however the pile falls, and the kept win wins the same
// whatever the level played before it.
#include <gtest/gtest.h>

#include <algorithm>

#include <box2d/b2_distance.h>

#include "levels/Levels.h"
#include "support/KeptWins.h"
#include "support/RandomPlay.h"
#include "support/Shortcuts.h"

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

template <class P>
std::string nameOf(const ::testing::TestParamInfo<P>& info) {
    return stageName(info.param.level, info.param.stage);
}

void wakeAll(Rig& r) {
    for (b2Body* b = r.level->world()->box2d().GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

class EveryStage : public ::testing::TestWithParam<StageId> {};

TEST_P(EveryStage, UntouchedAndAwakeItStands) {
    Rig r(levelData(GetParam().level));
    r.enterStage(GetParam().stage);
    r.ticks();
    wakeAll(r);  // a pile that stands only while asleep would fall now
    const auto bodies = stageBodies(*r.level);
    std::vector<b2Transform> atTen;
    for (int t = 2; t <= 600; ++t) {
        r.ticks();
        if (t == 10)
            for (b2Body* b : bodies) atTen.push_back(b->GetTransform());
    }
    const Drift d = driftSince(bodies, atTen);
    EXPECT_LT(d.px, 4.0);
    EXPECT_LT(d.degrees, 2.0);
    EXPECT_EQ(r.level->running._gameOverTime, kLossCounter - 1) << "only the first tick's overlap at (0, 0) counts";
    EXPECT_FALSE(r.level->running._gameOver);
}

TEST_P(EveryStage, AHeadPieceRestingOnTheFloorLosesIt) {
    Rig r(levelData(GetParam().level));
    r.enterStage(GetParam().stage);
    r.ticks();
    b2Body* head = r.level->running._headBody[static_cast<std::size_t>(GetParam().stage - 1)];
    const Rect box = r.level->running._headSprite[static_cast<std::size_t>(GetParam().stage - 1)]->localBounds();
    // Set down just above the floor, well left of the pile and inside the band.
    head->SetTransform(toMetres(100, kFloorOrigin.y - (box.y1 - 1) - 2), 0);
    head->SetAwake(true);
    for (int t = 0; t < 120 && head->IsAwake(); ++t) r.ticks();
    r.ticks();  // the picture follows the body one tick behind
    ASSERT_FALSE(head->IsAwake()) << "it came to rest on the floor";
    EXPECT_TRUE(r.level->running._headSprite[static_cast<std::size_t>(GetParam().stage - 1)]->hitTestObject(*r.level->running._floorSprite));
    EXPECT_TRUE(r.level->running._gameOver);
}

// Seeded random plays, each stage's blocks taken in many orders and rhythms.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kRandomPlays = 12;  // the sanitizer build checks the same path on fewer plays
#else
constexpr int kRandomPlays = 40;
#endif
constexpr int kOverlapEvery = 5;  // ticks

TEST_P(EveryStage, BlocksDoNotSinkIntoOneAnotherHoweverThePileFalls) {
    const LevelData& data = levelData(GetParam().level);
    std::mt19937 rng(static_cast<unsigned>(1000 * GetParam().level + GetParam().stage));
    std::vector<double> overlaps;
    for (int p = 0; p < kRandomPlays; ++p) {
        Rig r(data);
        r.enterStage(GetParam().stage);
        play(r, randomPlay(data, GetParam().stage, rng), 900, [&](int tick) {
            if (tick % kOverlapEvery == 0) overlaps.push_back(deepestOverlap(r.level->world()->box2d()));
        });
    }
    std::sort(overlaps.begin(), overlaps.end());
    EXPECT_LT(overlaps[overlaps.size() * 99 / 100], 1.0) << "px, in 99 of 100 measurements";
    EXPECT_LE(overlaps.back(), 3.0) << "px, the deepest";
}

// Polygons this close count as resting on one another (Box2D keeps them about 0.5 px apart).
bool touching(b2Body* a, b2Body* b) {
    b2DistanceInput in;
    in.proxyA.Set(a->GetFixtureList()->GetShape(), 0);
    in.proxyB.Set(b->GetFixtureList()->GetShape(), 0);
    in.transformA = a->GetTransform();
    in.transformB = b->GetTransform();
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return toPixels(out.distance) < 1.0;
}

TEST_P(EveryStage, ABlockTakenFromAPileAsleepWakesEverythingThatRestedOnIt) {
    const LevelData& data = levelData(GetParam().level);
    std::size_t restedOnRemoved = 0;
    for (const BoxPlacement& p : data.stages[static_cast<std::size_t>(GetParam().stage - 1)].placements) {
        if (!data.slots[static_cast<std::size_t>(p.slot - 1)].removable) continue;
        SCOPED_TRACE("slot " + std::to_string(p.slot));
        Rig r(data);
        r.enterStage(GetParam().stage);
        const auto bodies = stageBodies(*r.level);
        auto asleep = [&] { return std::none_of(bodies.begin(), bodies.end(), [](b2Body* b) { return b->IsAwake(); }); };
        for (int t = 0; t < 600 && !asleep(); ++t) r.ticks();
        ASSERT_TRUE(asleep()) << "the pile falls asleep by itself";
        b2Body* removed = r.level->running._box[static_cast<std::size_t>(p.slot - 1)].body;
        std::vector<b2Body*> rested;
        for (b2Body* b : bodies)
            if (b != removed && touching(b, removed)) rested.push_back(b);
        r.clickSlot(p.slot);
        ASSERT_FALSE(r.level->conBox(p.slot));
        for (b2Body* b : rested) EXPECT_TRUE(b->IsAwake());
        restedOnRemoved += rested.size();
    }
    EXPECT_GT(restedOnRemoved, 0u) << "the pile's blocks touch";
}

INSTANTIATE_TEST_SUITE_P(AllLevels, EveryStage, ::testing::ValuesIn(everyStage()), nameOf<StageId>);

struct Drop {
    int level;
    int stage;
};

class HeadsStartingAboveTheirPlank : public ::testing::TestWithParam<Drop> {};

TEST_P(HeadsStartingAboveTheirPlank, FallOntoItAndStay) {
    const Drop& d = GetParam();
    const LevelData& data = levelData(d.level);
    Rig r(data);
    r.enterStage(d.stage);
    const std::size_t i = static_cast<std::size_t>(d.stage - 1);
    const double startX = (data.originXFromCentre ? 400 : 0) + data.stages[i].headOriginX;
    b2Body* plank = nullptr;
    for (std::size_t k = 0; k < r.level->running._box.size(); ++k)
        if (r.level->running._box[k].present && !data.slots[k].removable) plank = r.level->running._box[k].body;
    ASSERT_NE(plank, nullptr);
    const double height = r.level->running._headSprite[i]->localBounds().y1 - 1;
    b2Body* head = r.level->running._headBody[i];
    auto gap = [&] { return toPixels(plank->GetPosition().y) - (toPixels(head->GetPosition().y) + height); };
    EXPECT_GT(gap(), 5) << "it starts in the air";
    for (int t : {60, 300}) {
        r.ticks(t == 60 ? 60 : 240);
        // Resting on the plank: a fraction of a pixel of the engine's skin between them.
        EXPECT_GE(gap(), 0) << "tick " << t;
        EXPECT_LT(gap(), 1) << "tick " << t;
        EXPECT_NEAR(toPixels(head->GetPosition().x), startX, 0.5) << "tick " << t;
        EXPECT_NEAR(head->GetAngle(), 0, 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, HeadsStartingAboveTheirPlank, ::testing::Values(Drop{1, 4}, Drop{2, 1}),
                         nameOf<Drop>);

// ---------------------------------------------------------------------------
// The kept wins, in a fresh world and after every history a player can give
// the level's one world before the stage.

// Everything the physics decides, bit for bit.
struct EndState {
    Outcome outcome;
    std::vector<float> bodies;  // position, angle, velocities of each body of the stage
    bool operator==(const EndState& o) const {
        return outcome.revealed == o.outcome.revealed && outcome.lost == o.outcome.lost &&
               outcome.removed == o.outcome.removed && outcome.ticks == o.outcome.ticks && bodies == o.bodies;
    }
};

void PrintTo(const EndState& s, std::ostream* os) {
    *os << "revealed " << s.outcome.revealed << ", lost " << s.outcome.lost << ", removed " << s.outcome.removed
        << " after " << s.outcome.ticks << " ticks";
}

EndState playKeptWin(Rig& r, const KeptWin& w) {
    EndState s{play(r, w.clicks), {}};
    for (b2Body* b : stageBodies(*r.level)) {
        const b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
        s.bodies.insert(s.bodies.end(), {p.x, p.y, b->GetAngle(), v.x, v.y, b->GetAngularVelocity()});
    }
    return s;
}

// From the title menu to stage n the way the tests skip ahead.
void skipTo(Rig& r, int n) {
    r.clickOn(*r.level->_startBtn);
    for (int s = 1; s < n; ++s) {
        r.level->running._gameRun = false;
        r.level->startStage2();
    }
}

struct History {
    const char* name;
    void (*lead)(Rig& r, const KeptWin& w);  // leaves stage w.stage freshly set up
};

const History kHistories[] = {
    {"the stage before won and left by its button",
     [](Rig& r, const KeptWin& w) {
         if (w.stage == 1) return skipTo(r, 1);
         skipTo(r, w.stage - 1);
         if (!play(r, keptWin(w.level, w.stage - 1).clicks).revealed) revealNow(r);
         clickForward(r);
     }},
    {"half played, then Reset",
     [](Rig& r, const KeptWin& w) {
         skipTo(r, w.stage);
         play(r, {w.clicks.begin(), w.clicks.begin() + static_cast<std::ptrdiff_t>(w.clicks.size() / 2)},
              w.clicks[w.clicks.size() / 2].tick + 20);
         r.clickOn(*r.level->running._btnReset);
     }},
    {"lost, then Try Again",
     [](Rig& r, const KeptWin& w) {
         skipTo(r, w.stage);
         r.ticks(30);
         loseNow(r);
         r.clickOn(*r.level->running._tryAgainBtn);
     }},
    {"the whole level played to its ending and back to the title menu",
     [](Rig& r, const KeptWin& w) {
         r.clickOn(*r.level->_startBtn);
         for (int s = 1; s <= 6; ++s) {
             if (!play(r, keptWin(w.level, s).clicks).revealed) revealNow(r);
             clickForward(r);
         }
         r.clickOn(*r.level->_menuBtn);
         skipTo(r, w.stage);
     }},
};

class KeptWins : public ::testing::TestWithParam<KeptWin> {};

TEST_P(KeptWins, WinTheSameAfterEveryHistory) {
    const KeptWin& w = GetParam();
    Rig fresh(levelData(w.level));
    fresh.clickOn(*fresh.level->_startBtn);
    if (w.stage > 1) {
        // A world that has held nothing at all before this stage.
        fresh.level->tearDownStage(1);
        fresh.level->setupWorld();
        fresh.level->setupStage(w.stage);
    }
    const EndState expected = playKeptWin(fresh, w);
    EXPECT_EQ(expected.outcome.removed, static_cast<int>(w.clicks.size())) << "every click removed its block";
    ASSERT_TRUE(expected.outcome.revealed) << "lost: " << expected.outcome.lost << " after " << expected.outcome.ticks;

    for (const History& h : kHistories) {
        SCOPED_TRACE(h.name);
        Rig r(levelData(w.level));
        h.lead(r, w);
        ASSERT_EQ(r.level->running._posStage, w.stage);
        ASSERT_EQ(r.level->state(), LevelState::Playing);
        EXPECT_EQ(playKeptWin(r, w), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(AllLevels, KeptWins, ::testing::ValuesIn(keptWins().begin(), keptWins().end()),
                         nameOf<KeptWin>);

}  // namespace
}  // namespace zelvo::test
