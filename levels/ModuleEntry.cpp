// The entry points of one level module; ZELVO_LEVEL names the level it carries.
// Everything else of the module is hidden (see CMakeLists.txt).
#include <exception>

#include "engine/LevelModule.h"
#include "levels/Levels.h"

#define ZELVO_CONCAT2(a, b, c) a##b##c
#define ZELVO_CONCAT(a, b, c) ZELVO_CONCAT2(a, b, c)
#define ZELVO_LEVEL_DATA ZELVO_CONCAT(level, ZELVO_LEVEL, Data)

extern "C" __attribute__((visibility("default"))) unsigned ZelvoModuleInterface() {
    return zelvo::kModuleInterfaceVersion;
}

extern "C" __attribute__((visibility("default"))) void ZelvoCreateLevel(zelvo::ModuleRequest* request) noexcept {
    if (!request) return;
    // An exception must not cross into the game, which did not build this code.
    try {
        zelvo::createLevelModule(zelvo::ZELVO_LEVEL_DATA(), *request);
        return;
    } catch (const std::exception& e) {
        request->error = std::string("the level could not be made: ") + e.what();
    } catch (...) {
        request->error = "the level could not be made";
    }
    request->content.reset();
}
