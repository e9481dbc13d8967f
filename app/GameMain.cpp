// The game: the shell, which loads the level modules beside this program.
#include <cstdio>

#include "platform/modules/ModuleLoader.h"
#include "platform/present/Window.h"
#include "shell/Main.h"

int main() {
    using namespace zelvo;
    Stage stage(800, 480);
    std::string error;
    auto window = Window::open("Zelvo", 800, 480, error);
    if (!window) {
        std::fprintf(stderr, "Zelvo: %s\n", error.c_str());
        return 2;
    }
    const std::string folder = ModuleLoader::executableFolder();
    auto symbols = SymbolLibrary::load(folder + "/assets/Shell");
    if (!symbols.library || !symbols.library->find("main")) {
        error = symbols.library ? folder + "/assets/Shell: the symbol main is missing" : symbols.error;
        std::fprintf(stderr, "Zelvo: %s\n", error.c_str());
        window->showMessageAndWait(stage, "Zelvo cannot start:\n" + error, 60);
        return 1;
    }
    auto shell = main::create(stage, symbols.library, folder);
    const int code = window->run(stage);
    stage.removeAllChildren();
    return code;
}
