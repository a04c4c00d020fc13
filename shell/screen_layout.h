#pragma once
// The layout every screen keeps: the window size and the two ratios that take design points
// onto it. With the design canvas in force both ratios are 1.

#include "engine/geometry.h"

struct ScreenLayout {
    eng::Size winSize;
    float ratioX = 0;
    float ratioY = 0;

    // The director's window size now.
    static ScreenLayout read();

    // A design point on this window; offsets in points are added by the caller afterwards.
    eng::Vec2 at(float x, float y) const { return {x * ratioX, y * ratioY}; }
    eng::Vec2 at(eng::Vec2 design) const { return at(design.x, design.y); }
    eng::Vec2 centre() const { return {winSize.width / 2, winSize.height / 2}; }
    // The uniform scale of every node a screen sizes.
    float scale() const { return (ratioX + ratioY) * 0.5f; }
};
