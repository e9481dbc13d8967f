// Writes every symbol table and SVG picture under assets/: the shell's folder and,
// for each level, its title menu, heads-up display, gallery scroll, buttons, ending
// and the pictures of its bodies, drawn from the level's own polygons.
//
// Usage: zelvo-make-art [assets-folder]   (default: the assets/ beside tools/)
// The output depends on nothing but this file and the level data, so running it
// again rewrites the same bytes; stale .svg files of a folder are removed.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "levels/Levels.h"

namespace {

using zelvo::LevelData;
using zelvo::Point;
namespace fs = std::filesystem;

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------- numbers, colours

std::string num(double v) {
    if (std::fabs(v) < 0.005) v = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

struct Rgb {
    double r, g, b;  // 0..1
};

Rgb hex(const char* h) {
    unsigned v = 0;
    std::sscanf(h + 1, "%x", &v);
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

std::string css(Rgb c) {
    auto q = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", q(c.r), q(c.g), q(c.b));
    return buf;
}

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb light(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
Rgb dark(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

// Turns a colour's hue by deg degrees (rotation about the grey axis).
Rgb hueTurn(Rgb c, double deg) {
    double a = deg * kPi / 180, cs = std::cos(a), sn = std::sin(a), k = 1.0 / 3, s3 = std::sqrt(k);
    auto m = [&](double x, double y, double z) {
        return x * (cs + (1 - cs) * k) + y * (k * (1 - cs) - s3 * sn) + z * (k * (1 - cs) + s3 * sn);
    };
    return {m(c.r, c.g, c.b), m(c.g, c.b, c.r), m(c.b, c.r, c.g)};
}

// Deterministic pseudo-random numbers for stars, grain and sparkles.
struct Lcg {
    unsigned long long s;
    double next() {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>((s >> 33) & 0xffffff) / 16777216.0;
    }
    double range(double a, double b) { return a + (b - a) * next(); }
};

// ---------------------------------------------------------------- SVG documents

struct Svg {
    Svg(double ax0, double ay0, double ax1, double ay1) : x0(ax0), y0(ay0), x1(ax1), y1(ay1) {}
    double x0, y0, x1, y1;
    std::string defs;
    std::string body;
    int ids = 0;

    std::string id(const char* stem) { return std::string(stem) + std::to_string(++ids); }
    Svg& operator<<(const std::string& s) {
        body += s;
        return *this;
    }
    std::string text() const {
        std::string w = num(x1 - x0), h = num(y1 - y0);
        std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
                        "\" viewBox=\"" + num(x0) + " " + num(y0) + " " + w + " " + h + "\">\n";
        if (!defs.empty()) s += "<defs>" + defs + "</defs>\n";
        return s + body + "</svg>\n";
    }
};

std::string linGrad(Svg& svg, double x1, double y1, double x2, double y2,
                    std::initializer_list<std::pair<double, Rgb>> stops, bool user = false) {
    std::string id = svg.id("g");
    svg.defs += "<linearGradient id=\"" + id + "\" x1=\"" + num(x1) + "\" y1=\"" + num(y1) + "\" x2=\"" +
                num(x2) + "\" y2=\"" + num(y2) + "\"" + (user ? " gradientUnits=\"userSpaceOnUse\"" : "") + ">";
    for (auto& [o, c] : stops) svg.defs += "<stop offset=\"" + num(o) + "\" stop-color=\"" + css(c) + "\"/>";
    svg.defs += "</linearGradient>";
    return "url(#" + id + ")";
}

// A radial glow from colour c at the centre to transparent at the rim.
std::string glowGrad(Svg& svg, Rgb c, double opacity = 1) {
    std::string id = svg.id("r");
    svg.defs += "<radialGradient id=\"" + id + "\"><stop offset=\"0\" stop-color=\"" + css(c) +
                "\" stop-opacity=\"" + num(opacity) + "\"/><stop offset=\"1\" stop-color=\"" + css(c) +
                "\" stop-opacity=\"0\"/></radialGradient>";
    return "url(#" + id + ")";
}

std::string polyPath(std::span<const Point> p) {
    std::string d;
    for (size_t i = 0; i < p.size(); ++i) d += (i ? "L" : "M") + num(p[i].x) + " " + num(p[i].y);
    return d + "Z";
}

std::string rect(double x, double y, double w, double h, const std::string& fill, double rx = 0,
                 const std::string& extra = "") {
    std::string s = "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" +
                    num(h) + "\"";
    if (rx > 0) s += " rx=\"" + num(rx) + "\"";
    return s + " fill=\"" + fill + "\"" + (extra.empty() ? "" : " " + extra) + "/>";
}

std::string circle(double cx, double cy, double r, const std::string& fill, const std::string& extra = "") {
    return "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\" fill=\"" + fill + "\"" +
           (extra.empty() ? "" : " " + extra) + "/>";
}

std::string path(const std::string& d, const std::string& fill, const std::string& extra = "") {
    return "<path d=\"" + d + "\" fill=\"" + fill + "\"" + (extra.empty() ? "" : " " + extra) + "/>";
}

std::string stroke(const std::string& colour, double w, double opacity = 1) {
    std::string s = "stroke=\"" + colour + "\" stroke-width=\"" + num(w) +
                    "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    if (opacity < 1) s += " stroke-opacity=\"" + num(opacity) + "\"";
    return s;
}

// ---------------------------------------------------------------- lettering
// Labels are drawn as strokes of a small rounded capital alphabet, so they look the
// same on every machine, whatever fonts it has. Glyphs: cap height 10, baseline y 10.

struct Glyph {
    double width;
    const char* d;  // absolute M/L/C commands, Z allowed
};

const std::map<char, Glyph>& glyphs() {
    static const std::map<char, Glyph> g = {
        {'A', {6, "M0 10L3 0L6 10M1.1 6.6L4.9 6.6"}},
        {'B', {5.6, "M0 10L0 0L3.3 0C5.9 0 5.9 4.8 3.3 4.8L0 4.8M3.3 4.8C6.3 4.8 6.3 10 3.3 10L0 10"}},
        {'C', {5.8, "M5.8 2.2C4.6 -0.7 0 -0.7 0 5C0 10.7 4.6 10.7 5.8 7.8"}},
        {'D', {5.8, "M0 0L0 10L2.4 10C6.5 10 6.5 0 2.4 0Z"}},
        {'E', {5, "M5 0L0 0L0 10L5 10M0 5L4 5"}},
        {'F', {5, "M5 0L0 0L0 10M0 5L4 5"}},
        {'G', {6, "M5.8 2.2C4.6 -0.7 0 -0.7 0 5C0 10.7 6 10.7 6 6.2L6 5.6L3.4 5.6"}},
        {'H', {6, "M0 0L0 10M6 0L6 10M0 5L6 5"}},
        {'I', {0, "M0 0L0 10"}},
        {'J', {5, "M5 0L5 7C5 10.9 0 10.9 0 7.6"}},
        {'K', {5.6, "M0 0L0 10M5.4 0L0 6.2M1.9 4.1L5.8 10"}},
        {'L', {5, "M0 0L0 10L5 10"}},
        {'M', {7.4, "M0 10L0 0L3.7 6.6L7.4 0L7.4 10"}},
        {'N', {6, "M0 10L0 0L6 10L6 0"}},
        {'O', {6.4, "M3.2 0C4.97 0 6.4 2.24 6.4 5C6.4 7.76 4.97 10 3.2 10C1.43 10 0 7.76 0 5C0 2.24 1.43 0 3.2 0Z"}},
        {'P', {5.6, "M0 10L0 0L3.3 0C6.2 0 6.2 5.4 3.3 5.4L0 5.4"}},
        {'Q', {6.4, "M3.2 0C4.97 0 6.4 2.24 6.4 5C6.4 7.76 4.97 10 3.2 10C1.43 10 0 7.76 0 5C0 2.24 1.43 0 3.2 0ZM4 7.2L6.5 10.6"}},
        {'R', {5.8, "M0 10L0 0L3.3 0C6.2 0 6.2 5.4 3.3 5.4L0 5.4M3 5.4L5.8 10"}},
        {'S', {5.6, "M5.4 1.9C4.4 -0.5 0.3 -0.6 0.3 2.6C0.3 5.5 5.6 4.6 5.6 7.4C5.6 10.7 1 10.7 0 8.1"}},
        {'T', {6, "M0 0L6 0M3 0L3 10"}},
        {'U', {6, "M0 0L0 6.8C0 10.9 6 10.9 6 6.8L6 0"}},
        {'V', {6, "M0 0L3 10L6 0"}},
        {'W', {8.4, "M0 0L2.1 10L4.2 3L6.3 10L8.4 0"}},
        {'X', {6, "M0 0L6 10M6 0L0 10"}},
        {'Y', {6, "M0 0L3 5L6 0M3 5L3 10"}},
        {'Z', {6, "M0 0L6 0L0 10L6 10"}},
        {'0', {5.6, "M2.8 0C4.35 0 5.6 2.24 5.6 5C5.6 7.76 4.35 10 2.8 10C1.25 10 0 7.76 0 5C0 2.24 1.25 0 2.8 0Z"}},
        {'1', {3, "M0 2.2L2.4 0L2.4 10"}},
        {'2', {5.7, "M0.3 2.5C0.8 -0.8 5.5 -0.8 5.5 2.8C5.5 5.1 0 7.4 0 10L5.7 10"}},
        {'3', {5.7, "M0.3 1.5C1.5 -0.6 5.4 -0.5 5.4 2.6C5.4 4.6 3.6 5 2.3 5C4 5 5.7 5.6 5.7 7.5C5.7 10.7 1.2 10.7 0 8.5"}},
        {'4', {6, "M4.3 10L4.3 0L0 7L6 7"}},
        {'5', {5.7, "M5.3 0L0.8 0L0.3 4.6C2.5 3.2 5.7 3.8 5.7 7C5.7 10.7 1.2 10.7 0 8.6"}},
        {'6', {5.7, "M5 0.8C2 -0.8 0 2 0 6C0 10.8 5.7 10.8 5.7 7C5.7 3.6 1 3.6 0 6.3"}},
        {'7', {5.7, "M0 0L5.7 0L2 10"}},
        {'8', {5.7, "M2.85 4.8C-0.2 4.8 -0.2 0 2.85 0C5.9 0 5.9 4.8 2.85 4.8C-0.5 4.8 -0.5 10 2.85 10C6.2 10 6.2 4.8 2.85 4.8Z"}},
        {'9', {5.7, "M5.7 3.7C4.7 6.4 0 6.4 0 3C0 -0.8 5.7 -0.8 5.7 4C5.7 8 3.7 10.8 0.7 9.2"}},
        {'!', {0, "M0 0L0 6.6M0 9.9L0 10"}},
        {'?', {5.4, "M0 2.5C0 -0.8 5.4 -0.8 5.4 2.5C5.4 4.6 2.7 4.8 2.7 7M2.7 9.9L2.7 10"}},
        {'.', {0, "M0 9.9L0 10"}},
        {':', {0, "M0 3L0 3.1M0 9.9L0 10"}},
        {'-', {4, "M0 5.6L4 5.6"}},
        {'\'', {0, "M0 0L0 3"}},
        {' ', {2.6, ""}},
    };
    return g;
}

// Maps a glyph path into pixels: scale s, offset (ox, oy).
std::string mapPath(const char* d, double s, double ox, double oy) {
    std::string out;
    std::string_view v = d;
    size_t i = 0;
    bool isX = true;
    while (i < v.size()) {
        char c = v[i];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            out += c;
            isX = true;
            ++i;
        } else if (c == ' ' || c == ',') {
            ++i;
        } else {
            size_t j = i + 1;
            while (j < v.size() && (std::isdigit(static_cast<unsigned char>(v[j])) || v[j] == '.')) ++j;
            double val = std::stod(std::string(v.substr(i, j - i)));
            if (!out.empty() && !std::isalpha(static_cast<unsigned char>(out.back()))) out += ' ';
            out += num(isX ? ox + val * s : oy + val * s);
            isX = !isX;
            i = j;
        }
    }
    return out;
}

double textWidthUnits(std::string_view t) {
    double w = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        auto it = glyphs().find(t[i]);
        w += it == glyphs().end() ? 4 : it->second.width;
        if (i + 1 < t.size()) w += 2.3;
    }
    return w;
}

struct TextStyle {
    Rgb fill{1, 0.96, 0.86};
    Rgb edge{0.2, 0.06, 0.1};
    double weight = 0.2;  // stroke width / cap height
    double edgeWidth = 0;  // extra outline in px (0: none)
};

// Centred text: cx is the middle, cy the middle of the capitals, cap the cap height.
std::string label(std::string_view t, double cx, double cy, double cap, const TextStyle& st = {}) {
    double s = cap / 10;
    double x = cx - textWidthUnits(t) * s / 2, y = cy - cap / 2;
    std::string d;
    for (char c : t) {
        auto it = glyphs().find(c);
        if (it == glyphs().end()) it = glyphs().find('?');
        d += mapPath(it->second.d, s, x, y);
        x += (it->second.width + 2.3) * s;
    }
    double w = cap * st.weight;
    std::string out;
    if (st.edgeWidth > 0) out += path(d, "none", stroke(css(st.edge), w + 2 * st.edgeWidth));
    return out + path(d, "none", stroke(css(st.fill), w));
}

// ---------------------------------------------------------------- palettes

// One level's colours: its sky at dusk, its woods and stones, its figure's paint.
struct Palette {
    Rgb skyTop, skyMid, skyLow, sun, hills, silhouette;
    double woodTurn;    // hue turn of the woods, degrees
    double woodLight;   // lightening (+) or darkening (-) of the woods
    Rgb skin;           // the festival figure's painted skin
    Rgb cloth;          // its sash and garments
    Rgb accent;         // buttons and banners
};

Palette palette(int level) {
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
    return p.at(static_cast<size_t>(std::clamp(level, 0, 7)));
}

const Rgb kGold = hex("#f2c14e");
const Rgb kInk = hex("#2a1020");
const Rgb kCream = hex("#fff4dc");

// The title banner's middle on screen: over the menu buttons (x 150), clear of the gallery scroll (x 420).
constexpr double kBannerCentreX = 190;

// The scroll unrolls for about half a second at 30 ticks a second and stops open.
constexpr int kScrollFrames = 15;
constexpr int kScrollOpenFrame = 13;  // the first open frame, on which the figure appears

// ---------------------------------------------------------------- scenery

std::string skyRect(Svg& svg, const Palette& p, double x, double y, double w, double h) {
    std::string g = linGrad(svg, 0, y, 0, y + h, {{0, p.skyTop}, {0.55, p.skyMid}, {1, p.skyLow}}, true);
    return rect(x, y, w, h, g);
}

std::string stars(double x, double y, double w, double h, int n, unsigned seed) {
    Lcg r{seed};
    std::string d;
    for (int i = 0; i < n; ++i) {
        double sx = r.range(x, x + w), sy = r.range(y, y + h), rr = r.range(0.6, 1.5);
        d += circle(sx, sy, rr, "#fff6e0", "opacity=\"" + num(r.range(0.35, 0.9)) + "\"");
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
    for (int i = 0; i < 8; ++i) {
        double xa = x0 + step * i, xb = xa + step;
        d += "Q" + num(xa + step / 2) + " " + num(base - r.range(0.3, 1) * amp) + " " + num(xb) + " " + num(base);
    }
    d += "L" + num(x1) + " " + num(base + 200) + "Z";
    (void)p;
    return path(d, css(c));
}

// A tiered pagoda tower: a base and n shrinking roofs, standing on (cx, ground).
std::string pagoda(double cx, double ground, double w, int tiers, Rgb c) {
    std::string d;
    double baseH = w * 0.45;
    d += "M" + num(cx - w * 0.35) + " " + num(ground) + "L" + num(cx - w * 0.35) + " " + num(ground - baseH) + "L" +
         num(cx + w * 0.35) + " " + num(ground - baseH) + "L" + num(cx + w * 0.35) + " " + num(ground) + "Z";
    double y = ground - baseH, rw = w;
    for (int i = 0; i < tiers; ++i) {
        double th = w * 0.16;
        d += "M" + num(cx - rw / 2) + " " + num(y) + "L" + num(cx - rw * 0.32) + " " + num(y - th) + "L" +
             num(cx + rw * 0.32) + " " + num(y - th) + "L" + num(cx + rw / 2) + " " + num(y) + "Z";
        d += "M" + num(cx - rw * 0.18) + " " + num(y - th + 0.5) + "L" + num(cx - rw * 0.18) + " " +
             num(y - th - w * 0.07) + "L" + num(cx + rw * 0.18) + " " + num(y - th - w * 0.07) + "L" +
             num(cx + rw * 0.18) + " " + num(y - th + 0.5) + "Z";
        y -= th + w * 0.07;
        rw *= 0.8;
    }
    d += "M" + num(cx - 1.5) + " " + num(y + 1) + "L" + num(cx) + " " + num(y - w * 0.3) + "L" + num(cx + 1.5) + " " +
         num(y + 1) + "Z";
    return path(d, css(c));
}

// A split gate: two stepped towers with a gap between them, centred on cx.
std::string splitGate(double cx, double ground, double h, Rgb c) {
    std::string d;
    double gap = h * 0.18, w = h * 0.42;
    for (int side : {-1, 1}) {
        double inner = cx + side * gap / 2, outer = inner + side * w;
        auto X = [&](double t) { return num(inner + (outer - inner) * t); };
        // Steps narrow towards the top; the inner edge stays straight, as if cut.
        d += "M" + X(0) + " " + num(ground) + "L" + X(0) + " " + num(ground - h);
        double steps[][2] = {{0.25, 1.0}, {0.25, 0.9}, {0.45, 0.9}, {0.45, 0.76}, {0.62, 0.76}, {0.62, 0.6},
                             {0.78, 0.6}, {0.78, 0.42}, {0.9, 0.42}, {0.9, 0.2}, {1, 0.2}, {1, 0}};
        for (auto& s : steps) d += "L" + X(s[0]) + " " + num(ground - h * s[1]);
        d += "Z";
    }
    return path(d, css(c));
}

// A tall curved bamboo pole with a hanging ornament, from (x, ground), bending right (dir 1) or left.
std::string festivalPole(double x, double ground, double h, int dir, Rgb c, Rgb deco) {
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
std::string lantern(Svg& svg, double cx, double cy, double size, Rgb c, double glow = 1) {
    std::string s;
    if (glow > 0) s += circle(cx, cy, size * 2.2, glowGrad(svg, light(c, 0.3), 0.5 * glow));
    s += path("M" + num(cx) + " " + num(cy - size * 1.5) + "L" + num(cx) + " " + num(cy - size * 0.8), "none",
              stroke("#2a1020", 1));
    s += "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(size * 0.75) + "\" ry=\"" +
         num(size) + "\" fill=\"" + css(c) + "\" " + stroke(css(dark(c, 0.4)), 1) + "/>";
    s += "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(size * 0.3) + "\" ry=\"" +
         num(size * 0.8) + "\" fill=\"" + css(light(c, 0.55)) + "\" opacity=\"0.7\"/>";
    s += rect(cx - size * 0.4, cy - size * 1.05, size * 0.8, size * 0.25, "#2a1020");
    s += rect(cx - size * 0.4, cy + size * 0.8, size * 0.8, size * 0.25, "#2a1020");
    return s;
}

// A string of lanterns sagging between two points.
std::string lanternString(Svg& svg, double xa, double ya, double xb, double yb, int n, double size,
                          const std::vector<Rgb>& colours) {
    double sag = (xb - xa) * 0.12;
    std::string s = path("M" + num(xa) + " " + num(ya) + "Q" + num((xa + xb) / 2) + " " + num((ya + yb) / 2 + 2 * sag) +
                             " " + num(xb) + " " + num(yb),
                         "none", stroke("#2a1020", 1.2));
    for (int i = 1; i <= n; ++i) {
        double t = static_cast<double>(i) / (n + 1);
        double x = (1 - t) * (1 - t) * xa + 2 * t * (1 - t) * (xa + xb) / 2 + t * t * xb;
        double y = (1 - t) * (1 - t) * ya + 2 * t * (1 - t) * ((ya + yb) / 2 + 2 * sag) + t * t * yb;
        s += lantern(svg, x, y + size * 1.5, size, colours[static_cast<size_t>(i) % colours.size()]);
    }
    return s;
}

// The dusk scene shared by backgrounds: sky, sun, stars, hills, temples, poles.
// The horizon lies at `ground`; x0..x1 is the width to fill.
std::string duskScene(Svg& svg, const Palette& p, double x0, double y0, double x1, double ground, unsigned seed,
                      double sunX, bool temples = true) {
    double w = x1 - x0;
    std::string s = skyRect(svg, p, x0, y0, w, ground - y0 + 10);
    s += rect(x0, ground + 10, w, 400, css(p.skyLow));
    s += stars(x0, y0, w, (ground - y0) * 0.45, static_cast<int>(w / 18), seed);
    s += sunDisc(svg, p, sunX, ground - 12, 38);
    s += hills(p, x0, x1, ground - 30, 40, seed + 1, mix(p.hills, p.skyLow, 0.35));
    if (temples) {
        Lcg r{seed + 7};
        for (double x = x0 + 60; x < x1 - 40; x += r.range(150, 260)) {
            if (r.next() < 0.5)
                s += pagoda(x, ground - 6, r.range(50, 80), 3 + static_cast<int>(r.range(0, 4)), p.hills);
            else
                s += splitGate(x, ground - 6, r.range(70, 110), p.hills);
        }
    }
    s += hills(p, x0, x1, ground, 22, seed + 2, p.silhouette);
    return s;
}

// ---------------------------------------------------------------- buttons and panels

enum class Tone { Warm, Violet, Green, Stone, Red };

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
    s += rect(-w / 2 + 1, -h / 2 + 3, w - 2, h - 3, css(dark(c, 0.65)), r);  // drop shadow inside bounds
    s += rect(-w / 2 + 1, -h / 2 + 1, w - 2, h - 4, g, r, stroke(css(kInk), 2));
    s += rect(-w / 2 + 4, -h / 2 + 4, w - 8, h - 10, "none", r * 0.75, stroke(css(kGold), 1.5, 0.9));
    s += rect(-w / 2 + 8, -h / 2 + 5, w - 16, (h - 10) * 0.35, "#ffffff", r * 0.5, "opacity=\"0.18\"");
    return s;
}

std::string buttonSvg(const Palette& p, double w, double h, std::string_view text, Tone tone, double cap = 0) {
    Svg svg{-w / 2, -h / 2, w / 2, h / 2};
    svg << buttonShape(svg, w, h, toneColour(tone, p));
    if (cap <= 0) cap = std::min(h * 0.4, (w - 26) / (textWidthUnits(text) / 10 + 0.2));
    TextStyle st;
    st.edgeWidth = 1.4;
    svg << label(text, 0, -1.5, cap, st);
    return svg.text();
}

// A carved wooden board with gold trim, x0,y0 .. x1,y1.
std::string woodBoard(Svg& svg, double x0, double y0, double x1, double y1, Rgb wood, double rx = 10) {
    std::string g = linGrad(svg, 0, 0, 0, 1, {{0, light(wood, 0.15)}, {1, dark(wood, 0.25)}});
    std::string s = rect(x0 + 1, y0 + 1, x1 - x0 - 2, y1 - y0 - 2, g, rx, stroke(css(kInk), 2));
    s += rect(x0 + 5, y0 + 5, x1 - x0 - 10, y1 - y0 - 10, "none", rx * 0.7, stroke(css(kGold), 1.5, 0.85));
    return s;
}

// ---------------------------------------------------------------- bodies: blocks

struct Box {
    double w, h;
};
Box bboxOf(std::span<const Point> p) {
    Box b{0, 0};
    for (auto& v : p) b = {std::max(b.w, v.x), std::max(b.h, v.y)};
    return b;
}

bool isRect(std::span<const Point> p) {
    if (p.size() != 4) return false;
    Box b = bboxOf(p);
    for (auto& v : p)
        if (!((v.x == 0 || v.x == b.w) && (v.y == 0 || v.y == b.h))) return false;
    return true;
}

// The polygon moved d px inwards (convex, either winding).
std::vector<Point> inset(std::span<const Point> p, double d) {
    size_t n = p.size();
    double area = 0;
    for (size_t i = 0; i < n; ++i) area += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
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
    for (size_t i = 0; i < n; ++i) {
        const Line& l1 = lines[(i + n - 1) % n];
        const Line& l2 = lines[i];
        double den = l1.dx * l2.dy - l1.dy * l2.dx;
        double t = ((l2.px - l1.px) * l2.dy - (l2.py - l1.py) * l2.dx) / den;
        out.push_back({l1.px + l1.dx * t, l1.py + l1.dy * t});
    }
    return out;
}

enum class Material { Wood, Teak, DarkWood, Sandstone, FixedStone };

Material materialOf(std::string_view symbol) {
    if (symbol == "kotak2Sprite") return Material::Sandstone;
    if (symbol == "kotak4Sprite") return Material::Teak;
    if (symbol == "kotak6Sprite") return Material::DarkWood;
    if (symbol == "kotak5Sprite") return Material::FixedStone;
    return Material::Wood;
}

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

// A carved four-petal rosette at (cx, cy), radius r.
std::string rosette(double cx, double cy, double r, Rgb c) {
    std::string d;
    for (int i = 0; i < 4; ++i) {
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
        auto P = [&](double t, double off) {
            return along ? num(t) + " " + num(off) : num(off) + " " + num(t);
        };
        d += "M" + P(0, o) + "Q" + P(len * 0.25, o + a) + " " + P(len * 0.5, o) + "T" + P(len, o);
    }
    return path(d, "none", stroke(css(c), 0.8, 0.55));
}

// A block: carved wood or stone by its symbol, its ornament by its shape.
std::string blockArt(Svg& svg, std::string_view symbol, std::span<const Point> poly, const Palette& p,
                     unsigned seed) {
    Box b = bboxOf(poly);
    Material m = materialOf(symbol);
    Rgb base = materialColour(m, p);
    std::string clip = svg.id("c");
    std::string d = polyPath(poly);
    svg.defs += "<clipPath id=\"" + clip + "\"><path d=\"" + d + "\"/></clipPath>";
    std::string fill = linGrad(svg, 0, 0, 0.3, 1, {{0, light(base, 0.18)}, {1, dark(base, 0.22)}});
    std::string s = path(d, fill);
    std::string in = "<g clip-path=\"url(#" + clip + ")\">";
    bool rectShape = isRect(poly);
    double minSide = std::min(b.w, b.h);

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
        for (double x = 18; x < b.w - 14; x += 14) in += circle(x, b.h * 0.5, 1.6, css(hex("#8c92ab")));
        in += rect(0, 0, b.w, 2.2, "#ffffff", 0, "opacity=\"0.18\"");
        s += in + "</g>";
        s += path(d, "none", stroke(css(hex("#0d0e16")), 2));
        return s;
    }

    Rgb carve = dark(base, 0.35), hi = light(base, 0.4);
    bool stone = m == Material::Sandstone;
    if (!stone) in += grain(b, dark(base, 0.3), seed);
    else {
        Lcg r{seed};
        for (int i = 0; i < static_cast<int>(b.w * b.h / 260) + 2; ++i)
            in += circle(r.range(0, b.w), r.range(0, b.h), r.range(0.5, 1.3), css(dark(base, 0.2)), "opacity=\"0.6\"");
    }
    // Bevel: a light inner edge at the top left, a dark one at the bottom right.
    auto bevel = inset(poly, 2.6);
    in += path(polyPath(bevel), "none", stroke(css(hi), 1.2, 0.7));
    auto frame = inset(poly, std::min(6.0, minSide * 0.18));
    if (rectShape && b.w >= 2.5 * b.h) {
        // Plank: carved bands near both ends and a lozenge chain in the middle.
        for (double x : {b.w * 0.1, b.w * 0.9}) {
            in += rect(x - 2.5, 3, 1.6, b.h - 6, css(carve));
            in += rect(x + 0.9, 3, 1.6, b.h - 6, css(carve));
        }
        double cy = b.h / 2, dh = b.h * 0.22;
        std::string dd;
        for (double x = b.w * 0.2; x + dh * 2 <= b.w * 0.8 + 0.1; x += dh * 2.2)
            dd += "M" + num(x) + " " + num(cy) + "L" + num(x + dh) + " " + num(cy - dh) + "L" + num(x + 2 * dh) + " " +
                  num(cy) + "L" + num(x + dh) + " " + num(cy + dh) + "Z";
        in += path(dd, css(carve), "opacity=\"0.75\"");
    } else if (rectShape && b.h >= 2 * b.w) {
        // Post: carved rings at top and bottom and a flute down the middle.
        for (double y : {b.h * 0.1, b.h * 0.9}) {
            in += rect(3, y - 2.5, b.w - 6, 1.6, css(carve));
            in += rect(3, y + 0.9, b.w - 6, 1.6, css(carve));
        }
        in += rect(b.w / 2 - 2, b.h * 0.2, 4, b.h * 0.6, css(carve), 2, "opacity=\"0.6\"");
        in += rosette(b.w / 2, b.h * 0.5, b.w * 0.22, hi);
    } else {
        // Square or many-sided piece: a carved frame and a rosette in the middle.
        in += path(polyPath(frame), "none", stroke(css(carve), 1.4, 0.8));
        double cx = 0, cy = 0;
        for (auto& v : poly) cx += v.x, cy += v.y;
        cx /= poly.size(), cy /= poly.size();
        if (poly.size() == 3) cy = b.h * 0.62;
        double r = std::min(b.w, b.h) * (poly.size() == 3 ? 0.2 : 0.26);
        in += rosette(cx, cy, r, stone ? dark(base, 0.28) : hi);
    }
    in += path(d, "none", "stroke=\"#000000\" stroke-opacity=\"0.25\" stroke-width=\"3\" transform=\"translate(1.2 1.2)\"");
    s += in + "</g>";
    s += path(d, "none", stroke(css(dark(base, 0.7)), 2));
    return s;
}

// ---------------------------------------------------------------- bodies: the festival figure

enum class FigurePiece { Head, RightHand, LeftHand, Body, RightLeg, LeftLeg };

FigurePiece pieceOf(std::string_view symbol) {
    if (symbol == "TngKananSprite") return FigurePiece::RightHand;
    if (symbol == "TngKiriSprite") return FigurePiece::LeftHand;
    if (symbol == "badanSprite") return FigurePiece::Body;
    if (symbol == "kakiKananSprite") return FigurePiece::RightLeg;
    if (symbol == "kakiKiriSprite") return FigurePiece::LeftLeg;
    return FigurePiece::Head;
}

// A strip of the black-and-white chequered festival cloth.
std::string chequer(double x, double y, double w, double h, double cell) {
    std::string s = rect(x, y, w, h, "#f4efe2");
    std::string d;
    int cols = static_cast<int>(std::ceil(w / cell)), rows = static_cast<int>(std::ceil(h / cell));
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i)
            if ((i + j) % 2 == 0)
                d += "M" + num(x + i * cell) + " " + num(y + j * cell) + "h" + num(cell) + "v" + num(cell) + "h-" +
                     num(cell) + "Z";
    return s + path(d, "#1c1518");
}

// One painted piece of the figure, drawn in the polygon's own pixels. `festive` adds
// the gold and glitter of the finished figure.
std::string pieceArt(Svg& svg, FigurePiece piece, std::span<const Point> poly, const Palette& p, bool festive) {
    Box b = bboxOf(poly);
    double w = b.w, h = b.h, u = std::min(w, h);
    Rgb skin = festive ? light(p.skin, 0.08) : p.skin;
    std::string clip = svg.id("c");
    std::string d = polyPath(poly);
    svg.defs += "<clipPath id=\"" + clip + "\"><path d=\"" + d + "\"/></clipPath>";
    std::string fill = linGrad(svg, 0, 0, 0.4, 1, {{0, light(skin, 0.25)}, {1, dark(skin, 0.2)}});
    std::string s = path(d, fill);
    std::string in = "<g clip-path=\"url(#" + clip + ")\">";
    std::string ink = css(kInk);
    std::string gold = css(kGold);
    switch (piece) {
        case FigurePiece::Head: {
            // Crown band, wild hair at the sides, bulging eyes, a grin with fangs.
            in += rect(0, 0, w, h * 0.2, gold);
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
            for (double ex : {w * 0.33, w * 0.67}) {
                in += circle(ex, h * 0.42, u * 0.14, "#fffaf0", stroke(ink, 1));
                in += circle(ex + u * 0.02, h * 0.43, u * 0.065, "#1c1518");
                in += path("M" + num(ex - u * 0.17) + " " + num(h * 0.27) + "L" + num(ex + u * 0.15) + " " +
                               num(h * 0.31),
                           "none", stroke("#1c1518", std::max(1.2, u * 0.05)));
            }
            in += circle(w / 2, h * 0.58, u * 0.07, css(dark(skin, 0.3)));
            in += path("M" + num(w * 0.22) + " " + num(h * 0.7) + "Q" + num(w / 2) + " " + num(h * 0.92) + " " +
                           num(w * 0.78) + " " + num(h * 0.7) + "Z",
                       css(hex("#5a0f18")), stroke(ink, 1));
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
            for (double x = w * 0.15; x < w; x += w * 0.23) in += circle(x, h * 0.27, u * 0.05, css(hex("#c8302c")));
            double fy = h * 0.62;
            int fingers = 4;
            for (int i = 0; i < fingers; ++i) {
                double fx = w * (0.14 + 0.72 * i / (fingers - 1));
                in += path("M" + num(fx) + " " + num(fy) + "L" + num(fx) + " " + num(h * 0.93), "none",
                           stroke(css(dark(skin, 0.35)), std::max(1.0, w * 0.05)));
                in += path("M" + num(fx - w * 0.05) + " " + num(h * 0.9) + "L" + num(fx) + " " + num(h) + "L" +
                               num(fx + w * 0.05) + " " + num(h * 0.9) + "Z",
                           "#fffaf0");
            }
            double tx = right ? w * 0.02 : w * 0.98;
            in += path("M" + num(tx) + " " + num(h * 0.42) + "Q" + num(w / 2) + " " + num(h * 0.5) + " " +
                           num(right ? w * 0.4 : w * 0.6) + " " + num(h * 0.62),
                       "none", stroke(css(dark(skin, 0.35)), std::max(1.0, w * 0.05)));
            break;
        }
        case FigurePiece::Body: {
            // Chest with a gold necklace over a chequered sash and belt.
            in += path("M" + num(w * 0.1) + " 0Q" + num(w / 2) + " " + num(h * 0.45) + " " + num(w * 0.9) + " 0", "none",
                       stroke(gold, std::max(1.5, u * 0.08)));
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
                double fx = right ? w * (0.15 + 0.18 * i) : w * (0.85 - 0.18 * i);
                in += path("M" + num(fx - w * 0.05) + " " + num(h * 0.92) + "L" + num(fx) + " " + num(h) + "L" +
                               num(fx + w * 0.05) + " " + num(h * 0.92) + "Z",
                           "#fffaf0");
            }
            break;
        }
    }
    if (festive) {
        Lcg r{static_cast<unsigned>(w * 131 + h * 7)};
        for (int i = 0; i < 3; ++i)
            in += circle(r.range(w * 0.1, w * 0.9), r.range(h * 0.1, h * 0.9), u * 0.03, "#fff7c0", "opacity=\"0.9\"");
    }
    in += rect(0, 0, w, std::max(1.5, h * 0.06), "#ffffff", 0, "opacity=\"0.15\"");
    s += in + "</g>";
    s += path(d, "none", stroke(css(dark(skin, 0.65)), 2));
    return s;
}

// ---------------------------------------------------------------- output

struct Folder {
    fs::path dir;
    std::set<std::string> written;

