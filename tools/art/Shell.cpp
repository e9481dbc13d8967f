#include "tools/art/Shell.h"

#include <algorithm>
#include <cmath>

#include "tools/art/Bodies.h"
#include "tools/art/Buttons.h"
#include "tools/art/Lettering.h"
#include "tools/art/Scenery.h"

namespace art {

namespace {

// A level-select tile face, centred, 120 x 128.
std::string tileSvg(int number, bool open) {
    Svg svg{-60, -64, 60, 64};
    if (open) {
        Palette p = palette(number);
        const std::string face = clipGroup(svg, "<rect x=\"-52\" y=\"-56\" width=\"104\" height=\"112\" rx=\"10\"/>");
        svg << rect(-59, -63, 118, 126, css(materialColour(Material::Teak, p)), 14, stroke(css(kInk), 2));
        svg << face << duskScene(svg, p, -52, -56, 52, 30, 3u * number, 20, false)
            << pagoda(-20, 32, 34, 3, p.silhouette) << splitGate(28, 32, 44, p.silhouette)
            << rect(-52, 30, 104, 30, css(p.silhouette)) << "</g>";
        svg << rect(-52, -56, 104, 112, "none", 10, stroke(css(kGold), 2));
        TextStyle st;
        st.edgeWidth = 2.2;
        svg << label(std::to_string(number), 0, -8, 38, st);
        TextStyle sm;
        sm.fill = kGold;
        sm.edgeWidth = 1.2;
        svg << label("LEVEL", 0, 44, 12, sm);
    } else {
        svg << rect(-59, -63, 118, 126, css(hex("#4a4658")), 14, stroke(css(hex("#1a1822")), 2));
        svg << rect(-52, -56, 104, 112, css(hex("#5c586c")), 10, stroke(css(hex("#777389")), 1.5));
        // Padlock.
        svg << path("M-13 -16V-24A13 13 0 0 1 13 -24V-16", "none", stroke(css(hex("#2a2834")), 5));
        svg << rect(-18, -17, 36, 28, css(hex("#9a94aa")), 5, stroke(css(hex("#2a2834")), 2));
        svg << circle(0, -5, 4, css(hex("#2a2834")));
        TextStyle st;
        st.fill = hex("#d8d4e4");
        st.edge = hex("#23212c");
        st.edgeWidth = 1.5;
        svg << label(std::to_string(number), 0, 34, 22, st);
    }
    return svg.text();
}

}  // namespace

void writeShell(Folder& out) {
    Palette p = palette(0);
    Table t;
    t.comment("Symbols of the shell, written by zelvo-make-art (tools/art); do not edit by hand.");
    t.comment("The shell's own timeline: two frames, nothing drawn.");
    t.symbol("main", 0, 0, 800, 480);
    t.frames(1, 2, "-");

    // Intro: dusk falls, temples and lanterns appear, then the name.
    {
        t.comment("Intro animation, centred at (400, 240), 800 x 480; stops itself on frame 132.");
        t.symbol("introQo", -400, -240, 400, 240);
        struct Key {
            int from, to;
            int stage;
        };
        const Key keys[] = {{1, 12, 0},  {13, 28, 1},  {29, 46, 2},   {47, 64, 3},
                            {65, 82, 4}, {83, 100, 5}, {101, 116, 6}, {117, 132, 7}};
        for (auto& k : keys) {
            Svg svg{-400, -240, 400, 240};
            Palette q = p;
            double dusk = std::min(1.0, k.stage / 3.0);
            q.skyTop = mix(hex("#05030c"), p.skyTop, dusk);
            q.skyMid = mix(hex("#0a0614"), p.skyMid, dusk);
            q.skyLow = mix(hex("#100814"), p.skyLow, dusk);
            q.sun = mix(hex("#301810"), p.sun, dusk);
            svg << duskScene(svg, q, -400, -240, 400, 150, 99, 0, k.stage >= 2);
            svg << rect(-400, 150, 800, 90, css(q.silhouette));
            if (k.stage >= 2) svg << splitGate(0, 152, 200 + 20 * std::min(k.stage - 2, 2), q.silhouette);
            if (k.stage >= 3) {
                svg << festivalPole(-300, 160, 280, 1, q.silhouette, kGold);
                svg << festivalPole(300, 160, 280, -1, q.silhouette, kGold);
                svg << lanternString(svg, -400, -200, -120, -190, 4, 9, {hex("#ff9a3c"), hex("#ffcf5a")});
                svg << lanternString(svg, 120, -190, 400, -200, 4, 9, {hex("#ffcf5a"), hex("#ff6a4a")});
            }
            if (k.stage >= 4) {
                double a = std::min(1.0, (k.stage - 3) / 3.0);
                double cap = 60 + 12 * a;
                TextStyle st;
                st.fill = mix(q.skyMid, kGold, a);
                st.edgeWidth = 3 * a;
                st.weight = 0.22;
                svg << "<g opacity=\"" + num(0.35 + 0.65 * a) + "\">" << label("ZELVO", 0, -60, cap, st) << "</g>";
            }
            if (k.stage >= 6) {
                TextStyle st;
                svg << label(k.stage >= 7 ? "A FESTIVAL OF FALLING BLOCKS" : "A FESTIVAL", 0, 10, 16, st);
            }
            std::string file = "intro" + std::to_string(k.stage) + ".svg";
            out.write(file, svg.text());
            t.frames(k.from, k.to, file);
        }
        t.script(132, "stop; parent gotoAndStop 2");
    }

    // Home and level-select background, centred at (399.6, 260): the whole screen with a margin.
    {
        t.comment("Shell background at (399.6, 260), registration point at the centre; covers the screen.");
        Svg svg{-402, -262, 402, 222};
        svg << duskScene(svg, p, -402, -262, 402, 140, 7, 250);
        svg << pagoda(-300, 146, 90, 5, p.silhouette) << pagoda(310, 146, 80, 4, p.silhouette);
        svg << rect(-402, 140, 804, 82, css(dark(p.silhouette, 0.2)));
        svg << lanternString(svg, -402, -250, -140, -240, 4, 8, {hex("#ff9a3c"), hex("#ffcf5a")});
        svg << lanternString(svg, 140, -240, 402, -250, 4, 8, {hex("#ffcf5a"), hex("#ff6a4a")});
        TextStyle st;
        st.fill = kGold;
        st.edgeWidth = 3;
        st.weight = 0.22;
        svg << label("ZELVO", 0, -185, 52, st);
        still(out, t, "BackgroundSp", svg, "background.svg");
    }
    {
        t.comment("Button panel, centred, 260 x 220.");
        Svg svg{-130, -110, 130, 110};
        svg << woodBoard(svg, -130, -110, 130, 110, dark(materialColour(Material::Teak, p), 0.25), 20);
        svg << lantern(svg, -104, -80, 6, hex("#ffcf5a"), 0.6) << lantern(svg, 104, -80, 6, hex("#ffcf5a"), 0.6);
        still(out, t, "BgButton", svg, "panel.svg");
    }
    t.comment("Shell buttons: registration point at the centre.");
    stillText(out, t, "BtnPlay", -100, -28, 100, 28, buttonSvg(p, 200, 56, "PLAY", Tone::Warm), "btnPlay.svg");
    // Narrower than Play: in the level select's bottom right corner it keeps 20 px clear of the window's edge.
    stillText(out, t, "BtnQuit", -80, -28, 80, 28, buttonSvg(p, 160, 56, "QUIT", Tone::Red), "btnQuit.svg");
    {
        t.comment("Arrow pointing left, centred, 80 x 80; turned by 180 degrees it points right.");
        Svg svg{-40, -40, 40, 40};
        std::string g = linGrad(svg, 0, 0, 0, 1, {{0, light(p.accent, 0.3)}, {1, dark(p.accent, 0.3)}});
        svg << circle(0, 0, 38, g, stroke(css(kInk), 2.5));
        svg << circle(0, 0, 33, "none", stroke(css(kGold), 1.5));
        svg << path("M-20 0L6 -22V-9H22V9H6V22Z", css(kCream), stroke(css(kInk), 2.5));
        still(out, t, "BtnLeft", svg, "arrow.svg");
    }
    t.comment("Level tiles, centred, 120 x 128.");
    stillText(out, t, "BtnZelvo1", -60, -64, 60, 64, tileSvg(1, true), "tile1.svg");
    stillText(out, t, "BtnZelvo2", -60, -64, 60, 64, tileSvg(2, true), "tile2.svg");
    t.comment("Tiles 3 to 22: frames 1 to 5 open levels 3 to 7, frames 6 to 20 locked tiles 8 to 22.");
    t.symbol("LockedStage", -60, -64, 60, 64);
    for (int f = 1; f <= 20; ++f) {
        int number = f + 2;
        std::string file = "tile" + std::to_string(number) + ".svg";
        out.write(file, tileSvg(number, number <= 7));
        t.frames(f, f, file);
    }
    {
        t.comment("Loading animation, centred, 200 x 120: a lantern circling.");
        t.symbol("mload", -100, -60, 100, 60);
        for (int f = 1; f <= 8; ++f) {
            Svg svg{-100, -60, 100, 60};
            svg << rect(-98, -58, 196, 116, css(p.silhouette), 18, stroke(css(kGold), 2) + " fill-opacity=\"0.85\"");
            for (int i = 0; i < 8; ++i) {
                double a = i * kPi / 4 - kPi / 2;
                int age = (f - 1 - i + 8) % 8;
                double op = age == 0 ? 1 : std::max(0.15, 0.8 - age * 0.12);
                svg << circle(std::cos(a) * 26, -12 + std::sin(a) * 26, age == 0 ? 7 : 5, css(hex("#ffb84a")),
                              faded(op));
            }
            svg << label("LOADING", 0, 38, 14);
            std::string file = "load" + std::to_string(f) + ".svg";
            out.write(file, svg.text());
            t.frames(f, f, file);
        }
    }
    {
        t.comment("Veil over the whole screen, centred at (400, 240); its bounds take the clicks beneath it.");
        Svg svg{-400, -240, 400, 240};
        svg << rect(-400, -240, 800, 480, "#12081c", 0, faded(0.62));
        still(out, t, "Blur", svg, "veil.svg");
    }
    stillText(out, t, "BtnOption", -65, -20, 65, 20, buttonSvg(p, 130, 40, "OPTIONS", Tone::Violet), "btnOptions.svg");
    stillText(out, t, "BtnStageSelect", -110, -28, 110, 28, buttonSvg(p, 220, 56, "STAGE SELECT", Tone::Warm),
              "btnStageSelect.svg");
    {
        Svg svg{-22, -22, 22, 22};
        svg << circle(0, 0, 20, css(hex("#b8322e")), stroke(css(kInk), 2.5));
        svg << circle(0, 0, 16, "none", stroke(css(kGold), 1.5));
        svg << path("M-7 -7L7 7M7 -7L-7 7", "none", stroke(css(kCream), 4));
        t.comment("Close of the options overlay, centred, 44 x 44.");
        still(out, t, "BtnClose_01", svg, "btnX.svg");
    }
    {
        // The shell writes the message in a 540 x 100 field from local (-270, -80), Back at y 60.
        t.comment("Panel for a failed load, centred, 600 x 200; the shell writes the message over it.");
        Svg svg{-300, -100, 300, 100};
        svg << woodBoard(svg, -300, -100, 300, 100, dark(materialColour(Material::DarkWood, p), 0.2), 22);
        svg << rect(-284, -90, 568, 120, css(dark(p.silhouette, 0.2)), 12, faded(0.8));
        still(out, t, "MessagePanel", svg, "message.svg");
    }
    stillText(out, t, "BtnOk", -80, -25, 80, 25, buttonSvg(p, 160, 50, "BACK", Tone::Warm), "btnOk.svg");

    out.write("symbols.txt", t.text);
    out.prune();
}

}  // namespace art
