// The game: the shell, which loads the level modules beside this program.
#include <cstdio>
#include <thread>

#include "platform/modules/ModuleLoader.h"
#include "platform/present/Window.h"
#include "platform/scene/MovieClip.h"
#include "shell/Main.h"

int main() {
    using namespace zelvo;
    Stage stage(800, 480);
    const std::string folder = ModuleLoader::executableFolder();
    // The shell's table and first pictures are made while the window opens.
    SymbolLibrary::Loaded symbols;
    std::shared_ptr<DisplayObject> shell;
    std::thread prepare([&] {
        symbols = SymbolLibrary::load(folder + "/assets/Shell");
        if (!symbols.library || !symbols.library->find("main")) return;
        shell = main::create(stage, symbols.library, folder);
        rasterizeShown(stage);
    });
    std::string error;
    auto window = Window::open("Zelvo", 800, 480, error);
    prepare.join();
    if (!window) {
        std::fprintf(stderr, "Zelvo: %s\n", error.c_str());
        return 2;
    }
    if (!shell) {
        error = symbols.library ? folder + "/assets/Shell: the symbol main is missing" : symbols.error;
        std::fprintf(stderr, "Zelvo: %s\n", error.c_str());
        window->showMessageAndWait(stage, "Zelvo cannot start:\n" + error, 60);
        return 1;
    }
    // The intro's later pictures are made in the background while its first ones show.
    std::jthread ahead([library = symbols.library, pictures = picturesToCome(stage)] {
        for (const Bitmap* b : pictures) b->prepare();
    });
    const int code = window->run(stage);
    stage.removeAllChildren();
    return code;
}
