// The shown part of bar and radial progress nodes.
#include <gtest/gtest.h>

#include <algorithm>

#include "progress_shape.h"

namespace {

using eng::Rect;
using eng::Vec2;

struct BarCase {
    const char* what;
    Vec2 midpoint, rate;
    float percent;
    bool reverse;
    Rect want;
};

TEST(ProgressShape, Bar) {
    const BarCase cases[] = {
        {"from the left edge", {0, 1}, {1, 0}, 30, false, {0, 0, 0.3f, 1}},
        {"from the middle both ways", {0.5f, 0.5f}, {1, 0}, 40, false, {0.3f, 0, 0.4f, 1}},
        {"upwards from the bottom", {0.5f, 0}, {0, 1}, 25, false, {0, 0, 1, 0.25f}},
        {"reversed grows from the right", {0, 0.5f}, {1, 0}, 30, true, {0.7f, 0, 0.3f, 1}},
        {"clamped above 100", {0, 0}, {1, 0}, 150, false, {0, 0, 1, 1}},
        {"empty at 0", {0, 0}, {1, 0}, 0, false, {0, 0, 0, 1}},
    };
    for (const BarCase& c : cases) {
        const Rect r = eng::sdl::barShape(c.midpoint, c.rate, c.percent, c.reverse);
        EXPECT_NEAR(r.origin.x, c.want.origin.x, 1e-5) << c.what;
        EXPECT_NEAR(r.origin.y, c.want.origin.y, 1e-5) << c.what;
        EXPECT_NEAR(r.size.width, c.want.size.width, 1e-5) << c.what;
        EXPECT_NEAR(r.size.height, c.want.size.height, 1e-5) << c.what;
    }
}

// Twice the area of the fan, by the shoelace formula over its outline.
float area(const eng::sdl::RadialShape& s) {
    float twice = 0;
    for (int i = 0; i < s.count; ++i) {
        const Vec2 a = s.points[size_t(i)], b = s.points[size_t((i + 1) % s.count)];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

TEST(ProgressShape, RadialCoversItsShareOfTheSquare) {
    // The sweep goes by angle; at each eighth of a turn from the top that is also the share of
    // the area.
    for (float percent : {0.0f, 12.5f, 25.0f, 37.5f, 62.5f, 87.5f, 100.0f})
        EXPECT_NEAR(area(eng::sdl::radialShape({0.5f, 0.5f}, percent, false)), percent / 100, 1e-4)
            << percent;
}

TEST(ProgressShape, RadialSweepsClockwiseUnlessReversed) {
    // A quarter from straight up: clockwise ends pointing right, reversed pointing left.
    const auto cw = eng::sdl::radialShape({0.5f, 0.5f}, 25, false);
    const auto ccw = eng::sdl::radialShape({0.5f, 0.5f}, 25, true);
    EXPECT_NEAR(cw.points[size_t(cw.count - 1)].x, 1, 1e-5);
    EXPECT_NEAR(cw.points[size_t(cw.count - 1)].y, 0.5f, 1e-5);
    EXPECT_NEAR(ccw.points[size_t(ccw.count - 1)].x, 0, 1e-5);
    EXPECT_NEAR(ccw.points[size_t(ccw.count - 1)].y, 0.5f, 1e-5);
}

}  // namespace
