// The whole application on a headless stage: the shell with the real pictures,
// loading the real level modules from the build's output folder (or another).
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/Level.h"
#include "support/Rig.h"
#include "shell/Main.h"

namespace zelvo::test {

struct ShellRig {
    explicit ShellRig(std::string moduleFolder = ZELVO_OUT_DIR);
    ~ShellRig();

    Stage stage{kStageWidth, kStageHeight};
    std::shared_ptr<main> shell;

    // Ticks as the window does: completions first, then the tick.
    void ticks(int n = 1);
    void clickOn(const DisplayObject& picture) { clickMiddle(stage, picture); }
    // Waits (ticking) until the pending load has completed or failed. The bound is
    // generous: under the sanitizers on a busy machine a load can take seconds.
    bool waitForLoad(std::chrono::seconds limit = std::chrono::seconds(60));
    void toLevelSelect();   // intro, home screen, Play
    // Holds the right arrow a tick at a time until the tile stands in view.
    void bringIntoView(const MovieClip& tile);
    void openLevel(int n);  // a tile of the level select, then the load
    Level* level() const;   // the level shown, if any
    // From a level's stage: Start, a few ticks of play, Options, Stage select and the tick that follows.
    void playThenStageSelect();
};

// Whether this process has the file mapped, as a loaded library is.
bool mapped(const std::string& file);

}  // namespace zelvo::test
