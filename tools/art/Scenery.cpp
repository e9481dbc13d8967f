/*
 * Builds the dusk landscape and its ornaments as strings of SVG markup, coloured from a palette
 * chosen by level. The scene is painted back to front, so the order in which the strings are
 * joined decides what hides what. Scattered details come from generators started from the caller's
 * seed, which ties a picture to its level. Functions that take an Svg use it to make their
 * gradients, so their markup belongs in that same picture.
 */
#include "tools/art/Scenery.h"

#include <algorithm>
#include <array>

namespace art {

namespace {

std::string skyRect(Svg& svg, const Palette& p, double x, double y, double w, double h) {
    // The middle colour sits 55% of the way down, a little below the centre.
    std::string g = linGrad(svg, 0, y, 0, y + h, {{0, p.skyTop}, {0.55, p.skyMid}, {1, p.skyLow}}, true);
    return rect(x, y, w, h, g);
}

std::string stars(double x, double y, double w, double h, int n, unsigned seed) {
    Lcg r{seed};
    std::string d;
    for (int i = 0; i < n; ++i) {
        // Each star takes its draws in a fixed order: x, y, radius, then opacity. An extra draw
        // here would move every later star.
        double sx = r.range(x, x + w), sy = r.range(y, y + h), rr = r.range(0.6, 1.5);
        d += circle(sx, sy, rr, "#fff6e0", faded(r.range(0.35, 0.9)));
    }
    return d;
}

std::string sunDisc(Svg& svg, const Palette& p, double cx, double cy, double r) {
    return circle(cx, cy, r * 2.6, glowGrad(svg, p.sun, 0.55)) + circle(cx, cy, r, css(light(p.sun, 0.3)));
}

std::string hills(const Palette& p, double x0, double x1, double base, double amp, unsigned seed, Rgb c) {
    Lcg r{seed};
    std::string d = "M" + num(x0) + " " + num(base + 200);
    double step = (x1 - x0) / 8;
    d += "L" + num(x0) + " " + num(base);
    // Eight humps of equal width that return to the base line between them. A quadratic curve
    // rises only half as far as its control point, so amp 40 gives crests 6 to 20 px above the
    // base.
    for (int i = 0; i < 8; ++i) {
        double xa = x0 + step * i, xb = xa + step;
        d += "Q" + num(xa + step / 2) + " " + num(base - r.range(0.3, 1) * amp) + " " + num(xb) + " " + num(base);
    }
    d += "L" + num(x1) + " " + num(base + 200) + "Z";
    (void)p;
    return path(d, css(c));
}

}  // namespace

Palette palette(int level) {
    // The row index is the level number. A further level needs a larger array and a higher clamp
    // limit below; a row left out would be filled with default values without an error.
    static const std::array<Palette, 8> p = {{
        // 0: the shell
        {hex("#1d1240"), hex("#7a2f6e"), hex("#f29a4a"), hex("#ffd27a"), hex("#4a1f4f"), hex("#24102c"), 0, 0,
         hex("#c8302c"), hex("#2f6b3a"), hex("#d9542b")},
        {hex("#1f1446"), hex("#8a3270"), hex("#f5a04c"), hex("#ffd77e"), hex("#502552"), hex("#26112e"), 0, 0,
         hex("#c8302c"), hex("#2e6a8c"), hex("#d9542b")},
        {hex("#241046"), hex("#a03a6a"), hex("#f7b05a"), hex("#ffe08a"), hex("#5a2550"), hex("#2a102c"), -8, 0.05,
         hex("#2f8a4a"), hex("#a8322e"), hex("#c43d5a")},
        {hex("#18153f"), hex("#6c2e78"), hex("#ee8a44"), hex("#ffc872"), hex("#3f2255"), hex("#1c0f2e"), 6, -0.05,
         hex("#2f5fb0"), hex("#c9862a"), hex("#d9742b")},
        {hex("#2a1238"), hex("#a8424e"), hex("#f7c060"), hex("#fff0a0"), hex("#60283c"), hex("#2c0f22"), 12, 0.08,
         hex("#e07a1f"), hex("#5b2f8a"), hex("#cf6a1c")},
        {hex("#110f3a"), hex("#53307e"), hex("#e07a5c"), hex("#ffbf8a"), hex("#33235c"), hex("#160d30"), -14, -0.08,
         hex("#7b3fb8"), hex("#2f8a6a"), hex("#d04a6a")},
        {hex("#0f1a40"), hex("#3f4a86"), hex("#e58a5a"), hex("#ffd0a0"), hex("#2a3360"), hex("#0f1230"), -22, -0.02,
         hex("#1f8f8a"), hex("#b83a6a"), hex("#2a8a9a")},
        {hex("#280c2c"), hex("#8c1f3a"), hex("#f08040"), hex("#ffcc66"), hex("#4f1a2c"), hex("#240a1a"), 18, 0,
         hex("#d0457a"), hex("#2a6a8c"), hex("#c8402a")},
    }};
    // Levels outside the table take the nearest row: -1 gives row 0 and 9 gives row 7.
    return p.at(static_cast<size_t>(std::clamp(level, 0, 7)));
}

// A tiered pagoda tower: a base and n shrinking roofs, standing on (cx, ground).
std::string pagoda(double cx, double ground, double w, int tiers, Rgb c) {
    // All parts share one path and run the same way round, so where they overlap SVG's default
    // fill rule keeps them solid. The total height is w * (0.45 + 0.23 * tiers + 0.3): 171 for w
    // 90 and 5 tiers.
    std::string d;
    double baseH = w * 0.45;
    d += "M" + num(cx - w * 0.35) + " " + num(ground) + "L" + num(cx - w * 0.35) + " " + num(ground - baseH) + "L" +
         num(cx + w * 0.35) + " " + num(ground - baseH) + "L" + num(cx + w * 0.35) + " " + num(ground) + "Z";
    double y = ground - baseH, rw = w;
    for (int i = 0; i < tiers; ++i) {
        double th = w * 0.16;
        d += "M" + num(cx - rw / 2) + " " + num(y) + "L" + num(cx - rw * 0.32) + " " + num(y - th) + "L" +
             num(cx + rw * 0.32) + " " + num(y - th) + "L" + num(cx + rw / 2) + " " + num(y) + "Z";
        // The wall above the roof starts 0.5 px inside it, so no hairline shows between them.
        d += "M" + num(cx - rw * 0.18) + " " + num(y - th + 0.5) + "L" + num(cx - rw * 0.18) + " " +
             num(y - th - w * 0.07) + "L" + num(cx + rw * 0.18) + " " + num(y - th - w * 0.07) + "L" +
             num(cx + rw * 0.18) + " " + num(y - th + 0.5) + "Z";
        y -= th + w * 0.07;
        // Only the widths shrink; each tier keeps the same height, taken from w.
        rw *= 0.8;
    }
    d += "M" + num(cx - 1.5) + " " + num(y + 1) + "L" + num(cx) + " " + num(y - w * 0.3) + "L" + num(cx + 1.5) + " " +
         num(y + 1) + "Z";
    return path(d, css(c));
}

// A split gate: two stepped towers with a gap between them, centred on cx.
std::string splitGate(double cx, double ground, double h, Rgb c) {
    std::string d;
    // The whole gate is 1.02 h wide. For cx 620 and h 230 the gap is 41.4 and each tower 96.6, so
    // the right one runs from x 640.7 to 737.3.
    double gap = h * 0.18, w = h * 0.42;
    for (int side : {-1, 1}) {
        double inner = cx + side * gap / 2, outer = inner + side * w;
        auto X = [&](double t) { return num(inner + (outer - inner) * t); };
        // Steps narrow towards the top; the inner edge stays straight, as if cut.
        d += "M" + X(0) + " " + num(ground) + "L" + X(0) + " " + num(ground - h);
        // Pairs of distance outward (0 inner edge, 1 outer) and height as a share of h. The last
        // pair reaches the ground, and Z closes the tower along it.
        double steps[][2] = {{0.25, 1.0}, {0.25, 0.9},  {0.45, 0.9}, {0.45, 0.76}, {0.62, 0.76}, {0.62, 0.6},
                             {0.78, 0.6}, {0.78, 0.42}, {0.9, 0.42}, {0.9, 0.2},   {1, 0.2},     {1, 0}};
        for (auto& s : steps) d += "L" + X(s[0]) + " " + num(ground - h * s[1]);
        d += "Z";
    }
    return path(d, css(c));
}

// A tall curved bamboo pole with a hanging ornament, from (x, ground), bending right (dir 1) or left.
std::string festivalPole(double x, double ground, double h, int dir, Rgb c, Rgb deco) {
    // dir must be 1 or -1, as it also scales the reach. The control point lies slightly behind the
    // foot at full height, so the pole rises nearly straight before it bends. From (470, 410) with
    // h 250 and dir 1 the tip is at (582.5, 180).
    double tx = x + dir * h * 0.45, ty = ground - h * 0.92;
    std::string s = path("M" + num(x) + " " + num(ground) + "Q" + num(x - dir * h * 0.05) + " " + num(ground - h) +
                             " " + num(tx) + " " + num(ty),
                         "none", stroke(css(c), std::max(2.0, h * 0.02)));
    // Tassels hanging from the bent tip.
    for (int i = 0; i < 3; ++i) {
        double px = tx - dir * i * h * 0.05, py = ty + i * h * 0.015;
        s += path("M" + num(px) + " " + num(py) + "L" + num(px) + " " + num(py + h * 0.12), "none",
                  stroke(css(deco), 1.6));
    }
    s += circle(tx, ty + h * 0.14, h * 0.025, css(deco));
    return s;
}

// A paper lantern hanging at (cx, cy) with its glow.
std::string lantern(Svg& svg, double cx, double cy, double size, Rgb c, double glow) {
    std::string s;
    if (glow > 0) s += circle(cx, cy, size * 2.2, glowGrad(svg, light(c, 0.3), 0.5 * glow));
    // The cord ends inside the body, which is drawn over it, so the two always meet. Its top, 1.5
    // sizes above cy, is the point lanternString hangs from.
    s += path("M" + num(cx) + " " + num(cy - size * 1.5) + "L" + num(cx) + " " + num(cy - size * 0.8), "none",
              stroke("#2a1020", 1));
    s += "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(size * 0.75) + "\" ry=\"" + num(size) +
         "\" fill=\"" + css(c) + "\" " + stroke(css(dark(c, 0.4)), 1) + "/>";
    s += "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(size * 0.3) + "\" ry=\"" +
         num(size * 0.8) + "\" fill=\"" + css(light(c, 0.55)) + "\" " + faded(0.7) + "/>";
    s += rect(cx - size * 0.4, cy - size * 1.05, size * 0.8, size * 0.25, "#2a1020");
    s += rect(cx - size * 0.4, cy + size * 0.8, size * 0.8, size * 0.25, "#2a1020");
    return s;
}

// A string of lanterns sagging between two points.
std::string lanternString(Svg& svg, double xa, double ya, double xb, double yb, int n, double size,
                          const std::vector<Rgb>& colours) {
    // The control point is lowered by twice the sag because the curve's middle drops half as far.
    // From x 505 to 744 the middle hangs 28.68 px below the straight line. With xb left of xa the
    // sag turns negative and the string arches upwards.
    double sag = (xb - xa) * 0.12;
    std::string s = path("M" + num(xa) + " " + num(ya) + "Q" + num((xa + xb) / 2) + " " + num((ya + yb) / 2 + 2 * sag) +
                             " " + num(xb) + " " + num(yb),
                         "none", stroke("#2a1020", 1.2));
    for (int i = 1; i <= n; ++i) {
        // Dividing by n + 1 keeps both ends bare: 4 lanterns hang at t 0.2, 0.4, 0.6 and 0.8.
        double t = static_cast<double>(i) / (n + 1);
        double x = (1 - t) * (1 - t) * xa + 2 * t * (1 - t) * (xa + xb) / 2 + t * t * xb;
        double y = (1 - t) * (1 - t) * ya + 2 * t * (1 - t) * ((ya + yb) / 2 + 2 * sag) + t * t * yb;
        // Counting from 1 gives the first lantern the second colour when there are several. The
        // list must not be empty, since its size is the divisor.
        s += lantern(svg, x, y + size * 1.5, size, colours[static_cast<size_t>(i) % colours.size()]);
    }
    return s;
}

// The dusk scene shared by backgrounds: sky, sun, stars, hills, temples, poles.
// The horizon lies at `ground`; x0..x1 is the width to fill.
std::string duskScene(Svg& svg, const Palette& p, double x0, double y0, double x1, double ground, unsigned seed,
                      double sunX, bool temples) {
    double w = x1 - x0;
    std::string s = skyRect(svg, p, x0, y0, w, ground - y0 + 10);
    // Continues in the gradient's lowest colour, so no seam shows where the sky ends 10 px below
    // the horizon.
    s += rect(x0, ground + 10, w, 400, css(p.skyLow));
    s += stars(x0, y0, w, (ground - y0) * 0.45, static_cast<int>(w / 18), seed);
    // The disc reaches 50 px above the ground, and the far hills drawn next crest between 36 and
    // 50, so only its top shows in the dips, with the glow around it.
    s += sunDisc(svg, p, sunX, ground - 12, 38);
    s += hills(p, x0, x1, ground - 30, 40, seed + 1, mix(p.hills, p.skyLow, 0.35));
    if (temples) {
        // A generator of its own, so switching temples on leaves the stars and hills as they were.
        Lcg r{seed + 7};
        for (double x = x0 + 60; x < x1 - 40; x += r.range(150, 260)) {
            if (r.next() < 0.5)
                s += pagoda(x, ground - 6, r.range(50, 80), 3 + static_cast<int>(r.range(0, 4)), p.hills);
            else
                s += splitGate(x, ground - 6, r.range(70, 110), p.hills);
        }
    }
    // Drawn last, so that its crests overlap the feet of the temples.
    s += hills(p, x0, x1, ground, 22, seed + 2, p.silhouette);
    return s;
}

}  // namespace art
