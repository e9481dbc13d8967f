/*
 * Moves the player between the title menu, its gallery scroll, the stages and the ending. Each
 * step drops the pictures of the screen it leaves before the next screen is set up. Reaching the
 * ending sets _complete, which makes the gallery show the figure at its "full" label from then on.
 */
#include "engine/Level.h"

namespace zelvo {

void Level::setupMenu() {
    _introBgSprite = make("introBgSprite");
    addChild(_introBgSprite);
    _startBtn = addAt("buttonStart", 150, 260);
    onClick(_startBtn, "startGame", &Level::startGame);
    _judulSprite = addAt("JudulSprite", 436, 83.9);
    _galeryBtn = addAt("BtnGalery", 150, _startBtn->y + 80);
    onClick(_galeryBtn, "galery", &Level::galery);
}

void Level::galery() {
    // The gallery button stays on display while the scroll is open, so a second click must not add
    // another scroll.
    if (_jumGalery) return;
    _jumGalery = true;
    _scrImage = addAt("movScroll", width() - 380, height() - data_.screenPositions.galeryScrollFromBottom);
    _scrImage->gotoAndPlay("playScroll");
    if (_complete)
        if (MovieClip* figure = _scrImage->namedChild("movOgoh1")) figure->gotoAndStop("full");
    _closeBtn = addAt("BtnClose", 410, 430);
    onClick(_closeBtn, "closeGalery", &Level::closeGalery);
}

void Level::closeGalery() {
    drop(_scrImage);
    drop(_closeBtn);
    _jumGalery = false;
}

void Level::startGame() {
    drop(_startBtn);
    drop(_galeryBtn);
    drop(_introBgSprite);
    drop(_judulSprite);
    if (_jumGalery) closeGalery();
    setupStage1();
}

void Level::ending() {
    _complete = true;
    // Ends the physics steps along with the stage's tests; setupStage registers the tick again
    // when none is active.
    frameTick_.reset();
    tearDownStage(6);
    _ending = addAt("EndingSprite", 318, 259);
    _menuBtn = addAt(std::string(data_.menuBtnSymbol), width() - 100, 50);
    onClick(_menuBtn, "backToMenu", &Level::backToMenu);
}

void Level::backToMenu() {
    drop(_menuBtn);
    drop(_ending);
    setupMenu();
}

}  // namespace zelvo
