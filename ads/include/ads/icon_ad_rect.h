#pragma once
// Where the icon ad goes, in the frame's pixels with the origin at the top-left corner.

#include "engine/geometry.h"

namespace ads {

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
};

// (x, y) is the centre of a width x height rectangle on the 1024 x 768 design canvas, which
// the exact-fit canvas stretches over `frame` independently on each axis. Each value is
// truncated toward zero.
PixelRect iconAdPixelRect(float x, float y, float width, float height, eng::Size frame);

}  // namespace ads
