#include "platform/physics/Polygon.h"

#include <cmath>

namespace zelvo {

std::string polygonProblem(std::span<const b2Vec2> v) {
    const std::size_t n = v.size();
    if (n < 3 || n > static_cast<std::size_t>(b2_maxPolygonVertices))
        return "has " + std::to_string(n) + " vertices (3 to " + std::to_string(b2_maxPolygonVertices) + " allowed)";
    // Box2D welds vertices closer than this and would silently lose one.
    const float weld = 0.5f * b2_linearSlop;
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const b2Vec2 a = v[i], b = v[(i + 1) % n], c = v[(i + 2) % n];
        if (b2DistanceSquared(a, b) < weld * weld) return "has two vertices in one place";
        const float turn = b2Cross(b - a, c - b);
        // Clockwise on a y-down screen is a positive turn in Box2D's y-up maths.
        if (turn <= 0) return turn == 0 ? "has three vertices in a line" : "is not convex and clockwise";
        if (std::fabs(turn) < b2_epsilon) return "has three vertices almost in a line";
        area += b2Cross(a, b);
    }
    if (area * 0.5 < b2_linearSlop * b2_linearSlop) return "is too small";
    return {};
}

}  // namespace zelvo
