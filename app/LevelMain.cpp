// One level module's content run on its own as the whole application.
#include <cstdio>
#include <cstdlib>

#include "engine/Level.h"
#include "levels/Levels.h"
#include "platform/modules/ModuleLoader.h"
#include "platform/present/Window.h"
#include "platform/process/Start.h"

// Two steps are needed because ## pastes its operands unexpanded: the outer macro first turns
// ZELVO_LEVEL into its value. With ZELVO_LEVEL defined as 3 the call below becomes level3Data();
// pasted in one step it would be levelZELVO_LEVELData.
#define ZELVO_CONCAT2(a, b, c) a##b##c
#define ZELVO_CONCAT(a, b, c) ZELVO_CONCAT2(a, b, c)

int main() {
    using namespace zelvo;
    openStandardStreams();
    keepLargeBuffersMapped();
    readNoComposeTable();
    const LevelData& data = ZELVO_CONCAT(level, ZELVO_LEVEL, Data)();
    const std::string name = "Zelvo" + std::to_string(data.levelNumber);

    Stage stage(kStageWidth, kStageHeight);
    auto [window, error] = Window::open(name, kStageWidth, kStageHeight, kGameFont);
    if (!window) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
        return 1;
    }
    const std::string folder = ModuleLoader::executableFolder();
    if (folder.empty()) {
        error = "cannot find the folder of this program, where its pictures lie";
    } else {
        auto symbols = SymbolLibrary::load(folder + "/assets/" + name);
        // An empty string from problems means fit to play. Any other text skips the level and
        // falls through to the message at the end.
        error = symbols.library ? Level::problems(data, *symbols.library) : symbols.error;
        if (error.empty()) {
            // Given the stage, create starts the level at once, before the window runs.
            auto level = Level::create(data, symbols.library, &stage);
            const int code = window->run(stage);
            if (window->leftWorkBehind()) {  // pictures still being made: the stage must stay
                std::fflush(nullptr);
                std::_Exit(code);
            }
            // The stage is declared before the window and so outlives it. Emptied here, it no
            // longer keeps the level past this block.
            stage.removeAllChildren();
            return code;
        }
    }
    std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
    window->showMessageAndWait(stage, name + " cannot start:\n" + error, 60);
    return 1;
}
