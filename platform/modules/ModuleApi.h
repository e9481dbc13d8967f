// The one entry point every level module exports, and what passes through it.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/DisplayObject.h"
#include "platform/scene/Symbols.h"

namespace zelvo {

struct ModuleRequest {
    std::shared_ptr<const SymbolLibrary> symbols;  // in: the module's own pictures
    std::shared_ptr<DisplayObject> content;        // out: the module's object, not yet on the stage
    std::string error;                             // out: why it could not be made
};

// extern "C" bool ZelvoCreateLevel(ModuleRequest*): true and content set, or false and error set.
inline constexpr const char* kModuleEntryName = "ZelvoCreateLevel";
using ModuleEntry = bool (*)(ModuleRequest*);

}  // namespace zelvo
