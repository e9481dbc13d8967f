// Each level's palette and the festival at dusk behind every screen: sky, hills,
// temples, poles and lanterns.
#pragma once

#include <string>
#include <vector>

#include "tools/art/Svg.h"

namespace art {

// One level's colours: its sky at dusk, its woods and stones, its figure's paint.
struct Palette {
    Rgb skyTop, skyMid, skyLow, sun, hills, silhouette;
    double woodTurn;   // hue turn of the woods, degrees
    double woodLight;  // lightening (+) or darkening (-) of the woods
    Rgb skin;          // the festival figure's painted skin
    Rgb cloth;         // its sash and garments
    Rgb accent;        // buttons and banners
};

Palette palette(int level);

// A tiered pagoda tower: a base and n shrinking roofs, standing on (cx, ground).
std::string pagoda(double cx, double ground, double w, int tiers, Rgb c);

// A split gate: two stepped towers with a gap between them, centred on cx.
std::string splitGate(double cx, double ground, double h, Rgb c);

// A tall curved bamboo pole with a hanging ornament, from (x, ground), bending right (dir 1) or left.
std::string festivalPole(double x, double ground, double h, int dir, Rgb c, Rgb deco);

// A paper lantern hanging at (cx, cy) with its glow.
std::string lantern(Svg& svg, double cx, double cy, double size, Rgb c, double glow = 1);

// A string of lanterns sagging between two points.
std::string lanternString(Svg& svg, double xa, double ya, double xb, double yb, int n, double size,
                          const std::vector<Rgb>& colours);

// The dusk scene shared by backgrounds: sky, sun, stars, hills, temples, poles.
// The horizon lies at `ground`; x0..x1 is the width to fill.
std::string duskScene(Svg& svg, const Palette& p, double x0, double y0, double x1, double ground, unsigned seed,
                      double sunX, bool temples = true);

}  // namespace art
