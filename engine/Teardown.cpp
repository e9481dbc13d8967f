#include "engine/Level.h"

namespace zelvo {

void Level::tearDownStage(int n) {
    for (auto* pic : {&_tryAgainBtn, &_bgSprite, &_daunSprite, &_sisaBox, &_scrImage, &_conSprite, &_txLevel})
        drop(*pic);
    dropText(_textField);
    dropText(_textField2);
    drop(n <= 5 ? _stage2Btn : _nextBtn);
    drop(_btnReset);
    const std::size_t i = static_cast<std::size_t>(n - 1);
    destroyBody(_headBody[i]);
    drop(_headSprite[i]);
    destroyBody(_floor);
    drop(_floorSprite);
    for (auto& slot : _box) {
        if (!slot.present) continue;
        destroyBody(slot.body);
        drop(slot.sprite);
        slot.present = false;
    }
}

void Level::startTryAgain() {
    const int n = _posStage;
    if (n < 1 || n > 6) return;
    frameTick_.reset();
    tearDownStage(n);
    _gameOver = false;
    _goalTanda = false;
    _goal = kRevealDelay;
    _posStage = 0;
    setupStage(n);
}

void Level::startStage2() {
    const int n = _posStage;
    if (n < 1 || n > 5 || _gameRun) return;
    tearDownStage(n);
    setupStage(n + 1);
    _goal = kRevealDelay;
    _gameOver = false;
    _goalTanda = false;
}

}  // namespace zelvo
