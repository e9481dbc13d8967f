/*
 * Takes the shell from a picked level tile into the level and back. clickZelvo starts the load;
 * finishLoading then swaps the menu for the loader, or loadFailed lays a message over the menu. In
 * the level, clickOption opens a panel that leads back to the menu, quits or closes.
 */
#include <cstdio>

#include "shell/Main.h"

namespace zelvo {

namespace {
constexpr std::size_t kMaxReason = 300;  // characters of a failed load's reason on the panel
}

// clickZelvo(3) sets stageIn to 3 and loads "Zelvo3". _mload goes up before the load starts,
// because finishLoading and loadFailed both take it off.
void main::clickZelvo(int n) {
    stageIn = n;
    addChild(_blur);
    addChild(_mload);
    url = "Zelvo" + std::to_string(n);
    _myLoader->load(url);
}

void main::finishLoading() {
    for (MovieClip* t : tiles()) removeChild(t);
    removeChild(_btnQuit.get());
    removeChild(_btnLeft.get());
    removeChild(_btnRight.get());
    removeChild(_backgroundSp.get());
    removeChild(_blur.get());
    addChild(_myLoader);
    removeChild(_mload.get());
    _mload.reset();
    _btnOption = addAt("BtnOption", 75, 455);
    onClick(_btnOption, "clickOption", &main::clickOption);
}

// A load that failed leaves the level select under its veil; say why and offer the way back.
void main::loadFailed(const std::string& why) {
    // The "%s" keeps percent signs in the reason from being read as formats. The limit here is
    // 1200, against 300 on the panel.
    std::fprintf(stderr, "%s\n", excerpt(why, 4 * kMaxReason).c_str());
    removeChild(_mload.get());
    _messagePanel = addAt("MessagePanel", width() / 2, height() / 2);
    _messageText = std::make_shared<TextField>();
    _messageText->multiline = true;
    _messageText->width = 540;
    _messageText->height = 100;
    _messageText->x = width() / 2 - 270;
    _messageText->y = height() / 2 - 80;
    // stageIn is a double: without the cast, level 3 would read "3.000000".
    _messageText->text = "Level " + std::to_string(static_cast<int>(stageIn)) + " could not be opened.\n" + excerpt(why, kMaxReason);
    _messageText->defaultTextFormat.font = kGameFont;
    _messageText->defaultTextFormat.size = 16;
    _messageText->defaultTextFormat.bold = true;
    _messageText->defaultTextFormat.color = 0xffffff;
    addChild(_messageText);
    _btnOk = addAt("BtnOk", width() / 2, height() / 2 + 60);
    onClick(_btnOk, "closeMessage", &main::closeMessage);
}

// _blur is taken off but not reset, nor is _mload after a failure, so clickZelvo can add both
// again.
void main::closeMessage() {
    removeChild(_btnOk.get());
    removeChild(_messageText.get());
    removeChild(_messagePanel.get());
    removeChild(_blur.get());
    _btnOk.reset();
    _messageText.reset();
    _messagePanel.reset();
}

// Everything hangs on _option, so removing that one container clears the whole panel.
void main::clickOption() {
    const double W = width(), H = height();
    _option = std::make_shared<Container>();
    addChild(_option);
    _blur = addAt(*_option, "Blur", 400, 240);
    _bgButton = addAt(*_option, "BgButton", W / 2, H / 2);
    _btnBack = addAt(*_option, "BtnStageSelect", W / 2, H / 2 - 30);
    onClick(_btnBack, "clickBack", &main::clickBack);
    _btnQuit = addAt(*_option, "BtnQuit", W / 2, H / 2 + 50);
    onClick(_btnQuit, "clickQuit", &main::clickQuit);
    _btnClose = addAt(*_option, "BtnClose_01", W / 2 + 105, H / 2 - 105);
    onClick(_btnClose, "clickClose", &main::clickClose);
}

void main::clickBack() {
    if (stageIn < 1 || stageIn > 7) return;
    _myLoader->unload();
    // The emptied loader leaves the display too, so visits do not pile loaders up.
    removeChild(_myLoader.get());
    removeChild(_btnOption.get());
    removeChild(_option.get());
    // finishLoading took the background off; gameMenu is entered with it up, as from clickPlay.
    addChild(_backgroundSp);
    gameMenu();
}

// The level stays loaded, and clickOption builds a new panel next time.
void main::clickClose() { removeChild(_option.get()); }

}  // namespace zelvo
