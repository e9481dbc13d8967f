/*
 * Paints the six pieces of the festival figure as SVG fragments. pieceOf turns a level symbol into
 * a piece, and pieceArt fills the polygon with skin colour, adds that piece's features inside a
 * clip and outlines it. Features are placed as fractions of the bounding box, so one drawing
 * serves polygons of different sizes. Within a piece, later shapes cover earlier ones, so the
 * order of the steps matters.
 */
#include <algorithm>
#include <cmath>

#include "tools/art/Bodies.h"

namespace art {

namespace {

// A strip of the black-and-white chequered festival cloth.
std::string chequer(double x, double y, double w, double h, double cell) {
    std::string s = rect(x, y, w, h, "#f4efe2");
    std::string d;
    // Rounding up covers the whole strip, so the last column and row may overshoot: 50 px in cells
    // of 6 takes 9 columns, 54 px. The callers draw inside a clip group, which trims what leaves
    // the polygon.
    int cols = static_cast<int>(std::ceil(w / cell)), rows = static_cast<int>(std::ceil(h / cell));
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i)
            if ((i + j) % 2 == 0)
                d += "M" + num(x + i * cell) + " " + num(y + j * cell) + "h" + num(cell) + "v" + num(cell) + "h-" +
                     num(cell) + "Z";
    return s + path(d, "#1c1518");
}

}  // namespace

// Any symbol not listed counts as the head, a block's symbol included, so callers must check
// beforehand that it belongs to the figure.
FigurePiece pieceOf(std::string_view symbol) {
    if (symbol == "TngKananSprite") return FigurePiece::RightHand;
    if (symbol == "TngKiriSprite") return FigurePiece::LeftHand;
    if (symbol == "badanSprite") return FigurePiece::Body;
    if (symbol == "kakiKananSprite") return FigurePiece::RightLeg;
    if (symbol == "kakiKiriSprite") return FigurePiece::LeftLeg;
    return FigurePiece::Head;
}

