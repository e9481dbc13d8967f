/*
 * Walks the shell from its intro to a loaded level and back to the stage select by ticks and
 * clicks. The steps build on one another: toLevelSelect comes before openLevel, and
 * playThenStageSelect needs a level on show. Waiting for a load means ticking, since the
 * completions are run by ticks().
 */
#include "support/ShellRig.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "support/Rig.h"

namespace zelvo::test {

ShellRig::ShellRig(std::string moduleFolder) {
    auto started = main::create(stage, realSymbols("Shell"), std::move(moduleFolder));
    if (!started.shell) throw std::runtime_error(started.error);
    shell = started.shell;
}

ShellRig::~ShellRig() {
    // The stage lets go of its children before the shell pointer is dropped, while both members
    // still exist.
    stage.removeAllChildren();
    shell.reset();
}

void ShellRig::ticks(int n) {
    for (int i = 0; i < n; ++i) {
        stage.runCompletions();
        stage.tick();
    }
}

bool ShellRig::waitForLoad(std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (shell->_myLoader->loading() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ticks();
    }
    // Asked again after the loop, so a load that ends just at the limit still counts. True says
    // that nothing is pending, not that a level came.
    return !shell->_myLoader->loading();
}

void ShellRig::toLevelSelect() {
    ticks(kIntroTicks);
    clickOn(*shell->_btnPlay);
}

void ShellRig::bringIntoView(const MovieClip& tile) {
    // The whole row passes in 51 steps; something over the arrow stops it sooner.
    for (int step = 0; tile.x > 740; ++step) {
        // Steps 0 to 50 make 51 presses; the throw comes only if the tile is still beyond 740
        // after them.
        if (step == 51) throw std::runtime_error("the right arrow does not move the row");
        stage.pointerDown(700, 350);
        ticks();
        stage.pointerUp(700, 350);
    }
}

void ShellRig::openLevel(int n) {
    MovieClip* tile = shell->tiles()[static_cast<std::size_t>(n - 1)];
    bringIntoView(*tile);
    clickOn(*tile);
    if (!waitForLoad()) throw std::runtime_error("the load of level " + std::to_string(n) + " never completed");
}

void ShellRig::playThenStageSelect() {
    clickOn(*level()->_startBtn);
    ticks(5);
    clickOn(*shell->_btnOption);
    clickOn(*shell->_btnBack);
    ticks();
}

Level* ShellRig::level() const {
    if (!shell->_myLoader) return nullptr;
    // Null also when the loaded content is something other than a Level.
    return dynamic_cast<Level*>(shell->_myLoader->content().get());
}

bool mapped(const std::string& file) {
    // The maps list resolved paths, so links are resolved here first; canonical throws if the file
    // does not exist.
    const std::string wanted = std::filesystem::canonical(file).string();
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const std::size_t slash = line.find('/');
        // Compares from the first slash to the end of the line, so a longer path that merely
        // begins with the wanted one does not match.
        if (slash != std::string::npos && line.compare(slash, std::string::npos, wanted) == 0) return true;
    }
    return false;
}

}  // namespace zelvo::test
