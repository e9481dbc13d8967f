#include "support/ShellRig.h"

#include <chrono>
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
    return !shell->_myLoader->loading();
}

void ShellRig::toLevelSelect() {
    ticks(135);
    clickOn(*shell->_btnPlay);
}

void ShellRig::openLevel(int n) {
    MovieClip* tile = shell->tiles()[static_cast<std::size_t>(n - 1)];
    // Bring the tile into view as a player would, with the right arrow.
    while (tile->x > 740) {
        stage.pointerDown(700, 350);
        ticks();
        stage.pointerUp(700, 350);
    }
    clickOn(*tile);
    if (!waitForLoad()) throw std::runtime_error("the load of level " + std::to_string(n) + " never completed");
}

Level* ShellRig::level() const {
    if (!shell->_myLoader) return nullptr;
    return dynamic_cast<Level*>(shell->_myLoader->content().get());
}

}  // namespace zelvo::test
