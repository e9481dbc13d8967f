// Removing blocks by clicks at the real pictures: the guard, the cool-down and
// what a click on a piece that cannot go does.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "levels/Levels.h"
#include "support/Shortcuts.h"

namespace zelvo::test {
namespace {

// Each level's pictures, rasterized once for the whole run.
std::shared_ptr<const SymbolLibrary> pictures(int level) {
    // operator[] puts in an empty pointer for a new level, and the reference lets the loaded
    // library take its place; later calls get that same library.
    static std::map<int, std::shared_ptr<const SymbolLibrary>> loaded;
    auto& lib = loaded[level];
    if (!lib) lib = realSymbols("Zelvo" + std::to_string(level));
    return lib;
}

// Stage 1 of a level with its real pictures, after its first tick has put them in place.
struct Playing : Rig {
    explicit Playing(int level = 1) : Rig(levelData(level), pictures(level)) {
        // this-> is needed because the parameter hides the member of the same name.
        clickOn(*this->level->_startBtn);
        ticks();
    }
};

// The first point, on a 2 px grid, at which the picture is the topmost thing
// under the pointer, so that a press or a click there really lands on it.
std::optional<Point> whereTopmost(Rig& r, const DisplayObject& picture) {
    const Rect b = picture.boundsOnStage();
    // Only the part of the bounds inside the window is searched, from one pixel in, row by row: a
    // picture starting at x 100 is tried at 101, 103, 105 and so on. The result is empty for a
    // picture that is covered or outside.
    for (double y = std::max(b.y0, 0.0) + 1; y < std::min(b.y1, r.stage.stageHeight); y += 2)
        for (double x = std::max(b.x0, 0.0) + 1; x < std::min(b.x1, r.stage.stageWidth); x += 2)
            if (r.stage.topmostAt(x, y) == &picture) return Point{x, y};
    return std::nullopt;
}

// False when the picture is nowhere the topmost.
bool clickWhereTopmost(Rig& r, const DisplayObject& picture) {
    const auto p = whereTopmost(r, picture);
    if (p) r.stage.click(p->x, p->y);
    return p.has_value();
}

// Stage one of this level has a block whose picture shows through the leaves.
constexpr int kLevelWithABlockBehindTheLeaves = 1;

std::vector<bool> presence(const Rig& r) {
    std::vector<bool> out;
    for (const auto& slot : r.level->running._box) out.push_back(slot.present);
    return out;
}

TEST(Removal, AClickTakesTheBlockItsBodyAndItsPictureAndOneRemoval) {
    Playing r;
    // Copied before the click, so that the picture can be asked for its parent once the removal is
    // done.
    const auto picture = r.level->running._box[1].sprite;
    const int bodies = r.level->world()->bodyCount();
    r.clickSlot(2);
    EXPECT_FALSE(r.level->conBox(2));
    EXPECT_EQ(picture->parent(), nullptr) << "off the display";
    EXPECT_EQ(r.level->running._box[1].body, nullptr);
    EXPECT_EQ(r.level->world()->bodyCount(), bodies - 1);
    EXPECT_EQ(r.level->running._jumlahBox, 5);
}

TEST(Removal, AfterARemovalClicksAreDroppedUntilTheFifteenthTickHasRun) {
    Playing r;
    r.clickSlot(2);
    // Clicks after ticks 1 to 14 are each refused; the fifteenth tick ends the cool-down, and the
    // click after it is taken.
    for (int t = 1; t <= 14; ++t) {
        r.ticks();
        r.clickSlot(12);
        ASSERT_TRUE(r.level->conBox(12)) << "clicked " << t << " ticks after the removal";
    }
    r.ticks();
    EXPECT_TRUE(r.level->conBox(12)) << "a dropped click is not kept for later";
    EXPECT_EQ(r.level->running._jumlahBox, 5);
    r.clickSlot(12);
    EXPECT_FALSE(r.level->conBox(12));
    EXPECT_EQ(r.level->running._jumlahBox, 4);
}

// A click is a press and a release on one picture: a press on one that is
// released over another does nothing to either.
TEST(Removal, APressReleasedOverAnotherPictureTakesNoBlockAndResetsNothing) {
    Playing r;
    r.clickSlot(2);
    // The removal gives a reset something to undo: slot 2 would come back. The fifteen ticks end
    // its cool-down, which would otherwise refuse the blocks by itself and hide a wrong removal.
    r.ticks(15);
    ASSERT_FALSE(r.level->_klik);
    const auto before = presence(r);
    auto block = [&](int slot) { return r.level->running._box[slot - 1].sprite.get(); };
    const struct {
        const char* what;
        const DisplayObject* pressed;
        const DisplayObject* released;
    } cases[] = {
        {"background, then a block", r.level->running._bgSprite.get(), block(12)},
        {"a block, then another", block(13), block(12)},
        {"a block, then Reset", block(12), r.level->running._btnReset.get()},
        {"Reset, then a block", r.level->running._btnReset.get(), block(12)},
        {"Reset, then background", r.level->running._btnReset.get(), r.level->running._bgSprite.get()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto down = whereTopmost(r, *c.pressed), up = whereTopmost(r, *c.released);
        // A picture covered everywhere would leave no point to press, so the case fails instead of
        // passing untested.
        ASSERT_TRUE(down && up);
        r.stage.pointerDown(down->x, down->y);
        r.stage.pointerUp(up->x, up->y);
        ASSERT_EQ(presence(r), before) << "slot 2 stays gone: no reset";
        EXPECT_EQ(r.level->running._jumlahBox, 5);
        EXPECT_FALSE(r.level->_klik);
    }
}

TEST(Removal, AClickThroughTheClearPartOfTheLeavesTakesTheBlockBehindThem) {
    Playing r(kLevelWithABlockBehindTheLeaves);
    const MovieClip& leaves = *r.level->running._daunSprite;
    const Rect b = leaves.boundsOnStage();
    // Looks through the leaves' bounds for a point where a removable block is topmost, which means
    // the leaves are clear there. The first such point decides the test, and finding none fails
    // it.
    for (double y = std::max(b.y0, 0.0) + 1; y < std::min(b.y1, r.stage.stageHeight); y += 2)
        for (double x = std::max(b.x0, 0.0) + 1; x < std::min(b.x1, r.stage.stageWidth); x += 2)
            for (std::size_t k = 0; k < r.level->running._box.size(); ++k) {
                const auto& slot = r.level->running._box[k];
                const bool removable = slot.present && r.level->data().slots[k].removable;
                // The fixed plank may show through as well, but a click there takes nothing, so it
                // does not count.
                if (!removable || r.stage.topmostAt(x, y) != slot.sprite.get()) continue;
                r.stage.click(x, y);
                EXPECT_FALSE(r.level->conBox(static_cast<int>(k) + 1)) << "slot " << k + 1 << " at " << x << ", " << y;
                return;
            }
    FAIL() << "no block shows through the leaves";
}

TEST(Removal, TheRigRefusesToClickAPictureWhoseMiddleIsOutsideTheWindow) {
    Playing r;
    MovieClip& block = *r.level->running._box[1].sprite;
    // Moving the picture by hand, past the right edge and then the left, tests the rig itself: it
    // must throw, not click at a point outside the window.
    block.x = r.stage.stageWidth - 5;
    EXPECT_THROW(r.clickSlot(2), std::out_of_range);
    block.x = -60;
    EXPECT_THROW(r.clickSlot(2), std::out_of_range);
    EXPECT_TRUE(r.level->conBox(2));
}

TEST(Removal, ALostStageTakesNoRemoval) {
    Playing r;
    const auto before = presence(r);
    loseNow(r);
    r.ticks(20);
    // Where Try Again lies over a block the click is Try Again's: click beside it.
    int clicked = 0;
    // Each hit adds one, as true counts as 1. Up to two of the six blocks may be covered; with
    // fewer than four clicks landed, an unchanged layout would prove too little.
    for (int slot : {1, 2, 12, 13, 17, 18}) clicked += clickWhereTopmost(r, *r.level->running._box[slot - 1].sprite);
    ASSERT_GE(clicked, 4);
    ASSERT_TRUE(r.level->running._gameOver);
    EXPECT_EQ(r.level->running._jumlahBox, 6);
    EXPECT_EQ(presence(r), before);
}

TEST(Removal, WithNoRemovalsLeftAClickTakesNothing) {
    Playing r;
    // Set by hand, so that no earlier removal has left a cool-down that could refuse the click
    // instead.
    r.level->running._jumlahBox = 0;
    r.clickSlot(2);
    EXPECT_TRUE(r.level->conBox(2));
    EXPECT_EQ(r.level->running._jumlahBox, 0);
    EXPECT_FALSE(r.level->_klik);
}

class PiecesThatStay : public ::testing::TestWithParam<int> {};

TEST_P(PiecesThatStay, ClicksOnTheFixedPlankTheHeadPieceAndTheFloorDoNothing) {
    Playing r(GetParam());
    const StageLayout& s = r.level->data().stages[0];
    // 0 stands for not found, as slots count from 1; the assertion after the loop stops the test
    // before 0 - 1 is used as an index. With several fixed slots the last one placed is taken.
    int plank = 0;
    for (const BoxPlacement& p : s.placements)
        if (!r.level->data().slots[p.slot - 1].removable) plank = p.slot;
    ASSERT_NE(plank, 0);
    const auto before = presence(r);
    const int bodies = r.level->world()->bodyCount();
    // Clicks that landed nowhere would also change nothing, so each one has to find a visible
    // point first.
    ASSERT_TRUE(clickWhereTopmost(r, *r.level->running._box[plank - 1].sprite));
    ASSERT_TRUE(clickWhereTopmost(r, *r.level->running._headSprite[0]));
    ASSERT_TRUE(clickWhereTopmost(r, *r.level->running._floorSprite));
    EXPECT_EQ(presence(r), before);
    EXPECT_EQ(r.level->world()->bodyCount(), bodies);
    EXPECT_EQ(r.level->running._jumlahBox, s.allowance);
    EXPECT_FALSE(r.level->_klik) << "no cool-down starts";
    EXPECT_EQ(r.level->state(), LevelState::Playing);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, PiecesThatStay, ::testing::Range(1, 8),
                         [](const ::testing::TestParamInfo<int>& i) { return "Level" + std::to_string(i.param); });

TEST(Removal, TheRemovalsLeftTextDropsByOneAtTheEndOfTheNextTickAndEndsAtZero) {
    Playing r;
    // A winning order of level one's first stage; the stage has had one tick.
    const std::pair<int, int> clicks[] = {{2, 5}, {12, 21}, {1, 37}, {13, 53}, {17, 69}, {18, 85}};
    // Playing has already run one tick, so the count starts at 1: the first click comes after four
    // more.
    int tick = 1;
    int left = 6;
    for (auto [slot, at] : clicks) {
        for (; tick < at; ++tick) r.ticks();
        const std::string shown = r.level->running._textField->text;
        ASSERT_EQ(shown, std::to_string(left));
        r.clickSlot(slot);
        ASSERT_FALSE(r.level->conBox(slot)) << "slot " << slot;
        EXPECT_EQ(r.level->running._textField->text, shown) << "the text waits for the tick";
        r.ticks();
        ++tick;
        EXPECT_EQ(r.level->running._textField->text, std::to_string(--left));
    }
    EXPECT_EQ(r.level->running._textField->text, "0");
}

// How a stage is restarted while a removal's cool-down runs.
enum class Restart { Reset, TryAgainAfterALoss };

class CoolDownCarriedOver : public ::testing::TestWithParam<Restart> {};

TEST_P(CoolDownCarriedOver, TheNewAttemptRefusesRemovalsUntilTheCoolDownHasRunOut) {
    Playing r;
    r.clickSlot(2);
    // Ticks since the removal, carried through the restart, as the cool-down is not cleared by it.
    int since = 0;
    if (GetParam() == Restart::Reset) {
        r.ticks(5);
        since = 5;
        r.clickOn(*r.level->running._btnReset);
    } else {
        // loseNow returns the ticks it took, all of which count towards the cool-down.
        since = loseNow(r);
        r.clickOn(*r.level->running._tryAgainBtn);
    }
    ASSERT_LT(since, 15);
    ASSERT_EQ(r.level->state(), LevelState::Playing);
    ASSERT_TRUE(r.level->conBox(2)) << "a new attempt, from the start layout";
    // After Reset since is 5, so the loop tries ticks 6 to 14, nine refused clicks, and the tick
    // after it is the fifteenth.
    for (++since; since < 15; ++since) {
        r.ticks();
        r.clickSlot(2);
        ASSERT_TRUE(r.level->conBox(2)) << since << " ticks after the removal";
    }
    r.ticks();
    r.clickSlot(2);
    EXPECT_FALSE(r.level->conBox(2)) << "accepted once 15 ticks have run since the removal";
    // One less than the full allowance of six: the restart gave back the removal made before it.
    EXPECT_EQ(r.level->running._jumlahBox, 5);
}

INSTANTIATE_TEST_SUITE_P(Restarts, CoolDownCarriedOver,
                         ::testing::Values(Restart::Reset, Restart::TryAgainAfterALoss),
                         [](const ::testing::TestParamInfo<Restart>& i) {
                             return i.param == Restart::Reset ? "Reset" : "TryAgainAfterALoss";
                         });

}  // namespace
}  // namespace zelvo::test