// One painted piece of the figure, drawn in the polygon's own pixels. `festive` adds
// the gold and glitter of the finished figure.
std::string pieceArt(Svg& svg, FigurePiece piece, std::span<const Point> poly, const Palette& p, bool festive) {
    Box b = bboxOf(poly);
    // Round features and most line widths scale with u, the shorter side, so that circles stay
    // circles in a long or flat polygon while their positions follow w and h.
    double w = b.w, h = b.h, u = std::min(w, h);
    Rgb skin = festive ? light(p.skin, 0.08) : p.skin;
    std::string d = polyPath(poly);
    // Opens a group clipped to the polygon. The cases below append to it, and it is closed once
    // after the switch, so a case must leave with break and not return.
    std::string in = clipGroup(svg, "<path d=\"" + d + "\"/>");
    std::string fill = linGrad(svg, 0, 0, 0.4, 1, {{0, light(skin, 0.25)}, {1, dark(skin, 0.2)}});
    std::string s = path(d, fill);
    std::string ink = css(kInk);
    std::string gold = css(kGold);
    switch (piece) {
        case FigurePiece::Head: {
            // Crown band, wild hair at the sides, bulging eyes, a grin with fangs.
            in += rect(0, 0, w, h * 0.2, gold);
            // Four spikes, centred at 0.12, 0.37, 0.62 and 0.87 of the width, in a darker tone
            // that stands out from the gold band behind them.
            for (double x = w * 0.12; x < w; x += w * 0.25)
                in += path("M" + num(x - w * 0.08) + " " + num(h * 0.2) + "L" + num(x) + " 0L" + num(x + w * 0.08) +
                               " " + num(h * 0.2) + "Z",
                           css(hex("#d9952a")));
            in += circle(w / 2, h * 0.1, u * 0.06, css(hex("#c8302c")));
            in += path("M0 " + num(h * 0.2) + "Q" + num(w * 0.16) + " " + num(h * 0.5) + " 0 " + num(h * 0.9) + "Z",
                       "#1c1518");
            in += path("M" + num(w) + " " + num(h * 0.2) + "Q" + num(w * 0.84) + " " + num(h * 0.5) + " " + num(w) +
                           " " + num(h * 0.9) + "Z",
                       "#1c1518");
            // Both pupils are shifted the same way, to the right, so the eyes look in one
            // direction. The brows share one slant too and are not mirrored.
            for (double ex : {w * 0.33, w * 0.67}) {
                in += circle(ex, h * 0.42, u * 0.14, "#fffaf0", stroke(ink, 1));
                in += circle(ex + u * 0.02, h * 0.43, u * 0.065, "#1c1518");
                in += path(
                    "M" + num(ex - u * 0.17) + " " + num(h * 0.27) + "L" + num(ex + u * 0.15) + " " + num(h * 0.31),
                    "none", stroke("#1c1518", std::max(1.2, u * 0.05)));
            }
            in += circle(w / 2, h * 0.58, u * 0.07, css(dark(skin, 0.3)));
            in += path("M" + num(w * 0.22) + " " + num(h * 0.7) + "Q" + num(w / 2) + " " + num(h * 0.92) + " " +
                           num(w * 0.78) + " " + num(h * 0.7) + "Z",
                       css(hex("#5a0f18")), stroke(ink, 1));
            // The lower edge of the mouth is at about 0.75 h where the fangs stand, so their tips
            // at 0.84 h reach past it.
            for (double fx : {w * 0.3, w * 0.7})
                in += path("M" + num(fx - u * 0.05) + " " + num(h * 0.71) + "L" + num(fx) + " " + num(h * 0.84) + "L" +
                               num(fx + u * 0.05) + " " + num(h * 0.72) + "Z",
                           "#fffaf0");
            break;
        }
        case FigurePiece::RightHand:
        case FigurePiece::LeftHand: {
            // A bracelet at the wrist, then a hand with clawed fingers pointing down.
            bool right = piece == FigurePiece::RightHand;
            in += rect(0, 0, w, h * 0.22, css(p.cloth));
            in += rect(0, h * 0.22, w, h * 0.1, gold);
            // Beads along the middle of the gold band, which runs from 0.22 to 0.32 of the height.
            for (double x = w * 0.15; x < w; x += w * 0.23) in += circle(x, h * 0.27, u * 0.05, css(hex("#c8302c")));
            double fy = h * 0.62;
            int fingers = 4;
            for (int i = 0; i < fingers; ++i) {
                // Spreads the fingers evenly at 0.14, 0.38, 0.62 and 0.86 of the width. The
                // product with 0.72 comes first, which keeps the division from being an integer
                // one; fingers must stay above 1.
                double fx = w * (0.14 + 0.72 * i / (fingers - 1));
                in += path("M" + num(fx) + " " + num(fy) + "L" + num(fx) + " " + num(h * 0.93), "none",
                           stroke(css(dark(skin, 0.35)), std::max(1.0, w * 0.05)));
                in += path("M" + num(fx - w * 0.05) + " " + num(h * 0.9) + "L" + num(fx) + " " + num(h) + "L" +
                               num(fx + w * 0.05) + " " + num(h * 0.9) + "Z",
                           "#fffaf0");
            }
            // The thumb starts at the left edge of a right hand and at the right edge of a left
            // hand, which makes the two hands mirror images.
            double tx = right ? w * 0.02 : w * 0.98;
            in += path("M" + num(tx) + " " + num(h * 0.42) + "Q" + num(w / 2) + " " + num(h * 0.5) + " " +
                           num(right ? w * 0.4 : w * 0.6) + " " + num(h * 0.62),
                       "none", stroke(css(dark(skin, 0.35)), std::max(1.0, w * 0.05)));
            break;
        }
        case FigurePiece::Body: {
            // Chest with a gold necklace over a chequered sash and belt.
            in += path("M" + num(w * 0.1) + " 0Q" + num(w / 2) + " " + num(h * 0.45) + " " + num(w * 0.9) + " 0",
                       "none", stroke(gold, std::max(1.5, u * 0.08)));
            // Five beads from 0.25 to 0.75 of the width; the limit of 0.76 leaves room for
            // rounding in the last step. They hang lowest in the middle, at 0.24 h, and rise to
            // 0.20 h at both ends.
            for (double x = w * 0.25; x <= w * 0.76; x += w * 0.125)
                in += circle(x, h * 0.16 + (1 - std::fabs(x - w / 2) / (w / 2)) * h * 0.08, u * 0.04,
                             css(hex("#c8302c")));
            in += circle(w / 2, h * 0.5, u * 0.06, css(dark(skin, 0.3)));
            in += chequer(0, h * 0.64, w, h * 0.36, std::max(3.0, u * 0.12));
            in += rect(0, h * 0.62, w, h * 0.08, css(p.cloth));
            break;
        }
        case FigurePiece::RightLeg:
        case FigurePiece::LeftLeg: {
            // Chequered cloth down to the knee, an anklet, a clawed foot.
            bool right = piece == FigurePiece::RightLeg;
            in += chequer(0, 0, w, h * 0.4, std::max(3.0, u * 0.14));
            in += rect(0, h * 0.38, w, h * 0.06, css(p.cloth));
            in += rect(0, h * 0.72, w, h * 0.08, gold);
            for (double x = w * 0.2; x < w; x += w * 0.3) in += circle(x, h * 0.76, u * 0.04, css(hex("#c8302c")));
            for (int i = 0; i < 3; ++i) {
                // Three claws counted inwards from the outer side: 0.15, 0.33 and 0.51 of the
                // width for the right leg, 0.85, 0.67 and 0.49 for the left.
                double fx = right ? w * (0.15 + 0.18 * i) : w * (0.85 - 0.18 * i);
                in += path("M" + num(fx - w * 0.05) + " " + num(h * 0.92) + "L" + num(fx) + " " + num(h) + "L" +
                               num(fx + w * 0.05) + " " + num(h * 0.92) + "Z",
                           "#fffaf0");
            }
            break;
        }
    }
    if (festive) {
        // The seed comes from the size alone, so a piece glitters in the same places on each run:
        // 60 x 80 gives 7860 + 560 = 8420.
        Lcg r{static_cast<unsigned>(w * 131 + h * 7)};
        for (int i = 0; i < 3; ++i)
            in += circle(r.range(w * 0.1, w * 0.9), r.range(h * 0.1, h * 0.9), u * 0.03, "#fff7c0", faded(0.9));
    }
    in += rect(0, 0, w, std::max(1.5, h * 0.06), "#ffffff", 0, faded(0.15));
    s += in + "</g>";
    // Comes after the group is closed, since the clip would cut off the outer half of the line.
    s += path(d, "none", stroke(css(dark(skin, 0.65)), 2));
    return s;
}

}  // namespace art