    void write(const std::string& name, const std::string& content) {
        fs::create_directories(dir);
        std::ofstream f(dir / name, std::ios::binary);
        f << content;
        if (!f) throw std::runtime_error("cannot write " + (dir / name).string());
        written.insert(name);
    }
    // Removes pictures of an earlier run that this run did not write.
    void prune() {
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().extension() == ".svg" && !written.count(e.path().filename().string())) fs::remove(e.path());
    }
};

// A symbol table being written: one helper per directive.
struct Table {
    std::string text;
    bool commented = false;  // a comment heads the next symbol
    void comment(const std::string& c) {
        if (!commented && !text.empty()) text += "\n";
        text += "# " + c + "\n";
        commented = true;
    }
    void symbol(const std::string& name, double x0, double y0, double x1, double y1) {
        if (!commented) text += "\n";
        commented = false;
        text += "symbol " + name + " " + num(x0) + " " + num(y0) + " " + num(x1) + " " + num(y1) + "\n";
    }
    void frames(int a, int b, const std::string& file) {
        text += "frames " + std::to_string(a) + (b > a ? "-" + std::to_string(b) : "") + " " + file + "\n";
    }
    void labelAt(const std::string& l, int f) { text += "label " + l + " " + std::to_string(f) + "\n"; }
    void child(const std::string& inst, const std::string& sym, double x, double y, const std::string& shown = "") {
        text += "child " + inst + " " + sym + " " + num(x) + " " + num(y) + (shown.empty() ? "" : " " + shown) + "\n";
    }
    void script(int f, const std::string& a) { text += "script " + std::to_string(f) + " " + a + "\n"; }
};

