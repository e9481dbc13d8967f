#include <cmath>
#include <numbers>

#include "engine/Level.h"

namespace zelvo {

void Level::newFrameListener(const Event&) {
    // The order is part of the rules: each step reads what the steps before it left.
    if (data_.printLossCounter && stage_) stage_->trace().line(std::to_string(running._gameOverTime));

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
    if (running._posStage == 0) return;
    const std::size_t i = static_cast<std::size_t>(running._posStage - 1);
    MovieClip& headSprite = *running._headSprite[i];
    b2Body* headBody = running._headBody[i];
    const bool onFloor = headSprite.hitTestObject(*running._floorSprite);

    // Loss by the floor.
    if (onFloor && !running._gameOver) {
        if (--running._gameOverTime == 0) lose();
    }
    // Win by rest.
    if (running._jumlahBox == 0 && !headBody->IsAwake() && running._gameRun && !onFloor) {
        running._goalTanda = true;
        running._gameRun = false;
    }
    // Win by the timer; its ticks need not follow one another.
    if (running._jumlahBox == 0 && running._gameRun && !onFloor) {
        if (--running._goalTimer <= 0) {
            running._goalTanda = true;
            running._gameRun = false;
        }
    }
    // The reveal counts the win's own tick.
    if (running._goalTanda && !running._gameOver) {
        if (--running._goal <= 0) reveal();
    }
    // Loss by leaving the band, even after a loss.
    if (headSprite.x < kBandLeft || headSprite.x > kBandRight) {
        if (--running._gameOverTime == 0) lose();
    }

    // Heads-up display.
    running._textField->text = std::to_string(running._jumlahBox);
    running._textField2->text = std::to_string(running._posStage);

    // Pictures follow their bodies last, so the next tick tests what the player saw.
    auto copy = [](MovieClip& pic, const b2Body* body) {
        pic.x = toPixels(body->GetPosition().x);
        pic.y = toPixels(body->GetPosition().y);
        pic.rotation = body->GetAngle() * 180.0 / std::numbers::pi;
    };
    running._floorSprite->x = toPixels(running._floor->GetPosition().x);
    running._floorSprite->y = toPixels(running._floor->GetPosition().y);
    for (auto& slot : running._box)
        if (slot.present) copy(*slot.sprite, slot.body);
    copy(headSprite, headBody);
}

void Level::lose() {
    running._gameOver = true;
    running._tryAgainBtn->x = width() / 2;
    running._tryAgainBtn->y = height() / 2;
    running._gameOverTime = kLossCounter;
    running._btnReset->x = kAwayX;
}

void Level::reveal() {
    const ScreenPositions& sp = data_.screenPositions;
    running._scrImage->x = width() - sp.revealScrollFromRight;
    running._scrImage->y = height() - kStageHeight;
    running._scrImage->gotoAndPlay("playScroll");
    if (MovieClip* figure = running._scrImage->namedChild("movOgoh1"))
        figure->gotoAndStop(std::string(kRevealLabels[static_cast<std::size_t>(running._posStage - 1)]));
    if (running._posStage <= 5) {
        running._stage2Btn->x = width() / 2 + sp.stage2BtnFromCentre;
        running._stage2Btn->y = height() - 50;
    } else {
        running._nextBtn->x = width() / 2;
        running._nextBtn->y = height() - 50;
    }
    running._goalTanda = false;
    running._btnReset->x = kAwayX;
}

}  // namespace zelvo
