// The application shell: the class `main`, the application's main animation.
//
// Operations, by where they are defined:
//   Main.cpp         entry (qoScreen), introListener, homeScreen, clickPlay
//   LevelSelect.cpp  gameMenu, the arrows, newEnterFrame
//   Loading.cpp      clickZelvo1 ... clickZelvo7, finishLoading, a failed load,
//                    clickOption, clickBack, clickClose, clickQuit
//   Checks.cpp       the symbols and frames the shell needs of its table
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/modules/ModuleLoader.h"
#include "platform/scene/MovieClip.h"
#include "platform/scene/Stage.h"
#include "platform/scene/SymbolScreen.h"
#include "platform/text/TextField.h"

namespace zelvo {

inline constexpr int kIntroTicks = 135;  // ticks from the start to the home screen

class main : public MovieClip, public SymbolScreen<main> {
public:
    // "" when the table holds every symbol the shell creates, with the frames it
    // uses; else what is missing, naming the symbol and the folder.
    static std::string problems(const SymbolLibrary& symbols);

    struct Started {
        std::shared_ptr<main> shell;  // null when the table has problems()
        std::string error;            // what they are
    };
    // The shell is on the stage from its construction: it is added first, then
    // its entry runs. Level modules are found only in moduleFolder (absolute).
    static Started create(Stage& stage, std::shared_ptr<const SymbolLibrary> symbols, std::string moduleFolder);

    main(std::shared_ptr<const SymbolLibrary> symbols, const SymbolDef& timeline, std::string moduleFolder);
    ~main() override;

    // --- operations ---
    void qoScreen();
    void introListener(const Event& = {});
    void homeScreen();
    void clickPlay();
    void gameMenu();
    void leftDown();
    void leftUp();
    void rightDown();
    void rightUp();
    void newEnterFrame(const Event& = {});
    void clickZelvo(int n);  // clickZelvo1 ... clickZelvo7
    void finishLoading();
    void loadFailed(const std::string& why);
    void closeMessage();
    void clickOption();
    void clickBack();
    void clickClose();
    void clickQuit();

    // --- fields ---
    std::shared_ptr<MovieClip> _introQo, _backgroundSp, _bgButton, _btnPlay, _btnQuit;
    std::shared_ptr<MovieClip> _btnLeft, _btnRight, _btnZelvo1, _btnZelvo2;
    std::array<std::shared_ptr<MovieClip>, 20> _btnLock;  // _btnLock1 is _btnLock[0]
    std::shared_ptr<MovieClip> _mload, _blur;
    std::shared_ptr<ModuleLoader> _myLoader;
    std::string url;
    std::shared_ptr<MovieClip> _btnOption;
    std::shared_ptr<Container> _option;
    std::shared_ptr<MovieClip> _btnBack, _btnClose;
    bool _left = false;
    bool _right = false;
    double _timer = kIntroTicks;
    double stageIn = 0;

    // A failed load's message: panel, text and the way back.
    std::shared_ptr<MovieClip> _messagePanel, _btnOk;
    std::shared_ptr<TextField> _messageText;

    // Tiles 1 to 22, left to right.
    std::array<MovieClip*, 22> tiles() const;

private:
    std::string moduleFolder_;
    TickRegistration introTick_, scrollTick_;  // introListener, newEnterFrame
};

}  // namespace zelvo
