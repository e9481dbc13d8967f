#include "tools/art/Figure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "levels/Levels.h"
#include "tools/art/Bodies.h"

namespace art {

namespace {

struct PieceLayout {
    FigurePiece piece;
    std::vector<Point> poly;  // the level's polygon
    double x, y;              // its top-left corner in figure units
};

// Assembles the level's six head pieces into a standing figure, centred on (0, 0).
std::vector<PieceLayout> figureLayout(const LevelData& L, double& scale, double maxW, double maxH) {
    auto polyOf = [&](int stage) {
        auto s = L.polygonOf(zelvo::kHeadSymbols[static_cast<size_t>(stage)]);
        return std::vector<Point>(s.begin(), s.end());
    };
    auto head = polyOf(0), rh = polyOf(1), lh = polyOf(2), body = polyOf(3), rl = polyOf(4), ll = polyOf(5);
    Box H = bboxOf(head), RH = bboxOf(rh), B = bboxOf(body), RL = bboxOf(rl);
    // The body in the middle, head on it, hands at its shoulders, legs under it.
    std::vector<PieceLayout> v = {
        {FigurePiece::Head, head, -H.w / 2, -H.h},   {FigurePiece::RightHand, rh, -B.w / 2 - RH.w, 0},
        {FigurePiece::LeftHand, lh, B.w / 2, 0},     {FigurePiece::Body, body, -B.w / 2, 0},
        {FigurePiece::RightLeg, rl, -RL.w - 1, B.h}, {FigurePiece::LeftLeg, ll, 1, B.h},
    };
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (auto& pl : v) {
        Box b = bboxOf(pl.poly);
        x0 = std::min(x0, pl.x), y0 = std::min(y0, pl.y), x1 = std::max(x1, pl.x + b.w), y1 = std::max(y1, pl.y + b.h);
    }
    scale = std::min({maxW / (x1 - x0), maxH / (y1 - y0), 3.2});
    // Centred across, feet on the bottom edge of the area.
    for (auto& pl : v) pl.x -= (x0 + x1) / 2, pl.y -= y1 - maxH / 2 / scale;
    return v;
}

}  // namespace

// Frame k of the figure: k = 0 the faint outline, 1..5 the first k pieces, 6 all six in festival colours.
std::string figureFrame(const LevelData& L, const Palette& p, int k, double hw, double hh) {
    Svg svg{-hw, -hh, hw, hh};
    double s;
    auto pieces = figureLayout(L, s, hw * 2 - 24, hh * 2 - 24);
    if (k == 6) {
        svg << circle(0, 0, std::min(hw, hh) * 1.0, glowGrad(svg, hex("#ffd36a"), 0.85));
        Lcg r{77};
        for (int i = 0; i < 14; ++i) {
            double a = r.range(0, 2 * kPi), d = r.range(0.55, 0.95) * std::min(hw, hh);
            double cx = std::cos(a) * d, cy = std::sin(a) * d * 1.3, z = r.range(2, 4.5);
            svg << path("M" + num(cx) + " " + num(cy - z) + "L" + num(cx + z * 0.3) + " " + num(cy - z * 0.3) + "L" +
                            num(cx + z) + " " + num(cy) + "L" + num(cx + z * 0.3) + " " + num(cy + z * 0.3) + "L" +
                            num(cx) + " " + num(cy + z) + "L" + num(cx - z * 0.3) + " " + num(cy + z * 0.3) + "L" +
                            num(cx - z) + " " + num(cy) + "L" + num(cx - z * 0.3) + " " + num(cy - z * 0.3) + "Z",
                        "#fff3b0");
        }
    }
    // Pieces are drawn in assembly order: the body first so hands and head overlap it.
    const int order[] = {3, 0, 1, 2, 4, 5};
    for (int idx : order) {
        auto& pl = pieces[static_cast<size_t>(idx)];
        bool shown = k == 6 || idx < k;
        std::string tr =
            "<g transform=\"translate(" + num(pl.x * s) + " " + num(pl.y * s) + ") scale(" + num(s) + ")\">";
        if (shown) {
            svg << tr << pieceArt(svg, pl.piece, pl.poly, p, k == 6) << "</g>";
        } else {
            svg << tr
                << path(polyPath(pl.poly), "#3a1e2a",
                        "fill-opacity=\"0.08\" stroke=\"#5a3a3a\" stroke-opacity=\"0.45\" stroke-width=\"" +
                            num(1.6 / s) + "\" stroke-dasharray=\"" + num(4 / s) + " " + num(3 / s) + "\"")
                << "</g>";
        }
    }
    if (k == 6) {
        // The bamboo platform the figure is carried on.
        double py = hh - 16;
        svg << rect(-hw * 0.7, py, hw * 1.4, 9, css(hex("#c9a25a")), 3, stroke(css(kInk), 1.5));
        for (double x = -hw * 0.7 + 10; x < hw * 0.7 - 4; x += 16) svg << rect(x, py + 1, 2, 7, css(hex("#8a6a2a")));
        svg << path("M" + num(-hw + 4) + " " + num(py + 4) + "H" + num(hw - 4), "none", stroke(css(hex("#7a5a24")), 3));
        // Festival flags on poles at both sides of the finished figure.
        for (int side : {-1, 1}) {
            double x = side * (hw - 10);
            svg << path("M" + num(x) + " " + num(hh - 8) + "L" + num(x) + " " + num(-hh * 0.55), "none",
                        stroke(css(kInk), 2));
            svg << path("M" + num(x) + " " + num(-hh * 0.55) + "L" + num(x - side * 22) + " " + num(-hh * 0.47) + "L" +
                            num(x) + " " + num(-hh * 0.38) + "Z",
                        css(side < 0 ? hex("#c8302c") : kGold), stroke(css(kInk), 1));
        }
    }
    return svg.text();
}

}  // namespace art
