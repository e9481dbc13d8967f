// The screens outside play: the title menu, its gallery, the ending, and the
// level's start when it is created off the stage.
#include <gtest/gtest.h>

#include "levels/Levels.h"
#include "support/Shortcuts.h"

namespace zelvo::test {
namespace {

// Drives whole levels by clicks on their buttons and compares what is then on display with lists
// of symbol names and positions. The level's children are copied into such a list, bottom to top,
// so a wrong drawing order fails as surely as a missing picture. Tests of what the ending leaves
// behind first play a level through its six stages, then go back to the title menu to see what the
// level has kept. The last test does without the rig, to create a level before it has a stage.
struct Shown {
    std::string symbol;
    double x, y;
    // Positions are compared exactly, without tolerance.
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << s.symbol << " (" << s.x << ", " << s.y << ")";
}

// The level's display, bottom to top.
std::vector<Shown> display(const Level& level) {
    std::vector<Shown> out;
    for (const auto& c : level.children()) {
        // A child that is no MovieClip has no symbol name to give, so it is listed as (text) with
        // its position.
        const auto* clip = dynamic_cast<const MovieClip*>(c.get());
        out.push_back({clip ? clip->symbolName() : "(text)", c->x, c->y});
    }
    return out;
}

const std::vector<Shown> kTitleMenu = {
    {"introBgSprite", 0, 0}, {"buttonStart", 150, 260}, {"JudulSprite", 436, 83.9}, {"BtnGalery", 150, 340}};

// Needs the gallery open: it reads through the level's scroll to a child of it.
MovieClip& figure(const Rig& r) { return *r.level->_scrImage->namedChild("movOgoh1"); }

TEST(Menus, TheTitleMenuAtEntryInItsDrawingOrderWithAnEmptyWorld) {
    Rig r(level1Data());
    EXPECT_EQ(display(*r.level), kTitleMenu);
    EXPECT_EQ(r.level->state(), LevelState::TitleMenu);
    ASSERT_NE(r.level->world(), nullptr);
    EXPECT_EQ(PhysiVals::world, r.level->world());
    EXPECT_EQ(r.level->world()->bodyCount(), 0);
    EXPECT_EQ(r.stage.tickHandlerCount(), 0u);
}

TEST(Menus, GalleryClickedTwiceShowsOneScrollAndOneClose) {
    Rig r(level1Data());
    r.clickOn(*r.level->_galeryBtn);
    r.clickOn(*r.level->_galeryBtn);
    EXPECT_EQ(r.countOnDisplay("movScroll"), 1);
    EXPECT_EQ(r.countOnDisplay("BtnClose"), 1);
    // The gallery adds to the menu and replaces nothing, so the expected list is the menu's own
    // with two pictures on top.
    auto shown = kTitleMenu;
    shown.push_back({"movScroll", 420, 0});
    shown.push_back({"BtnClose", 410, 430});
    EXPECT_EQ(display(*r.level), shown) << "laid over the title menu";
    // No tick has run since the click, so the clip still stands on the labelled frame although it
    // is playing.
    EXPECT_EQ(r.level->_scrImage->currentFrame(), r.level->_scrImage->symbol().frameOf("playScroll"));
    EXPECT_TRUE(r.level->_scrImage->isPlaying());
    EXPECT_NE(figure(r).currentLabel(), "full") << "before the ending the figure is left alone";
}

TEST(Menus, APressOnOneButtonOrTheBackgroundReleasedOverAnotherButtonDoesNothing) {
    Rig r(level1Data());
    const Point background = {700, 50};  // no button there
    const auto start = middleOnStage(r.stage, *r.level->_startBtn);
    const auto gallery = middleOnStage(r.stage, *r.level->_galeryBtn);
    // Each pair is a press and a release; the two middles are taken once, as a case that passes
    // leaves the display as it was.
    const Point cases[][2] = {{background, start}, {gallery, start}, {start, gallery}, {background, gallery}};
    for (const auto& [down, up] : cases) {
        r.stage.pointerDown(down.x, down.y);
        r.stage.pointerUp(up.x, up.y);
        EXPECT_EQ(display(*r.level), kTitleMenu) << "pressed at " << down.x << ", " << down.y;
        EXPECT_EQ(r.level->state(), LevelState::TitleMenu);
    }
}

TEST(Menus, CloseTakesTheGalleryAwayAndItOpensAgain) {
    Rig r(level1Data());
    r.clickOn(*r.level->_galeryBtn);
    r.clickOn(*r.level->_closeBtn);
    EXPECT_EQ(display(*r.level), kTitleMenu);
    EXPECT_FALSE(r.level->_jumGalery);
    r.clickOn(*r.level->_galeryBtn);
    EXPECT_EQ(r.countOnDisplay("movScroll"), 1);
    EXPECT_EQ(r.countOnDisplay("BtnClose"), 1);
}

TEST(Menus, StartWithTheGalleryOpenLeavesOnlyStageOne) {
    Rig r(level1Data());
    r.clickOn(*r.level->_galeryBtn);
    // The level's own scroll and the running stage's scroll are different members; this copy lets
    // the first be followed after Start has taken it off the display.
    const auto galleryScroll = r.level->_scrImage;
    r.clickOn(*r.level->_startBtn);
    EXPECT_FALSE(r.level->_jumGalery);
    EXPECT_EQ(r.level->state(), LevelState::Playing);
    EXPECT_EQ(galleryScroll->parent(), nullptr);
    for (const char* s : {"introBgSprite", "buttonStart", "JudulSprite", "BtnGalery", "BtnClose"})
        EXPECT_EQ(r.countOnDisplay(s), 0) << s;
    EXPECT_EQ(r.countOnDisplay("movScroll"), 1);
    EXPECT_DOUBLE_EQ(r.level->running._scrImage->x, kParked) << "the one scroll is stage 1's own, parked";

    // The next title menu opens its gallery as usual.
    for (int s = 1; s <= 6; ++s) {
        revealNow(r);
        clickForward(r);
    }
    r.clickOn(*r.level->_menuBtn);
    r.clickOn(*r.level->_galeryBtn);
    EXPECT_TRUE(r.level->_jumGalery);
    EXPECT_EQ(r.countOnDisplay("movScroll"), 1);
    EXPECT_EQ(r.countOnDisplay("BtnClose"), 1);
}

TEST(Menus, TheEndingScreenHoldsOnlyTheEndingPictureAndTheMenuButton) {
    Rig r(level1Data());
    playToEnding(r);
    EXPECT_EQ(display(*r.level), (std::vector<Shown>{{"EndingSprite", 318, 259}, {"BtnBack", 700, 50}}));
    EXPECT_EQ(r.level->state(), LevelState::Ending);
    EXPECT_TRUE(r.level->_complete);
    EXPECT_EQ(r.stage.tickHandlerCount(), 0u);
    EXPECT_EQ(r.level->world()->bodyCount(), 0);
    // Slots are numbered from 1 here, not from 0 as in the running stage's _box.
    for (int k = 1; k <= 20; ++k) EXPECT_FALSE(r.level->conBox(k)) << "slot " << k;
    const std::size_t lines = r.trace.size();
    r.ticks(30);
    EXPECT_EQ(display(*r.level).size(), 2u) << "nothing comes back on later ticks";
    EXPECT_EQ(r.trace.size(), lines);
}

TEST(Menus, NextAfterALossThatFollowedTheLastRevealShowsTheEndingAndTheLossIsNotKept) {
    Rig r(level1Data());
    r.enterStage(6);
    revealNow(r);
    // The loss comes after the reveal, so the Next button is already up while the state is Lost.
    loseNow(r);
    ASSERT_EQ(r.level->state(), LevelState::Lost);
    r.clickOn(*r.level->running._nextBtn);
    EXPECT_EQ(r.level->state(), LevelState::Ending);
    EXPECT_EQ(r.countOnDisplay("buttonTryAgain"), 0);
    EXPECT_EQ(r.level->children().size(), 2u);
    r.clickOn(*r.level->_menuBtn);
    // A new start shows whether the loss was carried past the ending in _gameOver.
    r.clickOn(*r.level->_startBtn);
    EXPECT_EQ(r.level->state(), LevelState::Playing);
    EXPECT_FALSE(r.level->running._gameOver);
}

TEST(Menus, BackToTheMenuRebuildsTheTitleMenuInTheSameEmptyWorld) {
    Rig r(level1Data());
    PhysicsWorld* world = r.level->world();
    playToEnding(r);
    // Held here so that its parent can be checked once the menu has been rebuilt.
    const auto menuButton = r.level->_menuBtn;
    r.clickOn(*menuButton);
    EXPECT_EQ(display(*r.level), kTitleMenu) << "as at the entry";
    EXPECT_EQ(menuButton->parent(), nullptr);
    EXPECT_EQ(r.level->state(), LevelState::TitleMenu);
    EXPECT_EQ(r.level->world(), world);
    EXPECT_EQ(PhysiVals::world, world);
    EXPECT_EQ(world->bodyCount(), 0);
    r.clickOn(*r.level->_startBtn);
    EXPECT_EQ(r.level->world(), world) << "stage 1 is set up in the same world";
    // Nine bodies in all: the world was empty at the menu, so none can be left from the earlier
    // stages.
    EXPECT_EQ(world->bodyCount(), 7 + 2);
}

TEST(Menus, AfterTheEndingTheGalleryFigureStandsAtFullButNotInAFreshLevel) {
    Rig r(level1Data());
    playToEnding(r);
    r.clickOn(*r.level->_menuBtn);
    for (int opening = 1; opening <= 2; ++opening) {
        r.clickOn(*r.level->_galeryBtn);
        EXPECT_EQ(figure(r).currentLabel(), "full") << "opening " << opening;
        EXPECT_FALSE(figure(r).isPlaying());
        r.ticks(5);
        EXPECT_EQ(figure(r).currentLabel(), "full");
        r.clickOn(*r.level->_closeBtn);
    }

    // _complete belongs to the one level: a second level in the same process starts without it.
    Rig fresh(level1Data());
    EXPECT_FALSE(fresh.level->_complete);
    fresh.clickOn(*fresh.level->_galeryBtn);
    EXPECT_NE(figure(fresh).currentLabel(), "full");
}

TEST(Menus, StageOneAfterTheEndingWaitsFiftyTicksFromItsWinToItsReveal) {
    Rig r(level1Data());
    playToEnding(r);
    r.clickOn(*r.level->_menuBtn);
    r.clickOn(*r.level->_startBtn);
    winNow(r);
    // winNow has already run the winning tick, so counting starts at 1: with a delay of 50, the
    // loop runs 49 more. The limit of 100 ends the loop if the reveal does not come.
    int ticks = 1;
    for (; r.level->state() == LevelState::WonPending && ticks < 100; ++ticks) r.ticks();
    EXPECT_EQ(r.level->state(), LevelState::Revealed);
    EXPECT_EQ(ticks, kRevealDelay) << "counting the win's own tick";
}

TEST(Menus, ALevelCreatedOffTheStageStartsWhenItIsAdded) {
    Stage stage(kStageWidth, kStageHeight);
    auto level = Level::create(level1Data(), plainSymbols(level1Data()));
    // Creation alone builds nothing: there is no world and there are no children until the level
    // is on a stage.
    EXPECT_EQ(level->world(), nullptr);
    EXPECT_EQ(level->numChildren(), 0u);
    stage.tick();
    EXPECT_EQ(level->world(), nullptr) << "ticks do not start it";

    stage.addChild(level);
    ASSERT_NE(level->world(), nullptr);
    EXPECT_EQ(PhysiVals::world, level->world());
    EXPECT_EQ(display(*level), kTitleMenu);

    // Taken off and put back, it goes on as it was.
    PhysicsWorld* world = level->world();
    // The local pointer keeps the level alive while it is off the stage, and the same world
    // afterwards shows that being added again does not start it anew.
    stage.removeChild(level.get());
    stage.addChild(level);
    EXPECT_EQ(level->world(), world);
    EXPECT_EQ(display(*level), kTitleMenu);
}

}  // namespace
}  // namespace zelvo::test
