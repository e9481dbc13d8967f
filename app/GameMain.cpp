// The game: the shell, which loads the level modules beside this program.
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/events/Background.h"
#include "platform/modules/ModuleLoader.h"
#include "platform/process/Start.h"
#include "platform/present/Window.h"
#include "shell/Main.h"

int main() {
    using namespace zelvo;
    openStandardStreams();
    keepLargeBuffersMapped();
    readNoComposeTable();
    Stage stage(kStageWidth, kStageHeight);
    const std::string folder = ModuleLoader::executableFolder();
    // The shell's table and first pictures are made while the window opens.
    std::shared_ptr<const SymbolLibrary> library;
    std::shared_ptr<zelvo::main> shell;
    std::string error;
    Background prepare([&] {
        if (folder.empty()) {
            error = "cannot find the folder of this program, where its pictures and levels lie";
            return;
        }
        auto symbols = SymbolLibrary::load(folder + "/assets/Shell", SymbolLibrary::Checks::SideBySide);
        library = symbols.library;
        auto started = library ? zelvo::main::create(stage, library, folder) : zelvo::main::Started{nullptr, symbols.error};
        shell = std::move(started.shell);
        error = std::move(started.error);
        if (shell) rasterizeShown(stage);
    });
    auto [window, windowError] = Window::open("Zelvo", kStageWidth, kStageHeight, kGameFont);
    prepare.join();
    if (!window) {
        std::fprintf(stderr, "Zelvo: %s\n", windowError.c_str());
        return 1;
    }
    if (!shell) {
        std::fprintf(stderr, "Zelvo: %s\n", error.c_str());
        window->showMessageAndWait(stage, "Zelvo cannot start:\n" + error, 60);
        return 1;
    }
    int code = 0;
    bool loadUnderWay = false;
    {
        // The intro's later pictures are made in the background once its first frame
        // shows: made alongside it, they hold that frame up.
        std::optional<Background> ahead;
        code = window->run(stage, [&ahead, library, pictures = picturesToCome(stage)] {
            ahead.emplace([library, pictures] {
                for (const Bitmap* b : pictures) b->prepare();
            });
        });
        loadUnderWay = shell->_myLoader && shell->_myLoader->loading();
    }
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
