#include "tools/art/Scroll.h"

#include <algorithm>

#include "tools/art/Bodies.h"
#include "tools/art/Figure.h"
#include "tools/art/Lettering.h"

namespace art {

namespace {

// The scroll unrolls for about half a second at 30 ticks a second and stops open.
constexpr int kScrollFrames = 15;
constexpr int kScrollOpenFrame = 13;  // the first open frame, on which the figure appears

}  // namespace

// A hanging scroll whose paper unrolls down from its top rod, with the figure as its
// child. One picture serves the title-menu gallery and the reveal, so it ends above the
// buttons both screens put at y 430 (Close, the forward button), and its top rod hides
// the heads-up panel behind it at the reveal.
void writeGalleryScroll(Folder& out, Table& t, const zelvo::LevelData& L, const Palette& p) {
    const double W = 320;
    const double galleryY = 480 - L.screenPositions.galeryScrollFromBottom;
    const double H = std::min(396.0, 398 - galleryY);
    const double figureHalfHeight = std::min(150.0, (H - 100) / 2);
    {
        const double rodY = 12, rodR = 10;                        // the top rod's axis and radius
        const double closedY = rodY + rodR + 16, openY = H - 12;  // the roll's axis, rolled up and open
        const double figureY = 54 + figureHalfHeight;
        t.comment("Gallery scroll: registration point at its top-left corner, " + num(W) + " x " + num(H) +
                  "; unrolls on frames 1 to " + std::to_string(kScrollOpenFrame) + ", then shows the figure.");
        t.symbol("movScroll", 0, 0, W, H);
        const Rgb paperEdge = hex("#e8cf9c"), paperMid = hex("#fbf0d4");
        const Rgb rodWood = dark(materialColour(Material::DarkWood, p), 0.2);
        for (int f = 1; f <= kScrollFrames; ++f) {
            Svg svg{0, 0, W, H};
            const double u = std::min(1.0, (f - 1) / double(kScrollOpenFrame - 1));
            const double open = 1 - (1 - u) * (1 - u);  // eases out: fast at first, settling at the end
            const double rollR = 16 - 4 * open;         // the roll thins as paper leaves it
            const double rollY = closedY + (openY - closedY) * open;

            // The paper so far unrolled, with what is printed on it cut off at the roll.
            const std::string unrolled = clipGroup(svg, rect(4, 14, W - 8, rollY - 14, "#000"));
            std::string paper = linGrad(svg, 0, 0, 1, 0, {{0, paperEdge}, {0.5, paperMid}, {1, paperEdge}});
            std::string printed = rect(4, 14, W - 8, H - 26, paper, 0, stroke("#8a5a2a", 1.5));
            printed += rect(14, 30, W - 28, H - 62, "none", 0, stroke(css(p.accent), 2, 0.8));
            std::string band;
            for (double x = 22; x + 12 <= W - 22; x += 14)
                band += "M" + num(x) + " " + num(H - 34) + "L" + num(x + 6) + " " + num(H - 44) + "L" + num(x + 12) +
                        " " + num(H - 34) + "Z";
            printed += path(band, css(p.accent), faded(0.35));
            TextStyle st;
            st.fill = dark(p.accent, 0.2);
            st.weight = 0.18;
            printed += label("GALLERY", W / 2, 42, 14, st);
            svg << unrolled << printed << rect(4, rollY - rollR - 6, W - 8, 6, "#5a3a1a", 0, faded(0.18))
                << "</g>";

            // The top rod, hung across the whole width.
            std::string rod =
                linGrad(svg, 0, 0, 0, 1, {{0, light(rodWood, 0.35)}, {0.5, rodWood}, {1, dark(rodWood, 0.4)}});
            svg << rect(8, rodY - rodR, W - 16, 2 * rodR, rod, rodR, stroke(css(kInk), 1.5));
            svg << rect(30, rodY - 1.5, W - 60, 3, css(kGold), 1.5, faded(0.8));
            for (double x : {8.0, W - 8}) svg << circle(x, rodY, 8, css(kGold), stroke(css(kInk), 1.5));

            // The roll: the paper still wound round the bottom rod.
            std::string roll = linGrad(svg, 0, 0, 0, 1, {{0, paperMid}, {0.55, paperEdge}, {1, hex("#b8945a")}});
            svg << rect(10, rollY - rollR, W - 20, 2 * rollR, roll, rollR, stroke("#8a5a2a", 1.5));
            for (double k = 0.35; k < 1; k += 0.3)
                svg << path("M" + num(22) + " " + num(rollY - rollR * k) + "H" + num(W - 22), "none",
                            stroke("#a07a44", 1, 0.6));
            for (double x : {8.0, W - 8}) {
                svg << rect(x - 6, rollY - 7, 12, 14, css(rodWood), 3, stroke(css(kInk), 1.5));
                svg << circle(x, rollY, 4, css(kGold), stroke(css(kInk), 1));
            }
            std::string file = "scroll" + std::to_string(f) + ".svg";
            out.write(file, svg.text());
            t.frames(f, f, file);
        }
        t.labelAt("playScroll", 1);
        t.child("movOgoh1", "ogohFigure", W / 2, figureY,
                std::to_string(kScrollOpenFrame) + "-" + std::to_string(kScrollFrames));
        t.script(kScrollFrames, "stop");
    }
    {
        t.comment("The festival figure, centred: a faint outline, then one piece more per won stage.");
        const double hw = 105, hh = figureHalfHeight;
        t.symbol("ogohFigure", -hw, -hh, hw, hh);
        for (int k = 0; k <= 6; ++k) {
            std::string file = "figure" + std::to_string(k) + ".svg";
            out.write(file, figureFrame(L, p, k, hw, hh));
            t.frames(k + 1, k + 1, file);
        }
        for (int k = 1; k <= 6; ++k) t.labelAt(std::string(zelvo::kRevealLabels[static_cast<size_t>(k - 1)]), k + 1);
        t.script(1, "stop");
    }
}

}  // namespace art