// A one-picture symbol: writes the SVG and its table entry.
void still(Folder& out, Table& t, const std::string& name, const Svg& svg, const std::string& file) {
    out.write(file, svg.text());
    t.symbol(name, svg.x0, svg.y0, svg.x1, svg.y1);
    t.frames(1, 1, file);
}
void stillText(Folder& out, Table& t, const std::string& name, double x0, double y0, double x1, double y1,
               const std::string& svgText, const std::string& file) {
    out.write(file, svgText);
    t.symbol(name, x0, y0, x1, y1);
    t.frames(1, 1, file);
}

// ---------------------------------------------------------------- level: bodies

void writeBodies(Folder& out, const LevelData& L, const Palette& p) {
    Table t;
    t.comment("Pictures of level " + std::to_string(L.levelNumber) +
              "'s bodies, written by tools/make_art.cpp from the level's polygons.");
    t.comment("Registration point: the top-left corner of the polygon's bounding box; bounds 1 px beyond it.");
    unsigned seed = 1000u * static_cast<unsigned>(L.levelNumber);
    for (auto& sp : L.polygons) {
        std::string name(sp.symbol);
        Box b = bboxOf(sp.vertices);
        Svg svg{-1, -1, b.w + 1, b.h + 1};
        bool head = std::find(zelvo::kHeadSymbols.begin(), zelvo::kHeadSymbols.end(), sp.symbol) !=
                    zelvo::kHeadSymbols.end();
        if (head) svg << pieceArt(svg, pieceOf(sp.symbol), sp.vertices, p, false);
        else svg << blockArt(svg, sp.symbol, sp.vertices, p, seed += 17);
        still(out, t, name, svg, name + ".svg");
    }
    // The floor: a stone courtyard edge, 2000 x 88, drawn with a repeating pattern.
    {
        Svg svg{-1, -1, 2001, 89};
        Rgb stone = hueTurn(hex("#8a6a5a"), p.woodTurn);
        std::string pat = svg.id("p");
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
        svg << rect(0, 15, 2000, 73, "#1a0c1c", 0, "opacity=\"0.35\"");
        svg << path("M0 0H2000", "none", stroke(css(dark(stone, 0.7)), 2));
        still(out, t, "boxSprite", svg, "boxSprite.svg");
    }
    out.write("bodies.txt", t.text);
}

