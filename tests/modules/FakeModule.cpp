// Level modules that misbehave on purpose: one whose entry point throws, one
// built against another version of the game's module interface.
#include <stdexcept>

#include "platform/modules/ModuleApi.h"

extern "C" __attribute__((visibility("default"))) unsigned ZelvoModuleInterface() {
    return FAKE_INTERFACE_VERSION;
}

extern "C" __attribute__((visibility("default"))) void ZelvoCreateLevel(zelvo::ModuleRequest*) {
    throw std::runtime_error("the fake module's entry point throws");
}
