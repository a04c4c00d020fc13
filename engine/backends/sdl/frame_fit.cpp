/*
 * Fits one size into another while keeping its shape, by plain arithmetic without any state.
 */
#include "frame_fit.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

SDL_Rect letterbox(int drawableWidth, int drawableHeight, float aspect) {
    // The test is !(aspect > 0) and not aspect <= 0, so that NaN is turned away as well.
    if (drawableWidth <= 0 || drawableHeight <= 0 || !(aspect > 0)) return {0, 0, 0, 0};
    const double w = drawableWidth, h = drawableHeight;
    int frameWidth = drawableWidth, frameHeight = drawableHeight;
    // A 1920 x 1080 drawable with aspect 0.75 is too wide: the frame becomes 810 x 1080 and starts
    // at x = (1920 - 810) / 2 = 555.
    if (w / h > aspect)
        frameWidth = std::clamp(int(std::lround(h * aspect)), 1, drawableWidth);
    else
        frameHeight = std::clamp(int(std::lround(w / aspect)), 1, drawableHeight);
    return {(drawableWidth - frameWidth) / 2, (drawableHeight - frameHeight) / 2, frameWidth,
            frameHeight};
}

SDL_Point fitToDisplay(int width, int height, int usableWidth, int usableHeight) {
    if (width <= 0 || height <= 0 || usableWidth <= 0 || usableHeight <= 0 ||
        (width <= usableWidth && height <= usableHeight))
        return {width, height};
    // The tighter side decides: 1500 x 2000 on 1920 x 1000 gives k = min(1.28, 0.5), so 750 x
    // 1000.
    const double k = std::min(double(usableWidth) / width, double(usableHeight) / height);
    // Rounded down, so that the window stays inside; at least a pixel.
    return {std::clamp(int(width * k), 1, usableWidth),
            std::clamp(int(height * k), 1, usableHeight)};
}

}  // namespace eng::sdl
