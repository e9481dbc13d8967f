#include <cmath>
#include <numbers>

#include "engine/Level.h"

namespace zelvo {

void Level::newFrameListener(const Event&) {
    // The order is part of the rules: each step reads what the steps before it left.
    if (data_.printLossCounter && stage_) stage_->trace().line(std::to_string(_gameOverTime));

    if (world_) world_->step(kStepSeconds, kStepIterations, kStepIterations);

    // The cool-down between two removals.
    if (_klik) {
        --_reload;
        if (_reload <= 0) {
            _reload = kReload;
            _klik = false;
        }
    }

    // The stage's tests read the pictures as the previous tick left them.
    if (_posStage == 0) return;
    const std::size_t i = static_cast<std::size_t>(_posStage - 1);
    MovieClip& headSprite = *_headSprite[i];
    b2Body* headBody = _headBody[i];
    const bool onFloor = headSprite.hitTestObject(*_floorSprite);

    // Loss by the floor.
    if (onFloor && !_gameOver) {
        if (--_gameOverTime == 0) lose();
    }
    // Win by rest.
    if (_jumlahBox == 0 && !headBody->IsAwake() && _gameRun && !onFloor) {
        _goalTanda = true;
        _gameRun = false;
    }
    // Win by the timer; its ticks need not follow one another.
    if (_jumlahBox == 0 && _gameRun && !onFloor) {
        if (--_goalTimer <= 0) {
            _goalTanda = true;
            _gameRun = false;
        }
    }
    // The reveal counts the win's own tick.
    if (_goalTanda && !_gameOver) {
        if (--_goal <= 0) reveal();
    }
    // Loss by leaving the band, even after a loss.
    if (headSprite.x < kBandLeft || headSprite.x > kBandRight) {
        if (--_gameOverTime == 0) lose();
    }

    // Heads-up display.
    _textField->text = std::to_string(_jumlahBox);
    _textField2->text = std::to_string(_posStage);

    // Pictures follow their bodies last, so the next tick tests what the player saw.
    auto copy = [](MovieClip& pic, const b2Body* body) {
        pic.x = toPixels(body->GetPosition().x);
        pic.y = toPixels(body->GetPosition().y);
        pic.rotation = body->GetAngle() * 180.0 / std::numbers::pi;
    };
    _floorSprite->x = toPixels(_floor->GetPosition().x);
    _floorSprite->y = toPixels(_floor->GetPosition().y);
    for (auto& slot : _box)
        if (slot.present) copy(*slot.sprite, slot.body);
    copy(headSprite, headBody);
}

void Level::lose() {
    _gameOver = true;
    _tryAgainBtn->x = width() / 2;
    _tryAgainBtn->y = height() / 2;
    _gameOverTime = kLossCounter;
    _btnReset->x = kAwayX;
}

void Level::reveal() {
    const ScreenPositions& sp = data_.screenPositions;
    _scrImage->x = width() - sp.revealScrollFromRight;
    _scrImage->y = height() - kStageHeight;
    _scrImage->gotoAndPlay("playScroll");
    if (MovieClip* figure = _scrImage->namedChild("movOgoh1"))
        figure->gotoAndStop(std::string(kRevealLabels[static_cast<std::size_t>(_posStage - 1)]));
    if (_posStage <= 5) {
        _stage2Btn->x = width() / 2 + sp.stage2BtnFromCentre;
        _stage2Btn->y = height() - 50;
    } else {
        _nextBtn->x = width() / 2;
        _nextBtn->y = height() - 50;
    }
    _goalTanda = false;
    _btnReset->x = kAwayX;
}

}  // namespace zelvo
