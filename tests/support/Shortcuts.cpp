/*
 * Brings a running stage to its win, reveal or loss by writing the level's state directly and then
 * ticking, so that the level's own tick still makes the change. The stage is the one _posStage
 * names, counted from 1. Waits are bounded in ticks and throw when the state does not come, and
 * playToEnding chains the steps over six stages.
 */
#include "support/Shortcuts.h"

#include <algorithm>
#include <stdexcept>

namespace zelvo::test {

namespace {

void tickUntil(Rig& r, LevelState want, int limit, const char* what) {
    // The state is looked at before each tick, so a state already reached costs none.
    for (int t = 0; t < limit && r.level->state() != want; ++t) r.ticks();
    if (r.level->state() != want) throw std::runtime_error(std::string("the stage did not reach ") + what);
}

std::size_t stageIndex(const Rig& r) {
    // Checked before the subtraction, because 0 - 1 would turn into a huge unsigned index.
    if (r.level->running._posStage < 1) throw std::runtime_error("no stage runs");
    return static_cast<std::size_t>(r.level->running._posStage - 1);
}

}  // namespace

MovieClip& headPicture(Rig& r) { return *r.level->running._headSprite[stageIndex(r)]; }
b2Body* headBody(Rig& r) { return r.level->running._headBody[stageIndex(r)]; }

void holdHeadAt(Rig& r, double px, double py, int n) {
    for (int i = 0; i < n; ++i) {
        // Repeated before each tick, as the tick before may have moved the picture and the body.
        headPicture(r).x = px;
        headPicture(r).y = py;
        b2Body* b = headBody(r);
        b->SetTransform(toMetres(px, py), 0);
        b->SetLinearVelocity({0, 0});
        b->SetGravityScale(0);
        b->SetAwake(true);
        r.ticks();
    }
}

void winNow(Rig& r) {
    r.level->running._jumlahBox = 0;
    r.level->running._goalTimer = 1;
    for (int t = 0; t < 10 && r.level->state() != LevelState::WonPending; ++t) {
        headBody(r)->SetAwake(true);
        r.ticks();
    }
    if (r.level->state() != LevelState::WonPending) throw std::runtime_error("the stage was not won");
    // A timer still above 0 means that another way of winning came first.
    if (r.level->running._goalTimer > 0) throw std::runtime_error("the stage was won, but not by its timer");
}

void revealNow(Rig& r) {
    winNow(r);
    tickUntil(r, LevelState::Revealed, kRevealDelay, "its reveal");
}

int loseNow(Rig& r) {
    double h = 0;
    // The greatest y of the polygon is its reach below the origin. With h = 40 the origin goes 40
    // px above the floor line and the lowest vertex lies on it.
    for (const Point& p : r.level->data().polygonOf(kHeadSymbols[stageIndex(r)])) h = std::max(h, p.y);
    b2Body* head = headBody(r);
    head->SetTransform(toMetres(750, kFloorOrigin.y - h), 0);
    head->SetLinearVelocity({0, 0});
    head->SetAwake(true);
    int t = 0;
    // Counts finished ticks: a loss during the third tick returns 3.
    for (; t < 20 && !r.level->running._gameOver; ++t) r.ticks();
    if (!r.level->running._gameOver) throw std::runtime_error("the stage was not lost");
    return t;
}

void clickForward(Rig& r) {
    // Stages 1 to 5 go on by _stage2Btn, the sixth by _nextBtn.
    const auto& button = r.level->running._posStage <= 5 ? r.level->running._stage2Btn : r.level->running._nextBtn;
    if (!button) throw std::runtime_error("the stage has no forward button");
    r.clickOn(*button);
}

void playToEnding(Rig& r) {
    r.clickOn(*r.level->_startBtn);
    for (int s = 1; s <= 6; ++s) {
        revealNow(r);
        clickForward(r);
    }
    if (r.level->state() != LevelState::Ending) throw std::runtime_error("the ending did not come");
}

}  // namespace zelvo::test
