// The entry point of one level module; ZELVO_LEVEL names the level it carries.
#include "engine/LevelModule.h"
#include "levels/Levels.h"

#define ZELVO_CONCAT2(a, b, c) a##b##c
#define ZELVO_CONCAT(a, b, c) ZELVO_CONCAT2(a, b, c)
#define ZELVO_LEVEL_DATA ZELVO_CONCAT(level, ZELVO_LEVEL, Data)

extern "C" __attribute__((visibility("default"))) bool ZelvoCreateLevel(zelvo::ModuleRequest* request) {
    return zelvo::createLevelModule(zelvo::ZELVO_LEVEL_DATA(), request);
}
