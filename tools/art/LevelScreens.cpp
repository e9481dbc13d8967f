#include "tools/art/LevelScreens.h"

#include <cmath>

#include "tools/art/Bodies.h"
#include "tools/art/Buttons.h"
#include "tools/art/Figure.h"
#include "tools/art/Hud.h"
#include "tools/art/Lettering.h"
#include "tools/art/Scenery.h"
#include "tools/art/Scroll.h"

namespace art {

namespace {

// The title banner's middle on screen: over the menu buttons (x 150), clear of the gallery scroll (x 420).
constexpr double kBannerCentreX = 190;

// The ending is centred on the screen: its registration point stands at screen x 318, and the shell's
// Options button (x 10 to 140, from y 435) and the menu button (x 630 to 770, y 26 to 74) stand in
// its corners.
constexpr double kEndingMiddleX = 400 - 318;

}  // namespace

void writeLevel(Folder& out, const zelvo::LevelData& L) {
    const int n = L.levelNumber;
    Palette p = palette(n);
    Table t;
    t.comment("Symbols of level " + std::to_string(n) +
              ", written by zelvo-make-art (tools/art); do not edit by hand.");
    writeBodies(out, L, p);
    t.text += "include bodies.txt\n";
    const std::string lv = "LEVEL " + std::to_string(n);
    Rgb wood = materialColour(Material::Teak, p);

    // Title menu background, (0, 0), the whole screen.
    {
        Svg svg{0, 0, 800, 480};
        svg << duskScene(svg, p, 0, 0, 800, 400, 11u * n, 560 + 30 * (n % 3));
        svg << splitGate(620, 402, 230, p.silhouette);
        svg << festivalPole(470, 410, 250, 1, p.silhouette, kGold);
        svg << festivalPole(780, 410, 260, -1, p.silhouette, kGold);
        // Lanterns strung between the poles, in front of the gate: where the gallery
        // scroll opens (x 420 to 740, from y 60 at the lowest), so it hides them whole.
        svg << lanternString(svg, 505, 207, 744, 199, 4, 9, {hex("#ff9a3c"), hex("#ffcf5a"), hex("#ff6a4a")});
        svg << rect(0, 400, 800, 80, css(dark(p.silhouette, 0.2)));
        svg << rect(0, 400, 800, 3, css(mix(p.skyLow, p.silhouette, 0.5)));
        // A soft board behind the menu buttons.
        svg << rect(40, 215, 220, 170, css(p.silhouette), 18, faded(0.45));
        still(out, t, "introBgSprite", svg, "introBg.svg");
    }
    t.comment("Menu buttons: registration point at the centre.");
    stillText(out, t, "buttonStart", -90, -28, 90, 28, buttonSvg(p, 180, 56, "START", Tone::Warm), "btnStart.svg");
    stillText(out, t, "BtnGalery", -90, -28, 90, 28, buttonSvg(p, 180, 56, "GALLERY", Tone::Violet), "btnGallery.svg");
    // Title banner at (436, 83.9), drawn to the left of its registration point: the
    // gallery scroll opens from x 420, and the banner stays whole beside it, above
    // the menu buttons.
    {
        const double cx = kBannerCentreX - 436;
        Svg svg{cx - 160, -58, cx + 160, 58};
        svg << woodBoard(svg, cx - 150, -36, cx + 150, 48, wood, 14);
        svg << path("M" + num(cx - 160) + " -6L" + num(cx - 142) + " -18L" + num(cx - 142) + " 30Z", css(p.accent),
                    stroke(css(kInk), 1.5));
        svg << path("M" + num(cx + 160) + " -6L" + num(cx + 142) + " -18L" + num(cx + 142) + " 30Z", css(p.accent),
                    stroke(css(kInk), 1.5));
        svg << rect(cx - 70, -56, 140, 26, css(dark(p.silhouette, 0.1)), 13, stroke(css(kGold), 1.5));
        TextStyle small;
        small.fill = kGold;
        svg << label("ZELVO", cx, -43, 13, small);
        TextStyle big;
        big.edgeWidth = 2;
        svg << label(lv, cx, 6, 40, big);
        still(out, t, "JudulSprite", svg, "title.svg");
    }
    stillText(out, t, "BtnClose", -70, -24, 70, 24, buttonSvg(p, 140, 48, "CLOSE", Tone::Stone), "btnClose.svg");

    writeGalleryScroll(out, t, L, p);
    writeHud(out, t, L, p);

    // Stage background at (-350, -18): covers the screen from there.
    {
        t.comment("Stage background at (-350, -18), registration point top-left, 1150 x 500.");
        Svg svg{0, 0, 1150, 500};
        double sx = 350;  // screen x 0 in local units
        svg << duskScene(svg, p, 0, 0, 1150, 440, 23u * n, sx + 130 + 60 * (n % 4));
        svg << pagoda(sx + 110, 446, 90, 5, dark(p.silhouette, 0.1));
        svg << pagoda(sx + 700, 446, 80, 4, dark(p.silhouette, 0.1));
        svg << splitGate(sx + 620, 446, 150, p.silhouette);
        svg << festivalPole(sx + 40, 450, 300, 1, p.silhouette, kGold);
        svg << festivalPole(sx + 790, 450, 300, -1, p.silhouette, kGold);
        svg << lanternString(svg, sx - 10, 70, sx + 250, 80, 4, 8, {hex("#ff9a3c"), hex("#ffcf5a")});
        svg << lanternString(svg, sx + 560, 80, sx + 820, 70, 4, 8, {hex("#ffcf5a"), hex("#ff6a4a")});
        still(out, t, "BgSprite", svg, "stageBg.svg");
    }
    // Foreground leaves at (-12, 390): kept to the corners so the piles stay in view.
    {
        t.comment("Leaves at (-12, 390), registration point top-left, 824 x 92.");
        Svg svg{0, 0, 824, 92};
        Rgb leaf = hueTurn(hex("#2f6a2a"), p.woodTurn * 0.5), leafLight = light(leaf, 0.2);
        Lcg r{31u * n};
        auto frond = [&](double x, double y, double len, double ang, Rgb c) {
            double a = ang * kPi / 180;
            double ex = x + std::cos(a) * len, ey = y + std::sin(a) * len;
            double nx = -std::sin(a) * len * 0.22, ny = std::cos(a) * len * 0.22;
            double mx = (x + ex) / 2, my = (y + ey) / 2;
            return path("M" + num(x) + " " + num(y) + "Q" + num(mx + nx) + " " + num(my + ny) + " " + num(ex) + " " +
                            num(ey) + "Q" + num(mx - nx) + " " + num(my - ny) + " " + num(x) + " " + num(y) + "Z",
                        css(c), stroke(css(dark(c, 0.45)), 1)) +
                   path("M" + num(x) + " " + num(y) + "L" + num(ex) + " " + num(ey), "none",
                        stroke(css(dark(c, 0.35)), 0.8));
        };
        for (int i = 0; i < 9; ++i)
            svg << frond(r.range(-10, 40), 100, r.range(60, 110), r.range(-85, -25), i % 2 ? leaf : leafLight);
        for (int i = 0; i < 9; ++i)
            svg << frond(r.range(784, 834), 100, r.range(60, 110), r.range(-155, -95), i % 2 ? leaf : leafLight);
        for (double x = 90; x < 740; x += r.range(40, 70))
            for (int j = 0; j < 3; ++j) svg << frond(x + j * 4, 96, r.range(14, 24), -90 + (j - 1) * 30, leaf);
        // Marigolds on stems inside the corner clumps: the floor shows between the clumps
        // once Reset has gone, and a flower there would float on the stones. They bloom
        // above the buttons in the corners (Options up to screen x 140, Reset from x 658,
        // both from y 435), which would cut them in half.
        const struct {
            double baseX, x, y;
        } flowers[] = {{8, 20, 28}, {30, 56, 36}, {816, 806, 36}, {796, 770, 30}};
        for (const auto& fl : flowers) {
            svg << path("M" + num(fl.baseX) + " 100Q" + num(fl.baseX) + " " + num(fl.y + 20) + " " + num(fl.x) + " " +
                            num(fl.y),
                        "none", stroke(css(dark(leaf, 0.25)), 1.8));
            svg << circle(fl.x, fl.y, 6, css(hex("#f7a21b")), stroke(css(hex("#b8600e")), 1));
            svg << circle(fl.x, fl.y, 2, css(hex("#b8600e")));
        }
        still(out, t, "daunSprite", svg, "leaves.svg");
    }
    t.comment("Stage buttons: registration point at the centre.");
    stillText(out, t, "buttonTryAgain", -110, -32, 110, 32, buttonSvg(p, 220, 64, "TRY AGAIN", Tone::Red),
              "btnTryAgain.svg");
    stillText(out, t, "buttonStage2", -110, -28, 110, 28, buttonSvg(p, 220, 56, "NEXT STAGE", Tone::Green),
              "btnNextStage.svg");
    stillText(out, t, "BtnNext", -90, -28, 90, 28, buttonSvg(p, 180, 56, "NEXT", Tone::Green), "btnNext.svg");
    stillText(out, t, "BtnResetSprite", -62, -20, 62, 20, buttonSvg(p, 124, 40, "RESET", Tone::Stone), "btnReset.svg");

    // Ending: the whole screen, registration point at (318, 259) where the figure stands.
    {
        t.comment("Ending picture: the whole screen, registration point at its own (318, 259).");
        Svg svg{-318, -259, 482, 221};
        svg << duskScene(svg, p, -318, -259, 482, 150, 41u * n, 300, true);
        svg << rect(-318, 150, 800, 71, css(dark(p.silhouette, 0.2)));
        Lcg r{5u * n};
        const double mx = kEndingMiddleX;
        // Bursts on both sides of the figure, clear of the heading and of the buttons in the corners.
        const Point bursts[] = {{mx - 330, -110}, {mx - 250, -50}, {mx - 195, -155},
                                {mx + 330, -95},  {mx + 250, -40}, {mx + 190, -150}};
        for (int i = 0; i < 6; ++i) {
            double fx = bursts[i].x, fy = bursts[i].y, fr = r.range(20, 36);
            Rgb fc = i % 2 ? kGold : hex("#ff7a5a");
            std::string d;
            for (int k = 0; k < 12; ++k) {
                double a = k * kPi / 6;
                d += "M" + num(fx + std::cos(a) * fr * 0.3) + " " + num(fy + std::sin(a) * fr * 0.3) + "L" +
                     num(fx + std::cos(a) * fr) + " " + num(fy + std::sin(a) * fr);
            }
            svg << path(d, "none", stroke(css(fc), 2));
        }
        // Lanterns strung to the left of the figure, which would hide the string's end.
        svg << lanternString(svg, -318, -205, -140, -190, 4, 9, {hex("#ff9a3c"), hex("#ffcf5a"), hex("#ff6a4a")});
        std::string fig = figureFrame(L, p, 6, 105, 150);
        // Inline the finished figure, standing on the ground.
        size_t a = fig.find('>') + 1, b = fig.rfind("</svg>");
        std::string inner = fig.substr(a, b - a);
        // Keep the figure's ids apart from the scene's.
        for (std::string from : {"id=\"", "url(#"}) {
            size_t pos = 0;
            while ((pos = inner.find(from, pos)) != std::string::npos) {
                inner.insert(pos + from.size(), "f");
                pos += from.size() + 1;
            }
        }
        size_t da = inner.find("<defs>"), db = inner.find("</defs>");
        if (da != std::string::npos) {
            svg.defs += inner.substr(da + 6, db - da - 6);
            inner.erase(da, db + 7 - da);
        }
        svg << "<g transform=\"translate(" << num(mx) << " -5) scale(1.15)\">" << inner << "</g>";
        svg << rect(mx - 200, 174, 400, 36, css(dark(p.silhouette, 0.5)), 18, stroke(css(kGold), 1.5));
        TextStyle st;
        st.edgeWidth = 2;
        st.fill = kGold;
        svg << label("WELL DONE!", mx, -215, 30, st);
        TextStyle sub;
        svg << label("THE FIGURE IS COMPLETE", mx, 192, 16, sub);
        still(out, t, "EndingSprite", svg, "ending.svg");
    }
    t.comment("Ending menu buttons at (700, 50): registration point at the centre.");
    stillText(out, t, "BtnBack", -70, -24, 70, 24, buttonSvg(p, 140, 48, "MENU", Tone::Warm), "btnBack.svg");
    stillText(out, t, "BtnMenu", -70, -24, 70, 24, buttonSvg(p, 140, 48, "MENU", Tone::Violet), "btnMenu.svg");

    out.write("symbols.txt", t.text);
    out.prune();
}

}  // namespace art
