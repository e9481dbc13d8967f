// What the shell needs of its table, checked before it starts: a symbol missing
// later would only show as a blank picture.
#include <string_view>

#include "shell/Main.h"

namespace zelvo {

namespace {

struct Need {
    std::string_view symbol;
    int frames;  // at least
};

constexpr Need kShellSymbols[] = {
    {"main", 2},           {"introQo", 132},       {"BackgroundSp", 1}, {"BgButton", 1},    {"BtnPlay", 1},
    {"BtnQuit", 1},        {"BtnLeft", 1},         {"BtnZelvo1", 1},    {"BtnZelvo2", 1},   {"LockedStage", 20},
    {"mload", 1},          {"Blur", 1},            {"BtnOption", 1},    {"BtnStageSelect", 1},
    {"BtnClose_01", 1},    {"MessagePanel", 1},    {"BtnOk", 1},
};

}  // namespace

std::string main::problems(const SymbolLibrary& symbols) {
    const std::string where = " (" + symbols.folder() + ")";
    for (const Need& n : kShellSymbols) {
        const std::string name(n.symbol);
        const SymbolDef* def = symbols.find(name);
        if (!def) return "symbol " + name + " is missing" + where;
        if (def->totalFrames < n.frames)
            return "symbol " + name + " has " + std::to_string(def->totalFrames) + " frames, the shell needs " +
                   std::to_string(n.frames) + where;
    }
    return {};
}

}  // namespace zelvo
