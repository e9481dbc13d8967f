/*
 * Starts the shell and leads it from the intro to the home screen and on to the level select.
 * create puts the shell on the stage and runs qoScreen, whose tick listener counts down to
 * homeScreen; clickPlay then hands over to gameMenu.
 */
#include "shell/Main.h"

namespace zelvo {

main::Started main::create(Stage& stage, std::shared_ptr<const SymbolLibrary> symbols, std::string moduleFolder) {
    if (std::string why = problems(*symbols); !why.empty()) return {nullptr, why};
    auto shell = std::make_shared<main>(symbols, *symbols->find("main"), std::move(moduleFolder));
    stage.addChild(shell);
    // qoScreen registers its listener through stage_, so this must be set first.
    shell->stage_ = &stage;
    shell->qoScreen();
    return {shell, {}};
}

// MovieClip is built first from symbols, so only SymbolScreen may move it away.
main::main(std::shared_ptr<const SymbolLibrary> symbols, const SymbolDef& timeline, std::string moduleFolder)
    : MovieClip(symbols, timeline), SymbolScreen(std::move(symbols)), moduleFolder_(std::move(moduleFolder)) {}

main::~main() {
    // The level ends before its library is closed, and before the shell's pictures go.
    if (_myLoader) _myLoader->unload();
}

void main::qoScreen() {
    _introQo = addAt("introQo", width() / 2, height() / 2);
    introTick_ = stage_->onTick([this](const Event& e) { introListener(e); });
}

// _timer starts at 135, so the home screen comes on the 135th tick; resetting introTick_ then
// drops the registration.
void main::introListener(const Event&) {
    _timer -= 1;
    if (_timer == 0) {
        homeScreen();
        introTick_.reset();
    }
}

void main::homeScreen() {
    _backgroundSp = addAt("BackgroundSp", 399.6, 260);
    _bgButton = addAt("BgButton", width() / 2, height() / 2 + 50);
    _btnPlay = addAt("BtnPlay", width() / 2, height() / 2 + 15);
    _btnQuit = addAt("BtnQuit", width() / 2, height() / 2 + 100);
    onClick(_btnPlay, "clickPlay", &main::clickPlay);
    onClick(_btnQuit, "clickQuit", &main::clickQuit);
}

// _backgroundSp stays up for the level select.
void main::clickPlay() {
    removeChild(_btnPlay.get());
    removeChild(_btnQuit.get());
    removeChild(_bgButton.get());
    gameMenu();
}

void main::clickQuit() {
    if (stage_) stage_->exit(0);
}

}  // namespace zelvo
