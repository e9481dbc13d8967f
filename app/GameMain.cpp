// The game: the shell, which loads the level modules beside this program.
#include <cstdio>
#include <cstdlib>
#include <optional>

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
    // A picture may take librsvg as long as it likes: a request to end is answered while it
    // does, and the start-up, which holds the stage, is then left behind.
    const DetachedWork prepare([&] {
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
    if (prepare.wait() == Waited::AskedToEnd) {
        std::fprintf(stderr, "Zelvo: asked to end while starting\n");
        std::fflush(nullptr);
        std::_Exit(1);
    }
    if (!window) {
        std::fprintf(stderr, "Zelvo: %s\n", windowError.c_str());
        return 1;
    }
    if (!shell) {
        std::fprintf(stderr, "Zelvo: %s\n", error.c_str());
        window->showMessageAndWait(stage, "Zelvo cannot start:\n" + error, 60);
        if (window->leftWorkBehind()) {
            std::fflush(nullptr);
            std::_Exit(1);
        }
        return 1;
    }
    // The intro's later pictures are made in the background once its first frame
    // shows: made alongside it, they hold that frame up.
    std::optional<DetachedWork> ahead;
    const int code = window->run(stage, [&ahead, library, pictures = picturesToCome(stage)] {
        ahead.emplace([library, pictures] {
            for (const Bitmap* b : pictures) b->prepare();
        });
    });
    // A load still under way may be inside dlopen, holding the lock that exit's
    // unloading of libraries waits for; pictures still being made may take as long
    // as they like: end without either.
    if ((shell->_myLoader && shell->_myLoader->loading()) || (ahead && !ahead->doneWithin()) ||
        window->leftWorkBehind()) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    stage.removeAllChildren();
    shell.reset();
    return code;
}