// ---------------------------------------------------------------- level: the festival figure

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
        {FigurePiece::Head, head, -H.w / 2, -H.h},
        {FigurePiece::RightHand, rh, -B.w / 2 - RH.w, 0},
        {FigurePiece::LeftHand, lh, B.w / 2, 0},
        {FigurePiece::Body, body, -B.w / 2, 0},
        {FigurePiece::RightLeg, rl, -RL.w - 1, B.h},
        {FigurePiece::LeftLeg, ll, 1, B.h},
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
        std::string tr = "<g transform=\"translate(" + num(pl.x * s) + " " + num(pl.y * s) + ") scale(" + num(s) + ")\">";
        if (shown) {
            svg << tr << pieceArt(svg, pl.piece, pl.poly, p, k == 6) << "</g>";
        } else {
            svg << tr
                << path(polyPath(pl.poly), "#3a1e2a",
                        "fill-opacity=\"0.08\" stroke=\"#5a3a3a\" stroke-opacity=\"0.45\" stroke-width=\"" + num(1.6 / s) +
                            "\" stroke-dasharray=\"" + num(4 / s) + " " + num(3 / s) + "\"")
                << "</g>";
        }
    }
    if (k == 6) {
        // The bamboo platform the figure is carried on.
        double py = hh - 16;
        svg << rect(-hw * 0.7, py, hw * 1.4, 9, css(hex("#c9a25a")), 3, stroke(css(kInk), 1.5));
        for (double x = -hw * 0.7 + 10; x < hw * 0.7 - 4; x += 16)
            svg << rect(x, py + 1, 2, 7, css(hex("#8a6a2a")));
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

// ---------------------------------------------------------------- level: screens

void writeLevel(Folder& out, const LevelData& L) {
    const int n = L.levelNumber;
    Palette p = palette(n);
    Table t;
    t.comment("Symbols of level " + std::to_string(n) + ", written by tools/make_art.cpp; do not edit by hand.");
    writeBodies(out, L, p);
    t.text += "include bodies.txt\n";
    const std::string lv = "LEVEL " + std::to_string(n);
    const zelvo::ScreenPositions& sp = L.screenPositions;
    Rgb wood = materialColour(Material::Teak, p);

    // Title menu background, (0, 0), the whole screen.
    {
        Svg svg{0, 0, 800, 480};
        svg << duskScene(svg, p, 0, 0, 800, 400, 11u * n, 560 + 30 * (n % 3));
        svg << splitGate(620, 402, 230, p.silhouette);
        svg << festivalPole(470, 410, 250, 1, p.silhouette, kGold);
        svg << festivalPole(780, 410, 260, -1, p.silhouette, kGold);
        svg << lanternString(svg, 430, 30, 800, 16, 5, 9, {hex("#ff9a3c"), hex("#ffcf5a"), hex("#ff6a4a")});
        svg << rect(0, 400, 800, 80, css(dark(p.silhouette, 0.2)));
        svg << rect(0, 400, 800, 3, css(mix(p.skyLow, p.silhouette, 0.5)));
        // A soft board behind the menu buttons.
        svg << rect(40, 215, 220, 170, css(p.silhouette), 18, "opacity=\"0.45\"");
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

    // The gallery scroll: a hanging scroll whose paper unrolls down from its top rod,
    // with the figure as its child. One picture serves the title-menu gallery and the
    // reveal, so it ends above the buttons both screens put at y 430 (Close, the
    // forward button), and its top rod hides the heads-up panel behind it at the reveal.
    double figureHalfHeight = 150;
    {
        const double W = 320;
        const double galleryY = 480 - sp.galeryScrollFromBottom;
        const double H = std::min(396.0, 398 - galleryY);
        const double rodY = 12, rodR = 10;                   // the top rod's axis and radius
        const double closedY = rodY + rodR + 16, openY = H - 12;  // the roll's axis, rolled up and open
        figureHalfHeight = std::min(150.0, (H - 100) / 2);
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
            const double rollR = 16 - 4 * open;          // the roll thins as paper leaves it
            const double rollY = closedY + (openY - closedY) * open;

            // The paper so far unrolled, with what is printed on it cut off at the roll.
            std::string clip = svg.id("c");
            svg.defs += "<clipPath id=\"" + clip + "\">" + rect(4, 14, W - 8, rollY - 14, "#000") + "</clipPath>";
            std::string paper = linGrad(svg, 0, 0, 1, 0, {{0, paperEdge}, {0.5, paperMid}, {1, paperEdge}});
            std::string printed = rect(4, 14, W - 8, H - 26, paper, 0, stroke("#8a5a2a", 1.5));
            printed += rect(14, 30, W - 28, H - 62, "none", 0, stroke(css(p.accent), 2, 0.8));
            std::string band;
            for (double x = 22; x + 12 <= W - 22; x += 14)
                band += "M" + num(x) + " " + num(H - 34) + "L" + num(x + 6) + " " + num(H - 44) + "L" + num(x + 12) +
                        " " + num(H - 34) + "Z";
            printed += path(band, css(p.accent), "opacity=\"0.35\"");
            TextStyle st;
            st.fill = dark(p.accent, 0.2);
            st.weight = 0.18;
            printed += label("GALLERY", W / 2, 42, 14, st);
            svg << "<g clip-path=\"url(#" + clip + ")\">" << printed
                << rect(4, rollY - rollR - 6, W - 8, 6, "#5a3a1a", 0, "opacity=\"0.18\"") << "</g>";

            // The top rod, hung across the whole width.
            std::string rod = linGrad(svg, 0, 0, 0, 1, {{0, light(rodWood, 0.35)}, {0.5, rodWood}, {1, dark(rodWood, 0.4)}});
            svg << rect(8, rodY - rodR, W - 16, 2 * rodR, rod, rodR, stroke(css(kInk), 1.5));
            svg << rect(30, rodY - 1.5, W - 60, 3, css(kGold), 1.5, "opacity=\"0.8\"");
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
        const char* labels[] = {nullptr, "lv2", "lv3", "lv4", "lv5", "lv6", "full"};
        for (int k = 0; k <= 6; ++k) {
            std::string file = "figure" + std::to_string(k) + ".svg";
            out.write(file, figureFrame(L, p, k, hw, hh));
            t.frames(k + 1, k + 1, file);
        }
        for (int k = 1; k <= 6; ++k) t.labelAt(labels[k], k + 1);
        t.script(1, "stop");
    }

    // Heads-up display.
    {
        t.comment("Heads-up panel, registration point at its top centre (400, 0).");
        Svg svg{-150, 0, 150, 58};
        svg << path("M-150 0H150L138 40Q0 62 -138 40Z", css(dark(wood, 0.15)), stroke(css(kInk), 2));
        svg << path("M-140 4H140L130 34Q0 54 -130 34Z", "none", stroke(css(kGold), 1.5, 0.85));
        svg << lantern(svg, -112, 30, 7, hex("#ff9a3c"));
        svg << lantern(svg, 112, 30, 7, hex("#ff9a3c"));
        TextStyle st;
        st.edgeWidth = 1.2;
        svg << label(lv, 0, 22, 18, st);
        still(out, t, "conSprite", svg, "hud.svg");
    }
    // The heads-up numbers are text fields at y 5 in Comic Neue 28 bold: their digits
    // stand from y 12 to 32 on screen, so the dark boxes around them are centred on
    // y 22, local y 7 of labels placed at y 15.
    const double digitsY = 22 - 15;
    {
        t.comment("Stage label at (30, 15), registration point top-left; the number is written centred at local x 115.");
        Svg svg{0, -15, 150, 32};
        svg << woodBoard(svg, 0, -15, 150, 32, dark(wood, 0.2), 12);
        svg << rect(88, digitsY - 16, 54, 32, css(dark(p.silhouette, 0.1)), 9, "opacity=\"0.75\"");
        TextStyle st;
        st.fill = kGold;
        svg << label("STAGE", 45, digitsY, 15, st);
        still(out, t, "textLevelSprite", svg, "hudStage.svg");
    }
    {
        // The removals-left number is centred on the text field's middle, textFieldX + 100.
        double numX = sp.textFieldX + 100 - sp.sisaBoxX;
        t.comment("Removals-left label at (" + num(sp.sisaBoxX) +
                  ", 15), registration point top-left; the number is written centred at local x " + num(numX) + ".");
        double w = std::min(130.0, 800 - sp.sisaBoxX);
        Svg svg{0, -15, w, 32};
        svg << woodBoard(svg, 0, -15, w, 32, dark(wood, 0.2), 12);
        svg << rect(numX - 27, digitsY - 16, 54, 32, css(dark(p.silhouette, 0.1)), 9, "opacity=\"0.75\"");
        TextStyle st;
        st.fill = kGold;
        svg << label("LEFT", (numX - 27) / 2 + 2, digitsY, 15, st);
        still(out, t, "sisaBoxSprite", svg, "hudLeft.svg");
    }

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
        for (int i = 0; i < 9; ++i) svg << frond(r.range(-10, 40), 100, r.range(60, 110), r.range(-85, -25), i % 2 ? leaf : leafLight);
        for (int i = 0; i < 9; ++i)
            svg << frond(r.range(784, 834), 100, r.range(60, 110), r.range(-155, -95), i % 2 ? leaf : leafLight);
        for (double x = 90; x < 740; x += r.range(40, 70))
            for (int j = 0; j < 3; ++j) svg << frond(x + j * 4, 96, r.range(14, 24), -90 + (j - 1) * 30, leaf);
        // Marigolds on stems inside the corner clumps: the floor shows between the clumps
        // once Reset has gone, and a flower there would float on the stones.
        const struct {
            double baseX, x, y;
        } flowers[] = {{10, 26, 50}, {34, 58, 68}, {814, 798, 50}, {790, 766, 68}};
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
        // Bursts beside the figure, clear of the heading and of the menu button.
        const Point bursts[] = {{-270, -110}, {-190, -70}, {200, -150}, {290, -50}, {-300, -30}};
        for (int i = 0; i < 5; ++i) {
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
        svg << "<g transform=\"translate(0 -5) scale(1.15)\">" << inner << "</g>";
        svg << rect(-200, 174, 400, 36, css(dark(p.silhouette, 0.5)), 18, stroke(css(kGold), 1.5));
        TextStyle st;
        st.edgeWidth = 2;
        st.fill = kGold;
        svg << label("WELL DONE!", 0, -215, 30, st);
        TextStyle sub;
        svg << label("THE FIGURE IS COMPLETE", 0, 192, 16, sub);
        still(out, t, "EndingSprite", svg, "ending.svg");
    }
    t.comment("Ending menu buttons at (700, 50): registration point at the centre.");
    stillText(out, t, "BtnBack", -70, -24, 70, 24, buttonSvg(p, 140, 48, "MENU", Tone::Warm), "btnBack.svg");
    stillText(out, t, "BtnMenu", -70, -24, 70, 24, buttonSvg(p, 140, 48, "MENU", Tone::Violet), "btnMenu.svg");

    out.write("symbols.txt", t.text);
    out.prune();
}

// ---------------------------------------------------------------- shell

// A level-select tile face, centred, 120 x 128.
std::string tileSvg(int number, bool open) {
    Svg svg{-60, -64, 60, 64};
    if (open) {
        Palette p = palette(number);
        std::string clip = svg.id("c");
        svg.defs += "<clipPath id=\"" + clip + "\"><rect x=\"-52\" y=\"-56\" width=\"104\" height=\"112\" rx=\"10\"/></clipPath>";
        svg << rect(-59, -63, 118, 126, css(materialColour(Material::Teak, p)), 14, stroke(css(kInk), 2));
        svg << "<g clip-path=\"url(#" + clip + ")\">" << duskScene(svg, p, -52, -56, 52, 30, 3u * number, 20, false)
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

void writeShell(Folder& out) {
    Palette p = palette(0);
    Table t;
    t.comment("Symbols of the shell, written by tools/make_art.cpp; do not edit by hand.");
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
        const Key keys[] = {{1, 12, 0}, {13, 28, 1}, {29, 46, 2}, {47, 64, 3}, {65, 82, 4},
                            {83, 100, 5}, {101, 116, 6}, {117, 132, 7}};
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
    stillText(out, t, "BtnQuit", -100, -28, 100, 28, buttonSvg(p, 200, 56, "QUIT", Tone::Red), "btnQuit.svg");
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
                              "opacity=\"" + num(op) + "\"");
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
        svg << rect(-400, -240, 800, 480, "#12081c", 0, "opacity=\"0.62\"");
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
        svg << rect(-284, -90, 568, 120, css(dark(p.silhouette, 0.2)), 12, "opacity=\"0.8\"");
        still(out, t, "MessagePanel", svg, "message.svg");
    }
    stillText(out, t, "BtnOk", -80, -25, 80, 25, buttonSvg(p, 160, 50, "BACK", Tone::Warm), "btnOk.svg");

    out.write("symbols.txt", t.text);
    out.prune();
}

}  // namespace

int main(int argc, char** argv) {
    fs::path root = argc > 1 ? fs::path(argv[1]) : fs::path(__FILE__).parent_path().parent_path() / "assets";
    const LevelData* levels[] = {&zelvo::level1Data(), &zelvo::level2Data(), &zelvo::level3Data(),
                                 &zelvo::level4Data(), &zelvo::level5Data(), &zelvo::level6Data(),
                                 &zelvo::level7Data()};
    try {
        Folder shell{root / "Shell", {}};
        writeShell(shell);
        for (const LevelData* L : levels) {
            const std::string name = "Zelvo" + std::to_string(L->levelNumber);
            Folder f{root / name, {}};
            writeLevel(f, *L);
            std::cout << name << ": " << f.written.size() << " files\n";
        }
        std::cout << "Shell: " << shell.written.size() << " files in " << root.string() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "make_art: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
