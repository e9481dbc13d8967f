/*
 * Draws a level's blocks and floor as SVG pictures and writes them out with a table, bodies.txt.
 * writeBodies walks the level's polygons, hands head symbols to pieceArt and the rest to blockArt,
 * and adds the floor last. blockArt takes its colour from the symbol and its ornament from the
 * polygon's proportions. Gradients and clips are made through the Svg passed in, so that must be
 * the picture the returned text goes into. Polygons must start at x 0 and y 0, because bboxOf
 * measures from there.
 */
#include <algorithm>
#include <cmath>

#include "levels/Levels.h"
#include "tools/art/Bodies.h"

namespace art {

namespace {

// True for four vertices that all sit on corners of the bounding box. The exact comparison holds
// because the box is taken from these same coordinates; a rectangle that is tilted or does not
// start at 0 fails.
bool isRect(std::span<const Point> p) {
    if (p.size() != 4) return false;
    Box b = bboxOf(p);
    for (auto& v : p)
        if (!((v.x == 0 || v.x == b.w) && (v.y == 0 || v.y == b.h))) return false;
    return true;
}

// The polygon moved d px inwards (convex, either winding).
std::vector<Point> inset(std::span<const Point> p, double d) {
    // Neighbouring edges must not be parallel and no vertex may repeat, since den and len are
    // divisors below.
    size_t n = p.size();
    double area = 0;
    for (size_t i = 0; i < n; ++i) area += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
    // With y down, a clockwise outline has a positive area. The sign turns the normal inwards for
    // either winding: the top edge of a clockwise rectangle runs along +x and gets the normal (0,
    // 1), which points down into it.
    double sign = area > 0 ? 1 : -1;
    struct Line {
        double px, py, dx, dy;
    };
    std::vector<Line> lines;
    for (size_t i = 0; i < n; ++i) {
        Point a = p[i], b = p[(i + 1) % n];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        double nx = -dy / len * sign, ny = dx / len * sign;  // inward normal
        lines.push_back({a.x + nx * d, a.y + ny * d, dx, dy});
    }
    std::vector<Point> out;
    // Corner i is where the moved edges i - 1 and i cross, so a 100 x 40 rectangle moved by 2.6
    // runs from (2.6, 2.6) to (97.4, 37.4). Adding n before the modulo keeps the unsigned index
    // from wrapping at i = 0.
    for (size_t i = 0; i < n; ++i) {
        const Line& l1 = lines[(i + n - 1) % n];
        const Line& l2 = lines[i];
        double den = l1.dx * l2.dy - l1.dy * l2.dx;
        double t = ((l2.px - l1.px) * l2.dy - (l2.py - l1.py) * l2.dx) / den;
        out.push_back({l1.px + l1.dx * t, l1.py + l1.dy * t});
    }
    return out;
}

// Symbols not named here fall through to plain wood, so a new block symbol needs a row only if it
// should look different.
Material materialOf(std::string_view symbol) {
    if (symbol == "kotak2Sprite") return Material::Sandstone;
    if (symbol == "kotak4Sprite") return Material::Teak;
    if (symbol == "kotak6Sprite") return Material::DarkWood;
    if (symbol == "kotak5Sprite") return Material::FixedStone;
    return Material::Wood;
}

// A carved four-petal rosette at (cx, cy), radius r.
std::string rosette(double cx, double cy, double r, Rgb c) {
    std::string d;
    for (int i = 0; i < 4; ++i) {
        // The petals point along the axes. Their two control points lie 0.6 radians to either side
        // of the tip's direction at 0.55 r, which makes a leaf that starts and ends at the centre.
        double a = i * kPi / 2;
        double tx = cx + std::cos(a) * r, ty = cy + std::sin(a) * r;
        double lx = cx + std::cos(a + 0.6) * r * 0.55, ly = cy + std::sin(a + 0.6) * r * 0.55;
        double rx2 = cx + std::cos(a - 0.6) * r * 0.55, ry2 = cy + std::sin(a - 0.6) * r * 0.55;
        d += "M" + num(cx) + " " + num(cy) + "Q" + num(lx) + " " + num(ly) + " " + num(tx) + " " + num(ty) + "Q" +
             num(rx2) + " " + num(ry2) + " " + num(cx) + " " + num(cy) + "Z";
    }
    return path(d, css(c)) + circle(cx, cy, r * 0.22, css(dark(c, 0.3)));
}

// Wood grain: gently waving lines along the long axis.
std::string grain(Box b, Rgb c, unsigned seed) {
    Lcg r{seed};
    bool along = b.w >= b.h;
    double len = along ? b.w : b.h, across = along ? b.h : b.w;
    int lines = std::max(2, static_cast<int>(across / 8));
    std::string d;
    for (int i = 0; i < lines; ++i) {
        double o = across * (i + 0.5 + r.range(-0.25, 0.25)) / lines;
        double a = r.range(0.8, 2.2);
        // Takes a position along the grain and one across it, and swaps them for a tall block. The
        // T in the path mirrors the previous control point, so the second half of the line bends
        // the other way.
        auto P = [&](double t, double off) { return along ? num(t) + " " + num(off) : num(off) + " " + num(t); };
        d += "M" + P(0, o) + "Q" + P(len * 0.25, o + a) + " " + P(len * 0.5, o) + "T" + P(len, o);
    }
    return path(d, "none", stroke(css(c), 0.8, 0.55));
}

// A block: carved wood or stone by its symbol, its ornament by its shape.
std::string blockArt(Svg& svg, std::string_view symbol, std::span<const Point> poly, const Palette& p, unsigned seed) {
    Box b = bboxOf(poly);
    Material m = materialOf(symbol);
    Rgb base = materialColour(m, p);
    std::string d = polyPath(poly);
    // This opens a group clipped to the outline. Ornament is collected in it and may run past the
    // edge; both ways out of the function must close it with a </g>.
    std::string in = clipGroup(svg, "<path d=\"" + d + "\"/>");
    std::string fill = linGrad(svg, 0, 0, 0.3, 1, {{0, light(base, 0.18)}, {1, dark(base, 0.22)}});
    std::string s = path(d, fill);
    bool rectShape = isRect(poly);
    double minSide = std::min(b.w, b.h);

    // The fixed block is finished in this branch and returns early, so it gets no grain, bevel or
    // rosette.
    if (m == Material::FixedStone) {
        // The one plank that stays: dark slate bound by an iron strap with bolts.
        in += rect(0, b.h * 0.38, b.w, b.h * 0.24, css(hex("#23252f")));
        in += rect(0, b.h * 0.38, b.w, 1.2, css(hex("#6d7390")));
        for (double x = 4; x < b.w; x += 19)
            in += path("M" + num(x) + " 2L" + num(x + 6) + " " + num(b.h * 0.38 - 1), "none",
                       stroke(css(hex("#565b74")), 0.8, 0.8));
        double by[] = {b.h * 0.2, b.h * 0.8};
        for (double x : {7.0, b.w - 7}) {
            for (double y : by) {
                in += circle(x, y, 3.4, css(hex("#9aa0b8")), stroke(css(hex("#1a1b24")), 1));
                in += circle(x - 0.9, y - 0.9, 1.1, "#e6e9f5");
            }
        }
        // Small rivets along the middle of the strap, which covers 0.38 to 0.62 of the height. The
        // limits keep them clear of the large bolts near both ends.
        for (double x = 18; x < b.w - 14; x += 14) in += circle(x, b.h * 0.5, 1.6, css(hex("#8c92ab")));
        in += rect(0, 0, b.w, 2.2, "#ffffff", 0, faded(0.18));
        s += in + "</g>";
        s += path(d, "none", stroke(css(hex("#0d0e16")), 2));
        return s;
    }

    Rgb carve = dark(base, 0.35), hi = light(base, 0.4);
    bool stone = m == Material::Sandstone;
    if (!stone)
        in += grain(b, dark(base, 0.3), seed);
    else {
        Lcg r{seed};
        // The number of specks grows with the area: a 100 x 40 block gets 4000 / 260 = 15, plus 2.
        for (int i = 0; i < static_cast<int>(b.w * b.h / 260) + 2; ++i)
            in += circle(r.range(0, b.w), r.range(0, b.h), r.range(0.5, 1.3), css(dark(base, 0.2)), faded(0.6));
    }
    // Bevel: a light inner edge at the top left, a dark one at the bottom right.
    auto bevel = inset(poly, 2.6);
    in += path(polyPath(bevel), "none", stroke(css(hi), 1.2, 0.7));
    // The cap at 0.18 of the shorter side keeps the frame from collapsing in a thin piece: a side
    // of 20 gives 3.6 instead of 6.
    auto frame = inset(poly, std::min(6.0, minSide * 0.18));
    if (rectShape && b.w >= 2.5 * b.h) {
        // Plank: carved bands near both ends and a lozenge chain in the middle.
        for (double x : {b.w * 0.1, b.w * 0.9}) {
            in += rect(x - 2.5, 3, 1.6, b.h - 6, css(carve));
            in += rect(x + 0.9, 3, 1.6, b.h - 6, css(carve));
        }
        double cy = b.h / 2, dh = b.h * 0.22;
        std::string dd;
        // Lozenges are 2 dh wide and start 2.2 dh apart, between 0.2 and 0.8 of the width. A 100 x
        // 40 plank has dh = 8.8 and gets three, at 20, 39.36 and 58.72. The 0.1 lets one that ends
        // on the limit survive rounding.
        for (double x = b.w * 0.2; x + dh * 2 <= b.w * 0.8 + 0.1; x += dh * 2.2)
            dd += "M" + num(x) + " " + num(cy) + "L" + num(x + dh) + " " + num(cy - dh) + "L" + num(x + 2 * dh) + " " +
                  num(cy) + "L" + num(x + dh) + " " + num(cy + dh) + "Z";
        in += path(dd, css(carve), faded(0.75));
    } else if (rectShape && b.h >= 2 * b.w) {
        // Post: carved rings at top and bottom and a flute down the middle.
        for (double y : {b.h * 0.1, b.h * 0.9}) {
            in += rect(3, y - 2.5, b.w - 6, 1.6, css(carve));
            in += rect(3, y + 0.9, b.w - 6, 1.6, css(carve));
        }
        in += rect(b.w / 2 - 2, b.h * 0.2, 4, b.h * 0.6, css(carve), 2, faded(0.6));
        in += rosette(b.w / 2, b.h * 0.5, b.w * 0.22, hi);
    } else {
        // Square or many-sided piece: a carved frame and a rosette in the middle.
        in += path(polyPath(frame), "none", stroke(css(carve), 1.4, 0.8));
        double cx = 0, cy = 0;
        for (auto& v : poly) cx += v.x, cy += v.y;
        cx /= poly.size(), cy /= poly.size();
        // A triangle has its rosette at a fixed 0.62 of the height, not at the vertex mean, and a
        // smaller one, as it has less room around the centre.
        if (poly.size() == 3) cy = b.h * 0.62;
        double r = std::min(b.w, b.h) * (poly.size() == 3 ? 0.2 : 0.26);
        in += rosette(cx, cy, r, stone ? dark(base, 0.28) : hi);
    }
    in += path(d, "none",
               "stroke=\"#000000\" stroke-opacity=\"0.25\" stroke-width=\"3\" transform=\"translate(1.2 1.2)\"");
    s += in + "</g>";
    // Drawn after the clip group is closed, so the outer half of the 2 px line stays visible. That
    // half is why the pictures extend 1 px beyond the polygon.
    s += path(d, "none", stroke(css(dark(base, 0.7)), 2));
    return s;
}

}  // namespace

// Keeps just the largest x and y, starting from 0, so the result is the true size only for a
// polygon whose smallest x and y are 0.
Box bboxOf(std::span<const Point> p) {
    Box b{0, 0};
    for (auto& v : p) b = {std::max(b.w, v.x), std::max(b.h, v.y)};
    return b;
}

// The fixed stone returns before the palette is applied and looks the same in all levels. The
// other materials are turned in hue first, then lightened or, for a negative woodLight, darkened
// by its size: -0.2 darkens by 0.2.
Rgb materialColour(Material m, const Palette& p) {
    Rgb c;
    switch (m) {
        case Material::Wood: c = hex("#c98a4b"); break;
        case Material::Teak: c = hex("#a8583a"); break;
        case Material::DarkWood: c = hex("#7e4a2e"); break;
        case Material::Sandstone: c = hex("#c9a27e"); break;
        case Material::FixedStone: return hex("#3c3f52");
    }
    c = hueTurn(c, p.woodTurn);
    return p.woodLight >= 0 ? light(c, p.woodLight) : dark(c, -p.woodLight);
}

void writeBodies(Folder& out, const LevelData& L, const Palette& p) {
    Table t;
    t.comment("Pictures of level " + std::to_string(L.levelNumber) +
              "'s bodies, written by zelvo-make-art (tools/art) from the level's polygons.");
    t.comment("Registration point: the top-left corner of the polygon's bounding box; bounds 1 px beyond it.");
    // The seed advances by 17 per block and not for head pieces, so level 2 uses 2017, 2034 and so
    // on. Reordering the level's polygons therefore changes the grain of its blocks.
    unsigned seed = 1000u * static_cast<unsigned>(L.levelNumber);
    for (auto& sp : L.polygons) {
        std::string name(sp.symbol);
        Box b = bboxOf(sp.vertices);
        Svg svg{-1, -1, b.w + 1, b.h + 1};
        bool head =
            std::find(zelvo::kHeadSymbols.begin(), zelvo::kHeadSymbols.end(), sp.symbol) != zelvo::kHeadSymbols.end();
        if (head)
            svg << pieceArt(svg, pieceOf(sp.symbol), sp.vertices, p, false);
        else
            svg << blockArt(svg, sp.symbol, sp.vertices, p, seed += 17);
        still(out, t, name, svg, name + ".svg");
    }
    // The floor: a stone courtyard edge, 2000 x 88, drawn with a repeating pattern.
    {
        Svg svg{-1, -1, 2001, 89};
        Rgb stone = hueTurn(hex("#8a6a5a"), p.woodTurn);
        std::string pat = svg.id("p");
        // Two courses of bricks, the lower one shifted by half a brick. The bricks at -19 and 61
        // are cut by the tile's edges and share one colour, so they join into a whole brick where
        // tiles meet.
        svg.defs += "<pattern id=\"" + pat + "\" width=\"80\" height=\"44\" patternUnits=\"userSpaceOnUse\">" +
                    rect(0, 0, 80, 44, css(stone)) + rect(1, 1, 38, 20, css(light(stone, 0.08))) +
                    rect(41, 1, 38, 20, css(dark(stone, 0.05))) + rect(-19, 23, 38, 20, css(dark(stone, 0.08))) +
                    rect(21, 23, 38, 20, css(light(stone, 0.04))) + rect(61, 23, 38, 20, css(dark(stone, 0.08))) +
                    "</pattern>";
        svg << rect(-1, -1, 2002, 90, css(dark(stone, 0.55)));
        svg << rect(0, 12, 2000, 76, "url(#" + pat + ")");
        std::string top = linGrad(svg, 0, 0, 0, 1, {{0, light(stone, 0.35)}, {1, stone}});
        svg << rect(0, 0, 2000, 12, top);
        svg << rect(0, 0, 2000, 2, css(light(stone, 0.55)));
        svg << rect(0, 12, 2000, 3, css(dark(stone, 0.45)));
        svg << rect(0, 15, 2000, 73, "#1a0c1c", 0, faded(0.35));
        svg << path("M0 0H2000", "none", stroke(css(dark(stone, 0.7)), 2));
        still(out, t, "boxSprite", svg, "boxSprite.svg");
    }
    // Written last, after the table has been through the calls for all the pictures.
    out.write("bodies.txt", t.text);
}

}  // namespace art
