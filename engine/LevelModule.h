// What a level module's entry point does: check its data and pictures, then
// make the level object, which starts once it is added to the stage.
#pragma once

#include "engine/LevelData.h"
#include "platform/modules/ModuleApi.h"

namespace zelvo {

// Sets request.content, or request.error to say why not.
void createLevelModule(const LevelData& data, ModuleRequest& request);

}  // namespace zelvo
