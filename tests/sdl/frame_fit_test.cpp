// The game's frame in windows of every shape.
#include "frame_fit.h"

#include <gtest/gtest.h>

namespace {

// Checks two pieces of window arithmetic against tables of sizes: letterbox places a frame of a
// given shape inside a drawable, and fitToDisplay limits a window to the usable screen area. Both
// are called with plain numbers, so no window or SDL start is needed. Each row's text names the
// failing case.
TEST(Letterbox, KeepsTheFramesShapeCentredInTheDrawable) {
    struct Case {
        const char* what;
        int width, height;
        float aspect;
        SDL_Rect frame;
    };
    // For 1600 x 900 at 4:3 the height decides: 900 * 4 / 3 = 1200 wide, leaving 400, so x is 200.
    // At 1000 x 1 the width 1.33 becomes 1 and the leftover 999 halves to 499.
    const Case cases[] = {
        {"the shape it opened with", 1024, 768, 4.0f / 3, {0, 0, 1024, 768}},
        {"wider: borders left and right", 1600, 900, 4.0f / 3, {200, 0, 1200, 900}},
        {"taller: borders above and below", 800, 1000, 4.0f / 3, {0, 200, 800, 600}},
        {"a wide frame on a 4:3 screen", 1024, 768, 16.0f / 9, {0, 96, 1024, 576}},
        {"odd leftovers round down on the left", 1025, 768, 4.0f / 3, {0, 0, 1024, 768}},
        {"a sliver still has a pixel", 1000, 1, 4.0f / 3, {499, 0, 1, 1}},
        {"minimised", 0, 0, 4.0f / 3, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const SDL_Rect r = eng::sdl::letterbox(c.width, c.height, c.aspect);
        EXPECT_EQ(r.x, c.frame.x) << c.what;
        EXPECT_EQ(r.y, c.frame.y) << c.what;
        EXPECT_EQ(r.w, c.frame.w) << c.what;
        EXPECT_EQ(r.h, c.frame.h) << c.what;
    }
}

TEST(FitToDisplay, ALargerWindowShrinksToTheUsableAreaKeepingItsShape) {
    struct Case {
        const char* what;
        int width, height, usableWidth, usableHeight;
        SDL_Point opens;
    };
    // Sizes round down: 1920 * 1040 / 1080 = 1848.9 opens as 1848. Shrinking 8192 x 1 to an eighth
    // would leave no height, so it stays at 1. A usable area of 0 x 0 sets no limit.
    const Case cases[] = {
        {"fits: as asked", 1024, 768, 1920, 1040, {1024, 768}},
        {"exactly the usable area", 1920, 1040, 1920, 1040, {1920, 1040}},
        {"too high for a taskbar: height decides", 1920, 1080, 1920, 1040, {1848, 1040}},
        {"too wide: width decides", 2048, 768, 1280, 1024, {1280, 480}},
        {"too large both ways", 4096, 3072, 1366, 728, {970, 728}},
        {"no usable area reported", 1920, 1080, 0, 0, {1920, 1080}},
        {"a sliver keeps a pixel", 8192, 1, 1024, 768, {1024, 1}},
    };
    for (const Case& c : cases) {
        const SDL_Point p =
            eng::sdl::fitToDisplay(c.width, c.height, c.usableWidth, c.usableHeight);
        EXPECT_EQ(p.x, c.opens.x) << c.what;
        EXPECT_EQ(p.y, c.opens.y) << c.what;
    }
}

}  // namespace
