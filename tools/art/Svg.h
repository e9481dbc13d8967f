// Numbers, colours and SVG documents: the primitives every picture is drawn with.
// Numbers are written with at most two decimals, so the output is the same bytes on every run.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "engine/LevelData.h"

namespace art {

using zelvo::Point;

constexpr double kPi = 3.14159265358979323846;

std::string num(double v);

struct Rgb {
    double r, g, b;  // 0..1
};

Rgb hex(const char* h);  // "#rrggbb"
std::string css(Rgb c);  // as "#rrggbb"
Rgb mix(Rgb a, Rgb b, double t);
Rgb light(Rgb c, double t);  // towards white by t
Rgb dark(Rgb c, double t);   // towards black by t

// Turns a colour's hue by deg degrees (rotation about the grey axis).
Rgb hueTurn(Rgb c, double deg);

// Deterministic pseudo-random numbers for stars, grain and sparkles.
struct Lcg {
    unsigned long long s;
    double next() {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>((s >> 33) & 0xffffff) / 16777216.0;
    }
    double range(double a, double b) { return a + (b - a) * next(); }
};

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

// A linear gradient added to svg's defs; the result is the fill that names it.
std::string linGrad(Svg& svg, double x1, double y1, double x2, double y2,
                    std::initializer_list<std::pair<double, Rgb>> stops, bool user = false);

// A radial glow from colour c at the centre to transparent at the rim.
std::string glowGrad(Svg& svg, Rgb c, double opacity = 1);

// Adds a clip path of the given shape elements to svg's defs; the result opens a group
// clipped to it, which the caller closes with "</g>".
std::string clipGroup(Svg& svg, const std::string& shape);

// Shapes as SVG elements; `extra` holds further attributes, such as a stroke().
std::string polyPath(std::span<const Point> p);
std::string rect(double x, double y, double w, double h, const std::string& fill, double rx = 0,
                 const std::string& extra = "");
std::string circle(double cx, double cy, double r, const std::string& fill, const std::string& extra = "");
std::string path(const std::string& d, const std::string& fill, const std::string& extra = "");
std::string stroke(const std::string& colour, double w, double opacity = 1);
// A shape's fill seen through at opacity. On a shape with no stroke it looks as
// the shape's opacity does, which librsvg draws through a layer the size of the picture.
std::string faded(double opacity);

// The colours every level shares: gold trim, ink outlines, cream lettering.
inline const Rgb kGold = hex("#f2c14e");
inline const Rgb kInk = hex("#2a1020");
inline const Rgb kCream = hex("#fff4dc");

}  // namespace art
