// Plain 2D geometry of the scene: rectangles and the transform of a picture.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelvo {

struct Rect {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool contains(double x, double y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
    // Boxes that only share an edge do not overlap.
    bool overlaps(const Rect& o) const {
        return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
};

// Maps a picture's own coordinates to its parent's: rotate by degrees, then move.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty

    static Affine placed(double x, double y, double degrees) {
        if (degrees == 0) return {1, 0, 0, 1, x, y};
        const double r = degrees * std::numbers::pi / 180.0;
        const double cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, x, y};
    }
    Affine then(const Affine& outer) const {  // outer ∘ this
        return {outer.a * a + outer.c * b,       outer.b * a + outer.d * b,
                outer.a * c + outer.c * d,       outer.b * c + outer.d * d,
                outer.a * tx + outer.c * ty + outer.tx, outer.b * tx + outer.d * ty + outer.ty};
    }
    void apply(double x, double y, double& ox, double& oy) const {
        ox = a * x + c * y + tx;
        oy = b * x + d * y + ty;
    }
    bool invert(double x, double y, double& ox, double& oy) const {
        const double det = a * d - b * c;
        if (det == 0) return false;
        const double px = x - tx, py = y - ty;
        ox = (d * px - c * py) / det;
        oy = (-b * px + a * py) / det;
        return true;
    }
    // The axis-aligned box enclosing r as transformed.
    Rect enclose(const Rect& r) const {
        // Each output coordinate is a sum of one term per input axis, so its
        // extremes come from each term's extremes: no corners to sort.
        const double ax0 = a * r.x0, ax1 = a * r.x1, cy0 = c * r.y0, cy1 = c * r.y1;
        const double bx0 = b * r.x0, bx1 = b * r.x1, dy0 = d * r.y0, dy1 = d * r.y1;
        return {std::min(ax0, ax1) + std::min(cy0, cy1) + tx, std::min(bx0, bx1) + std::min(dy0, dy1) + ty,
                std::max(ax0, ax1) + std::max(cy0, cy1) + tx, std::max(bx0, bx1) + std::max(dy0, dy1) + ty};
    }
    double degrees() const { return std::atan2(b, a) * 180.0 / std::numbers::pi; }
};

}  // namespace zelvo
