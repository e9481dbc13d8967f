// The records that carry one level's content. A level is plain constant data:
// the engine (Level) builds every stage from these tables and nothing else.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace zelvo {

// A vertex in pixels, relative to a body's origin (the top-left corner of the
// polygon's bounding box), y pointing down.
struct Point {
    double x;
    double y;
};

// The polygon of one block or head-piece symbol in one level: 3 to 6 vertices,
// clockwise on screen, convex, smallest x and y both 0.
struct SymbolPolygon {
    std::string_view symbol;
    std::span<const Point> vertices;
};

// A numbered block slot of a level: the symbol its block shows and whether a
// click removes it. Removability belongs to the slot, not to the symbol.
struct BoxSlot {
    int number;
    std::string_view symbol;
    bool removable;
};

// One block of a stage: the slot placed and its body's origin in pixels. The x
// is absolute or an offset from the screen's centre (LevelData::originXFromCentre).
struct BoxPlacement {
    int slot;
    double originX;
    double originY;
};

struct StageLayout {
    int allowance;                          // removals the stage allows
    std::span<const BoxPlacement> placements;  // creation order = drawing order
    double headOriginX;
    double headOriginY;
};

// The six screen positions in which levels differ.
struct ScreenPositions {
    double sisaBoxX;                // removals-left label, y 15
    double textFieldX;              // removals-left text, y 5
    double btnResetX;               // Reset button, y 455.95
    double galeryScrollFromBottom;  // title-menu gallery scroll: y = H - this, x = W - 380
    double revealScrollFromRight;   // revealed scroll: x = W - this, y = H - 480 (its top at the top of the stage)
    double stage2BtnFromCentre;     // next-stage button at the reveal: x = W / 2 + this
};

struct LevelData {
    int levelNumber;
    std::span<const BoxSlot> slots;  // slots[k - 1] is slot k
    std::span<const SymbolPolygon> polygons;
    std::array<StageLayout, 6> stages;
    ScreenPositions screenPositions;
    std::string_view menuBtnSymbol;  // "BtnBack" or "BtnMenu"
    bool printLossCounter;           // every tick writes _gameOverTime to the debug output
    bool originXFromCentre;          // origin x values are offsets from W / 2

    // The polygon of a symbol in this level; empty when the level has none.
    std::span<const Point> polygonOf(std::string_view symbol) const {
        for (const auto& p : polygons)
            if (p.symbol == symbol) return p.vertices;
        return {};
    }
};

// The figure's label once stage 1 ... 6 is won, the same in every level.
inline constexpr std::array<std::string_view, 6> kRevealLabels = {"lv2", "lv3", "lv4", "lv5", "lv6", "full"};

// Head-piece symbols by stage number (1 to 6), the same in every level.
inline constexpr std::array<std::string_view, 6> kHeadSymbols = {
    "kotak3Sprite", "TngKananSprite", "TngKiriSprite",
    "badanSprite",  "kakiKananSprite", "kakiKiriSprite"};

}  // namespace zelvo
