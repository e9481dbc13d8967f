/*
 * Builds SVG markup as plain strings. Shape helpers return elements without touching any document,
 * so the caller appends them to an Svg in painting order. The gradient and clip helpers instead
 * write a definition into the given Svg's defs and return a reference to it, which resolves only
 * inside that same document. Coordinates and opacities are formatted by num and colours by css.
 */
#include "tools/art/Svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {

std::string num(double v) {
    // Tiny values become plain 0, so -0.004 doesn't print as "-0".
    if (std::fabs(v) < 0.005) v = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    // The point stops the zero stripping: "10.00" becomes "10." and then "10", never "1".
    if (s.back() == '.') s.pop_back();
    return s;
}

Rgb hex(const char* h) {
    // Skips the first character unread; if no hex digits follow, v stays 0 and the colour is
    // black.
    unsigned v = 0;
    std::sscanf(h + 1, "%x", &v);
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

std::string css(Rgb c) {
    // Clamping keeps each channel to two digits, which buf's 8 bytes rely on, since hueTurn can
    // leave 0..1.
    auto q = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", q(c.r), q(c.g), q(c.b));
    return buf;
}

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb light(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }

Rgb dark(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

// Turns a colour's hue by deg degrees (rotation about the grey axis).
Rgb hueTurn(Rgb c, double deg) {
    double a = deg * kPi / 180, cs = std::cos(a), sn = std::sin(a), k = 1.0 / 3, s3 = std::sqrt(k);
    // One row of the rotation matrix; the other rows are its cyclic shifts, hence the rotated
    // arguments below. The weights sum to 1, so greys stay put. At 120 degrees they are 0, 0 and
    // 1, which turns pure red into pure green.
    auto m = [&](double x, double y, double z) {
        return x * (cs + (1 - cs) * k) + y * (k * (1 - cs) - s3 * sn) + z * (k * (1 - cs) + s3 * sn);
    };
    return {m(c.r, c.g, c.b), m(c.g, c.b, c.r), m(c.b, c.r, c.g)};
}

std::string linGrad(Svg& svg, double x1, double y1, double x2, double y2,
                    std::initializer_list<std::pair<double, Rgb>> stops, bool user) {
    // Without user, the end points are fractions of the painted shape's box: 0,0 to 0,1 runs top
    // to bottom.
    std::string id = svg.id("g");
    svg.defs += "<linearGradient id=\"" + id + "\" x1=\"" + num(x1) + "\" y1=\"" + num(y1) + "\" x2=\"" + num(x2) +
                "\" y2=\"" + num(y2) + "\"" + (user ? " gradientUnits=\"userSpaceOnUse\"" : "") + ">";
    for (auto& [o, c] : stops) svg.defs += "<stop offset=\"" + num(o) + "\" stop-color=\"" + css(c) + "\"/>";
    svg.defs += "</linearGradient>";
    return "url(#" + id + ")";
}

// A radial glow from colour c at the centre to transparent at the rim.
std::string glowGrad(Svg& svg, Rgb c, double opacity) {
    std::string id = svg.id("r");
    // Both stops carry the same colour, so the glow fades out without darkening towards the
    // default black.
    svg.defs += "<radialGradient id=\"" + id + "\"><stop offset=\"0\" stop-color=\"" + css(c) + "\" stop-opacity=\"" +
                num(opacity) + "\"/><stop offset=\"1\" stop-color=\"" + css(c) +
                "\" stop-opacity=\"0\"/></radialGradient>";
    return "url(#" + id + ")";
}

std::string clipGroup(Svg& svg, const std::string& shape) {
    std::string id = svg.id("c");
    svg.defs += "<clipPath id=\"" + id + "\">" + shape + "</clipPath>";
    return "<g clip-path=\"url(#" + id + ")\">";
}

std::string polyPath(std::span<const Point> p) {
    std::string d;
    // Z draws the closing edge, so the first point needn't be repeated.
    for (size_t i = 0; i < p.size(); ++i) d += (i ? "L" : "M") + num(p[i].x) + " " + num(p[i].y);
    return d + "Z";
}

std::string rect(double x, double y, double w, double h, const std::string& fill, double rx, const std::string& extra) {
    std::string s =
        "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) + "\"";
    if (rx > 0) s += " rx=\"" + num(rx) + "\"";
    return s + " fill=\"" + fill + "\"" + (extra.empty() ? "" : " " + extra) + "/>";
}

std::string circle(double cx, double cy, double r, const std::string& fill, const std::string& extra) {
    return "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\" fill=\"" + fill + "\"" +
           (extra.empty() ? "" : " " + extra) + "/>";
}

std::string path(const std::string& d, const std::string& fill, const std::string& extra) {
    return "<path d=\"" + d + "\" fill=\"" + fill + "\"" + (extra.empty() ? "" : " " + extra) + "/>";
}

std::string stroke(const std::string& colour, double w, double opacity) {
    std::string s =
        "stroke=\"" + colour + "\" stroke-width=\"" + num(w) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
    if (opacity < 1) s += " stroke-opacity=\"" + num(opacity) + "\"";
    return s;
}

std::string faded(double opacity) { return "fill-opacity=\"" + num(opacity) + "\""; }

}  // namespace art
