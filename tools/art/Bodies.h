// The pictures of bodies: carved blocks, the painted pieces of the festival figure and
// the floor, each drawn in its polygon's own pixels.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LevelData.h"
#include "tools/art/Output.h"
#include "tools/art/Scenery.h"
#include "tools/art/Svg.h"

namespace art {

using zelvo::LevelData;

struct Box {
    double w, h;
};

Box bboxOf(std::span<const Point> p);

enum class Material { Wood, Teak, DarkWood, Sandstone, FixedStone };

Rgb materialColour(Material m, const Palette& p);

enum class FigurePiece { Head, RightHand, LeftHand, Body, RightLeg, LeftLeg };

FigurePiece pieceOf(std::string_view symbol);

// One painted piece of the figure, drawn in the polygon's own pixels. `festive` adds
// the gold and glitter of the finished figure.
std::string pieceArt(Svg& svg, FigurePiece piece, std::span<const Point> poly, const Palette& p, bool festive);

// Writes bodies.txt and the pictures of every block, head piece and the floor of a level.
void writeBodies(Folder& out, const LevelData& L, const Palette& p);

}  // namespace art
