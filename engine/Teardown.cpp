#include "engine/Level.h"

namespace zelvo {

// The stage's pictures leave the display and its bodies the world; what is left of
// its state goes with them.
void Level::tearDownStage(int) {
    for (const auto& picture : running.shown) removeChild(picture.get());
    for (auto& slot : running._box) destroyBody(slot.body);
    for (b2Body*& head : running._headBody) destroyBody(head);
    destroyBody(running._floor);
    running = noStage();
}

void Level::startTryAgain() {
    const int n = running._posStage;
    if (n < 1 || n > 6) return;
    frameTick_.reset();
    tearDownStage(n);
    setupStage(n);
}

void Level::startStage2() {
    const int n = running._posStage;
    if (n < 1 || n > 5 || running._gameRun) return;
    tearDownStage(n);
    setupStage(n + 1);
}

}  // namespace zelvo
