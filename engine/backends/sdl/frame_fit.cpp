/*
 * Fits a frame by keeping one side of the drawable full and rounding the other.
 */
#include "frame_fit.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

SDL_Rect letterbox(int drawableWidth, int drawableHeight, float aspect) {
    // Written as a negation so that a NaN aspect is refused too.
    if (drawableWidth <= 0 || drawableHeight <= 0 || !(aspect > 0)) return {0, 0, 0, 0};
    const double w = drawableWidth, h = drawableHeight;
    int frameWidth = drawableWidth, frameHeight = drawableHeight;
    if (w / h > aspect)
        frameWidth = std::clamp(int(std::lround(h * aspect)), 1, drawableWidth);
    else
        frameHeight = std::clamp(int(std::lround(w / aspect)), 1, drawableHeight);
    // For 1920 x 1080 and aspect 1.5 this gives {150, 0, 1620, 1080}.
    return {(drawableWidth - frameWidth) / 2, (drawableHeight - frameHeight) / 2, frameWidth,
            frameHeight};
}

}  // namespace eng::sdl
