/*
 * Tests a level's tables against the supplied symbols before a level object is built.
 * createLevelModule asks Level::problems for the first mismatch, and only an empty answer lets
 * Level::create run. The checks go from the fixed symbols to the reveal scroll and then to the
 * bodies.
 */
#include <vector>

#include "engine/Level.h"
#include "engine/LevelModule.h"
#include "platform/physics/Polygon.h"

namespace zelvo {

namespace {

// Every symbol a level creates besides its blocks and head pieces.
constexpr std::string_view kLevelSymbols[] = {
    "introBgSprite", "buttonStart",   "JudulSprite",    "BtnGalery",      "BtnClose",
    "movScroll",     "conSprite",     "textLevelSprite", "sisaBoxSprite", "BgSprite",
    "boxSprite",     "daunSprite",    "buttonTryAgain", "buttonStage2",   "BtnNext",
    "BtnResetSprite", "EndingSprite",
};

}  // namespace

// Stops at the first problem and returns its text; an empty string means that every check passed.
std::string Level::problems(const LevelData& data, const SymbolLibrary& symbols) {
    const std::string where = " (" + symbols.folder() + ")";
    auto need = [&](std::string_view name) -> const SymbolDef* {
        return symbols.find(std::string(name));
    };
    for (std::string_view s : kLevelSymbols)
        if (!need(s)) return "symbol " + std::string(s) + " is missing" + where;
    if (!need(data.menuBtnSymbol)) return "symbol " + std::string(data.menuBtnSymbol) + " is missing" + where;

    // The loop over kLevelSymbols has already found movScroll, so this pointer is not null.
    const SymbolDef* scroll = need("movScroll");
    if (!scroll->frameOf("playScroll")) return "symbol movScroll has no label playScroll" + where;
    const ChildDef* figure = nullptr;
    for (const auto& c : scroll->children)
        if (c.instance == "movOgoh1") figure = &c;
    if (!figure) return "symbol movScroll has no child movOgoh1" + where;
    for (std::string_view label : kRevealLabels)
        if (!need(figure->symbol)->frameOf(std::string(label)))
            return "symbol " + figure->symbol + " (movOgoh1) has no label " + std::string(label) + where;

    // Bodies: every symbol a stage creates needs a valid polygon and a picture covering it.
    std::vector<std::string_view> bodies(kHeadSymbols.begin(), kHeadSymbols.end());
    for (const StageLayout& s : data.stages)
        for (const BoxPlacement& p : s.placements) {
            // Tested before the table is indexed, as slot numbers start at 1: with 20 slots, 1 to
            // 20 pass, while 0 or 21 ends the check with a message.
            if (p.slot < 1 || p.slot > static_cast<int>(data.slots.size()))
                return "level " + std::to_string(data.levelNumber) + " places slot " + std::to_string(p.slot) +
                       ", which it does not have";
            bodies.push_back(data.slots[static_cast<std::size_t>(p.slot - 1)].symbol);
        }
    for (std::string_view b : bodies) {
        const std::string name(b);
        const auto poly = data.polygonOf(b);
        const std::vector<b2Vec2> v = toMetres(poly);
        // Polygons start at 0 on both axes, so the largest x and y are the width and height: 150
        // and 35 for a long plank.
        double w = 0, h = 0;
        for (const Point& p : poly) {
            w = std::max(w, p.x);
            h = std::max(h, p.y);
        }
        if (std::string why = polygonProblem(v); !why.empty())
            return "the polygon of " + name + " in level " + std::to_string(data.levelNumber) + " " + why;
        const SymbolDef* def = need(b);
        if (!def) return "symbol " + name + " is missing" + where;
        // The tick puts a picture at its body's origin, so its bounds must span the polygon from
        // 0,0 to the far corner: for a 35 x 35 square, an x1 of 34 fails.
        if (def->bounds.x0 > 0 || def->bounds.y0 > 0 || def->bounds.x1 < w || def->bounds.y1 < h)
            return "symbol " + name + " does not cover its polygon of " + std::to_string(int(w)) + " x " +
                   std::to_string(int(h)) + " px" + where;
    }
    return {};
}

void createLevelModule(const LevelData& data, ModuleRequest& request) {
    // The pointer is tested first because problems takes a reference. Both branches assign error,
    // so the test below does not read an old message.
    if (!request.symbols) request.error = "no pictures were given to the level";
    else request.error = Level::problems(data, *request.symbols);
    if (request.error.empty()) request.content = Level::create(data, request.symbols);
}

}  // namespace zelvo
