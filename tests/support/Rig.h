// A level on a headless stage, played by ticks and clicks at screen points.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Level.h"

namespace zelvo::test {

// The middle of a picture's bounds in stage pixels. Throws when that point lies
// outside the stage, where no player's pointer can reach.
Point middleOnStage(const Stage& stage, const DisplayObject& picture);
// Clicks the middle of a picture's bounds on its stage, where a player would.
void clickMiddle(Stage& stage, const DisplayObject& picture);

// Level n's data, 1 to 7.
const LevelData& levelData(int n);

// A symbol table with the level's names, bounds and labels but no pictures, so
// that rules are tested apart from the art; and the text it is read from.
std::shared_ptr<const SymbolLibrary> plainSymbols(const LevelData& data);
std::string plainSymbolTable(const LevelData& data);
// The real pictures the build copies beside the executables.
std::shared_ptr<const SymbolLibrary> realSymbols(const std::string& folder);

struct Rig {
    explicit Rig(const LevelData& data, std::shared_ptr<const SymbolLibrary> symbols = nullptr);

    Stage stage{kStageWidth, kStageHeight};
    std::shared_ptr<Level> level;
    std::vector<std::string> trace;

    void ticks(int n = 1);
    void clickOn(const DisplayObject& picture) { clickMiddle(stage, picture); }
    void clickSlot(int slot);
    // Start, then stage n reached by winning nothing: set up directly.
    void enterStage(int n);
    // Counts the level's direct children that show the symbol.
    int countOnDisplay(const std::string& symbol) const;
};

}  // namespace zelvo::test
