/*
 * Draws lacquered buttons and wooden boards as SVG. buttonSvg returns a whole picture centred on
 * (0, 0), with the lettering laid over the shape; woodBoard returns a fragment for a picture the
 * caller already has, in that picture's coordinates.
 */
#include "tools/art/Buttons.h"

#include <algorithm>

#include "tools/art/Lettering.h"

namespace art {

namespace {

// Warm alone follows the level's palette; the other tones are fixed.
Rgb toneColour(Tone t, const Palette& p) {
    switch (t) {
        case Tone::Warm: return p.accent;
        case Tone::Violet: return hex("#6a3a9a");
        case Tone::Green: return hex("#3d8a45");
        case Tone::Stone: return hex("#5a5470");
        case Tone::Red: return hex("#b8322e");
    }
    return p.accent;
}

// A lacquered button with a gold rim, centred on (0, 0), w x h.
std::string buttonShape(Svg& svg, double w, double h, Rgb c) {
    double r = h * 0.32;
    std::string g = linGrad(svg, 0, 0, 0, 1, {{0, light(c, 0.35)}, {0.5, c}, {1, dark(c, 0.3)}});
    std::string s;
    // The face drawn next ends at h/2 - 3, so this darker shape shows as a strip beneath it.
    s += rect(-w / 2 + 1, -h / 2 + 3, w - 2, h - 3, css(dark(c, 0.65)), r);  // drop shadow inside bounds
    s += rect(-w / 2 + 1, -h / 2 + 1, w - 2, h - 4, g, r, stroke(css(kInk), 2));
    s += rect(-w / 2 + 4, -h / 2 + 4, w - 8, h - 10, "none", r * 0.75, stroke(css(kGold), 1.5, 0.9));
    s += rect(-w / 2 + 8, -h / 2 + 5, w - 16, (h - 10) * 0.35, "#ffffff", r * 0.5, faded(0.18));
    return s;
}

}  // namespace

std::string buttonSvg(const Palette& p, double w, double h, std::string_view text, Tone tone, double cap) {
    Svg svg{-w / 2, -h / 2, w / 2, h / 2};
    svg << buttonShape(svg, w, h, toneColour(tone, p));
    // Without a given cap, the lettering takes the smaller of two limits, height and width: a 200
    // x 50 button whose text measures 100 units gets min(20, 174 / 10.2), about 17.1. A positive
    // cap is used unchecked.
    if (cap <= 0) cap = std::min(h * 0.4, (w - 26) / (textWidthUnits(text) / 10 + 0.2));
    TextStyle st;
    st.edgeWidth = 1.4;
    svg << label(text, 0, -1.5, cap, st);
    return svg.text();
}

// A carved wooden board with gold trim, x0,y0 .. x1,y1.
std::string woodBoard(Svg& svg, double x0, double y0, double x1, double y1, Rgb wood, double rx) {
    std::string g = linGrad(svg, 0, 0, 0, 1, {{0, light(wood, 0.15)}, {1, dark(wood, 0.25)}});
    std::string s = rect(x0 + 1, y0 + 1, x1 - x0 - 2, y1 - y0 - 2, g, rx, stroke(css(kInk), 2));
    s += rect(x0 + 5, y0 + 5, x1 - x0 - 10, y1 - y0 - 10, "none", rx * 0.7, stroke(css(kGold), 1.5, 0.85));
    return s;
}

}  // namespace art
