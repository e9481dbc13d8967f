// The game: the shell, which loads the level modules beside this program.
#include <cstdio>
#include <cstdlib>

#include "platform/modules/ModuleLoader.h"
#include "platform/present/Window.h"
#include "shell/Main.h"

int main() {
    using namespace zelvo;
    Stage stage(kStageWidth, kStageHeight);
    auto [window, error] = Window::open("Zelvo", kStageWidth, kStageHeight, kGameFont);
    if (!window) {
        std::fprintf(stderr, "Zelvo: %s\n", error.c_str());
        return 1;
    }
    const std::string folder = ModuleLoader::executableFolder();
    if (folder.empty()) {
        error = "cannot find the folder of this program, where its pictures and levels lie";
    } else {
        auto symbols = SymbolLibrary::load(folder + "/assets/Shell");
        auto [shell, why] = symbols.library ? main::create(stage, symbols.library, folder)
                                            : main::Started{nullptr, symbols.error};
        error = why;
        if (shell) {
            const int code = window->run(stage);
            const bool loadUnderWay = shell->_myLoader && shell->_myLoader->loading();
            stage.removeAllChildren();
            shell.reset();
            // A load still under way may be inside dlopen, holding the lock that exit's
            // unloading of libraries waits for: end without it.
            if (loadUnderWay) {
                std::fflush(nullptr);
                std::_Exit(code);
            }
            return code;
        }
    }
    std::fprintf(stderr, "Zelvo: %s\n", error.c_str());
    window->showMessageAndWait(stage, "Zelvo cannot start:\n" + error, 60);
    return 1;
}
