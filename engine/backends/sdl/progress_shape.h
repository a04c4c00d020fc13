#pragma once
// The part of a progress node's picture that shows, in the picture's unit square (y up).

#include <array>

#include "engine/geometry.h"

namespace eng::sdl {

// Bar: the shown rectangle. It grows from `midpoint` along the axes whose change rate is 1
// (an axis with rate 0 is always full); reversed, it grows from the mirrored midpoint.
Rect barShape(Vec2 midpoint, Vec2 changeRate, float percent, bool reverse);

// Radial: a fan around `midpoint` sweeping clockwise from straight up (anticlockwise when
// reversed). points[0] is the centre, the rest run along the square's edge.
struct RadialShape {
    std::array<Vec2, 8> points;
    int count = 0;  // 0: nothing shows
};
RadialShape radialShape(Vec2 midpoint, float percent, bool reverse);

}  // namespace eng::sdl
