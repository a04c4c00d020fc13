#include "progress_shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::sdl {

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Keeps [lo, hi] inside [0, 1] by sliding it, as a span sticking out past an edge grows
// the other way.
void slideInside(float& lo, float& hi) {
    if (lo < 0) {
        hi += -lo;
        lo = 0;
    }
    if (hi > 1) {
        lo -= hi - 1;
        hi = 1;
    }
    lo = std::max(lo, 0.0f);
}

// Angle of `d` seen from the centre, measured from straight up in the sweep's direction.
float sweepAngle(Vec2 d, float side) {
    float a = std::atan2(side * d.x, d.y);
    if (a < 0) a += kTurn;
    return a;
}

// Where the ray from `m` at sweep angle `a` leaves the unit square.
Vec2 edgePoint(Vec2 m, float a, float side) {
    const Vec2 d{side * std::sin(a), std::cos(a)};
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - m.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -m.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - m.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -m.y / d.y);
    return {m.x + d.x * t, m.y + d.y * t};
}

}  // namespace

Rect barShape(Vec2 midpoint, Vec2 changeRate, float percent, bool reverse) {
    const float alpha = std::clamp(percent, 0.0f, 100.0f) / 100.0f;
    Vec2 m = midpoint;
    if (reverse) {
        if (changeRate.x != 0) m.x = 1 - m.x;
        if (changeRate.y != 0) m.y = 1 - m.y;
    }
    const Vec2 half{((1 - changeRate.x) + alpha * changeRate.x) * 0.5f,
                    ((1 - changeRate.y) + alpha * changeRate.y) * 0.5f};
    float x0 = m.x - half.x, x1 = m.x + half.x;
    float y0 = m.y - half.y, y1 = m.y + half.y;
    slideInside(x0, x1);
    slideInside(y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

RadialShape radialShape(Vec2 midpoint, float percent, bool reverse) {
    RadialShape shape;
    const float sweep = std::clamp(percent, 0.0f, 100.0f) / 100.0f * kTurn;
    if (sweep <= 0) return shape;
    const float side = reverse ? -1.0f : 1.0f;
    const Vec2 m{std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};

    struct Corner {
        Vec2 p;
        float angle;
    };
    std::array<Corner, 4> corners{{{{1, 1}, 0}, {{1, 0}, 0}, {{0, 0}, 0}, {{0, 1}, 0}}};
    for (Corner& c : corners) c.angle = sweepAngle(c.p - m, side);
    std::sort(corners.begin(), corners.end(),
              [](const Corner& a, const Corner& b) { return a.angle < b.angle; });

    shape.points[size_t(shape.count++)] = m;
    shape.points[size_t(shape.count++)] = edgePoint(m, 0, side);
    for (const Corner& c : corners)
        if (c.angle > 0 && c.angle < sweep) shape.points[size_t(shape.count++)] = c.p;
    shape.points[size_t(shape.count++)] = edgePoint(m, sweep, side);
    return shape;
}

}  // namespace eng::sdl
