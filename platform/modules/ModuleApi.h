// The entry points every level module exports, and what passes through them.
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

// C++ types cross the module boundary, so a module works only with the game it
// was built with. Raise this whenever ModuleRequest, the scene's classes, the
// engine or anything else a module sees of libzelvo changes its layout or meaning.
inline constexpr unsigned kModuleInterfaceVersion = 3;

// extern "C" unsigned ZelvoModuleInterface(): the version the module was built against.
// The loader reads it before anything else of the module.
inline constexpr const char* kModuleInterfaceName = "ZelvoModuleInterface";
using ModuleInterface = unsigned (*)();

// extern "C" void ZelvoCreateLevel(ModuleRequest*): sets content, or error to say why
// not. It lets no exception out.
inline constexpr const char* kModuleEntryName = "ZelvoCreateLevel";
using ModuleEntry = void (*)(ModuleRequest*);

}  // namespace zelvo
